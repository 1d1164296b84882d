// A game booted to its title screen, as a player reaches it after the prologue, with small room
// templates of the test's own: each room is a root with markers at fixed points. Once booted, the
// content folder is an empty one, so only the test's rooms and bosses exist.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/core/GameSetting.h"
#include "game/core/MapMaker.h"
#include "game/core/MapManager.h"
#include "game/core/UnlockManager.h"
#include "game/flow/SceneChanger.h"
#include "tests/game/core/RecordsFixture.h"
#include "tests/support/ScopedTempFolder.h"

namespace game::testing {

struct Mark {
    MapMaker::MakerType type;
    float x;
    float y;
};

inline engine::Template MarkedTemplate(std::string name, std::vector<Mark> marks) {
    return {name, [marks](engine::GameObject& root) {
                root.AddComponent<MapElement>();
                for (const Mark& mark : marks) {
                    engine::GameObject* marker = engine::GameObject::Create("Maker", &root);
                    marker->transform().SetLocalPosition({mark.x, mark.y, 0.0f});
                    marker->AddComponent<MapMaker>()->makertype = mark.type;
                }
            }};
}

inline void RegisterMarked(const std::string& path, std::vector<Mark> marks) {
    const std::string name = path.substr(path.rfind('/') + 1);
    engine::Resources::RegisterTemplate(path, MarkedTemplate(name, std::move(marks)));
}

class RunSceneFixture : public RecordsFixture {
protected:
    static constexpr int kBootFrames = 900;
    static constexpr int kSequenceFrames = 1800;
    static constexpr int kOpeningScene = 223;

    void SetUp() override {
        Store(std::string(GameSetting::kSaveKey), {{"PrologueFrag", 999}});
        Boot();
        ASSERT_TRUE(
            RunUntil([this] { return runtime->scenes().activeSceneName() == SceneChanger::kTitleScene; },
                     kBootFrames));
        engine::Resources::SetContentRoot(noContent.Path());
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            runtime->Step();
        }
        return done();
    }
    // The sequence was started in this frame; true once it has ended.
    bool RunSequence() {
        return RunUntil([] { return !SceneChanger::Required().isSequenceRunning(); }, kSequenceFrames);
    }
    // A new run from the title on the generated content, past its opening scene, once its start
    // sequence has ended.
    void StartContentRun() {
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        UnlockManager::Required().ScenarioFragList[kOpeningScene] = 1;
        SceneChanger::Required().NewGameStart();
        ASSERT_TRUE(RunSequence());
    }
    static engine::GameObject* CurrentRoom() {
        return MapManager::Instance ? MapManager::Instance->InstantMap.get() : nullptr;
    }

    testsupport::ScopedTempFolder noContent;
};

}  // namespace game::testing
