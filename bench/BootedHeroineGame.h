// The booted game with the run scene's heroine and companion, in a fresh data folder that goes with it;
// the boot loader is taken away so that it never replaces the scene. Each step is one frame of the
// given length, which the benchmarks choose as one fixed step.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/EngineServices.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataPath.h"
#include "engine/platform/Application.h"
#include "game/GameScenes.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/flow/FirstLoader.h"

namespace bench {

class BootedHeroineGame {
public:
    explicit BootedHeroineGame(double stepSeconds) : step(stepSeconds) {
        std::string pattern = (std::filesystem::temp_directory_path() / "selka-bench-XXXXXX").string();
        dataFolder = mkdtemp(pattern.data());
        engine::DataPath::SetFolder(dataFolder);
        engine::Resources::SetContentRoot(SELKA_DEFAULT_CONTENT_DIR);
        engine::Application::Reset();
        runtime = std::make_unique<engine::Runtime>();
        services = std::make_unique<engine::EngineServices>(*runtime);
        game::RegisterGameScenes(runtime->scenes());
        runtime->scenes().ActivateNow(game::kBootScene);
        runtime->Step(step);
        if (game::FirstLoader* loader = runtime->FindObjectOfType<game::FirstLoader>()) {
            engine::Destroy(&loader->gameObject());
        }
        game::CreateHeroineAndCompanion();
        runtime->Step(step);
    }
    ~BootedHeroineGame() {
        services.reset();
        runtime.reset();
        engine::DataPath::SetFolder({});
        std::filesystem::remove_all(dataFolder);
    }
    BootedHeroineGame(const BootedHeroineGame&) = delete;
    BootedHeroineGame& operator=(const BootedHeroineGame&) = delete;

    void Step() { runtime->Step(step); }

private:
    double step;
    std::filesystem::path dataFolder;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::EngineServices> services;
};

}  // namespace bench
