// The boot loader: which scene the stored progress record sends the first boot to, how long the
// shortest boot takes, and the bar that runs ahead of a held load.
#include "game/flow/FirstLoader.h"

#include <gtest/gtest.h>

#include "tests/game/flow/SceneFlowFixture.h"

namespace game {
namespace {

class FirstLoaderTest : public SceneFlowFixture {
protected:
    FirstLoader& loader() {
        FirstLoader* found = runtime->FindObjectOfType<FirstLoader>();
        SELKA_ASSERT(found, "the boot scene has its loader");
        return *found;
    }
    float bar() { return loader().PerSlider->value(); }
    const std::string& label() { return loader().PerText->text(); }
    bool effectsShown() {
        return loader().CoreEffectObj->activeSelf() && loader().TimeEffectObj->activeSelf();
    }
};

// The records have loaded when the loader reads PrologueFrag: the value comes from the save file.
TEST_F(FirstLoaderTest, ThePrologueStepsGoToTheRunSceneAndAnythingPastThemToTheTitle) {
    struct Case {
        int prologueFrag;
        std::string scene;
    };
    const Case cases[] = {
        {0, SceneChanger::kMainScene},
        {9, SceneChanger::kMainScene},
        {10, SceneChanger::kTitleScene},
        {999, SceneChanger::kTitleScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prologueFrag);
        BootWithPrologueFrag(c.prologueFrag);
        EXPECT_TRUE(FirstLoader::isFirstLoadOut);
        // Only the choice is looked at here, not what the chosen scene holds.
        for (const std::string& scene : {SceneChanger::kMainScene, SceneChanger::kTitleScene}) {
            scenes().Register(scene, [] {});
        }
        StepUntilScene(c.scene, 600);
        EXPECT_EQ(activeScene(), c.scene);
    }
}

// 0.5 s before the bar runs, 0.5 s for the bar, 1 s with the effects, 2 s of fade-out.
TEST_F(FirstLoaderTest, TheShortestBootActivatesItsSceneAfterAboutFourSeconds) {
    BootWithPrologueFrag(999);
    const int frames = 1 + StepUntilScene(SceneChanger::kTitleScene, 600);
    EXPECT_GE(frames, 240);
    EXPECT_LE(frames, 245);
}

TEST_F(FirstLoaderTest, TheLabelShowsTheBarsWholePercentRoundedDown) {
    BootWithPrologueFrag(999);
    while (bar() <= 6.0f && activeScene() == kBootScene) {
        runtime->Step();
    }
    ASSERT_NEAR(bar(), 6.667f, 0.01f);
    EXPECT_EQ(label(), "6%");
}

// The bar aims at floor(0.5 x 100) x 100 and is clamped at its top, so it shows full while the load
// is held short of 0.9; the effects wait for the load.
TEST_F(FirstLoaderTest, ASlowLoadKeepsTheBarFullAndTheEffectsBackUntilItReachesItsHeldPoint) {
    BootWithPrologueFrag(999);
    scenes().SetProgressCap(0.5f);
    runtime->RunFrames(120);
    EXPECT_EQ(loader().ProgressPer, 5000.0f);
    EXPECT_EQ(bar(), 100.0f);
    EXPECT_EQ(label(), "100%");
    EXPECT_FALSE(effectsShown());
    EXPECT_FALSE(loader().isLoadingComplete);

    scenes().SetProgressCap(1.0f);
    runtime->Step();  // 0.8
    EXPECT_FALSE(effectsShown());
    runtime->Step();  // 0.9
    EXPECT_TRUE(effectsShown());
    EXPECT_EQ(loader().ProgressPer, 100.0f);
    EXPECT_EQ(activeScene(), kBootScene);
    // 1 s with the effects and 2 s of fade-out, each a frame longer where the clock's sum of 1/60 s
    // falls a hair short of the wait's end.
    const int frames = StepUntilScene(SceneChanger::kTitleScene, 600);
    EXPECT_GE(frames, 181);
    EXPECT_LE(frames, 183);
}

}  // namespace
}  // namespace game
