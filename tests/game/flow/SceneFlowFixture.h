// The whole game booted on its own data folder, for the boot loader and the scene changer: the kept
// objects of the boot scene, the records loaded, and helpers that step until a scene is active.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameSetting.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {

class SceneFlowFixture : public RecordsFixture {
protected:
    // Empty scenes that the sequences under test load, so that no scene's own objects act meanwhile.
    static inline const std::string kElsewhere = "Elsewhere";
    static inline const std::string kFurther = "Further";

    engine::SceneManager& scenes() { return runtime->scenes(); }
    const std::string& activeScene() { return scenes().activeSceneName(); }
    SceneChanger& changer() { return SceneChanger::Required(); }
    float fadeParam() { return ScreenEffectManager::Required().FadeParam; }

    // Steps until `scene` is active, at most `limit` frames; returns the frames stepped.
    int StepUntilScene(const std::string& scene, int limit) {
        int frames = 0;
        while (activeScene() != scene && frames < limit) {
            runtime->Step();
            ++frames;
        }
        return frames;
    }

    // A boot whose stored progress record says `prologueFrag`, stepped through its first frame.
    void BootWithPrologueFrag(int prologueFrag) {
        Boot();
        GameSetting::Required().PrologueFrag = prologueFrag;
        ASSERT_TRUE(GameSetting::Required().DataSave());
        Restart();
    }

    // Booted past the loader into the title, with no sequence running.
    void BootToTitle() {
        BootWithPrologueFrag(999);
        scenes().Register(kElsewhere, [] {});
        scenes().Register(kFurther, [] {});
        StepUntilScene(SceneChanger::kTitleScene, 600);
        ASSERT_EQ(activeScene(), SceneChanger::kTitleScene);
        runtime->Step();
    }
};

}  // namespace game
