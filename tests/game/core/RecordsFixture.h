// A fresh program start for record tests: its own data folder, the real content folder, an in-memory
// credential store, and the boot scene built on its own runtime. Restart() ends the program and
// starts it again on the same data folder.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/SaveFile.h"
#include "engine/platform/Application.h"
#include "game/GameScenes.h"
#include "game/flow/FirstLoader.h"
#include "tests/engine/io/MemoryCredentialStore.h"
#include "tests/engine/io/TempDataFolder.h"

namespace game {

class RecordsFixture : public ::testing::Test {
protected:
    RecordsFixture() {
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        engine::CredentialStore::SetPlatform(&credentials);
        SetDeviceLanguage(engine::SystemLanguage::English);
    }
    ~RecordsFixture() override { runtime.reset(); }

    static void SetDeviceLanguage(engine::SystemLanguage language) {
        engine::Application::SetSystemLanguageOverride(language);
    }
    // Builds the boot scene and runs its first frame, in which every record starts.
    void Boot() {
        runtime.emplace();
        RegisterGameScenes(runtime->scenes());
        ASSERT_TRUE(runtime->scenes().ActivateNow(kBootScene));
        runtime->Step();
    }
    // The boot loader replaces the boot scene by the first real one a few seconds in, and a fresh save's
    // prologue starts there; a test that steps that long on the boot scene takes the loader away.
    void RemoveBootLoader() {
        if (FirstLoader* loader = runtime->FindObjectOfType<FirstLoader>()) {
            engine::Destroy(&loader->gameObject());
        }
    }
    void Restart() {
        runtime.reset();
        engine::SaveFile::ForgetCachedContents();
        Boot();
    }
    // Writes stored records as an earlier build (or the cloud) would have left them.
    static void Store(const std::string& key, const nlohmann::json& value) {
        ASSERT_TRUE(engine::SaveFile().Save(key, value));
    }
    static nlohmann::json Stored(const std::string& key) {
        return engine::SaveFile().Load(key).value_or(nlohmann::json());
    }

    engine::TempDataFolder data;
    engine::MemoryCredentialStore credentials;
    std::optional<engine::Runtime> runtime;
};

}  // namespace game
