// The prologue's entry test, the items each step hands out, and the time warp that ends the prologue.
#include <gtest/gtest.h>

#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MapManager.h"
#include "game/flow/FirstLoader.h"
#include "game/ui/battle/ScenarioWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/SingletonMap.h"
#include "tests/game/flow/SceneFlowFixture.h"

namespace game {
namespace {

using PrologueTest = SceneFlowFixture;

TEST_F(PrologueTest, AStepStartsOnlyAfterTheBootLoaderAndWhileOneIsDue) {
    struct Case {
        int prologueFrag;
        bool firstLoadOut;
        bool starts;
    };
    // 9 is the highest value here that still starts a step and 10 the lowest that does not. The
    // last row has step 0 due, which starts in the first row, so the false isFirstLoadOut is what
    // holds it back.
    const Case cases[] = {
        {0, true, true}, {9, true, true}, {10, true, false}, {998, true, false}, {0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prologueFrag << " " << c.firstLoadOut);
        // Booting stores 999, so the title comes up with no sequence running. The row's values go
        // into memory afterwards, which leaves the direct call below to start the step.
        BootToTitle();
        GameSetting::Required().PrologueFrag = c.prologueFrag;
        FirstLoader::isFirstLoadOut = c.firstLoadOut;
        changer().PrologueLoadStart();
        EXPECT_EQ(changer().isSequenceRunning(), c.starts);
        // A step covers at once.
        EXPECT_EQ(ScreenEffectManager::Required().isFade, c.starts);
    }
}

// The whole first step on the real run scene: its room is built, the step counted, the screen uncovered
// and story scene 210 opened.
TEST_F(PrologueTest, AFreshSaveBootsIntoTheRunSceneAndPlaysTheFirstStep) {
    // Nothing in this test calls PrologueLoadStart: the stored 0 has to start the step from the
    // boot itself.
    BootWithPrologueFrag(0);
    StepUntilScene(SceneChanger::kMainScene, 600);
    ASSERT_EQ(activeScene(), SceneChanger::kMainScene);
    EXPECT_TRUE(changer().isSequenceRunning());
    int frames = 0;
    // The run scene becomes active while the sequence is still at work, so the rest of the step is
    // waited for here. The frame limit turns a stuck sequence into a failed expectation instead of
    // an endless loop.
    while (changer().isSequenceRunning() && frames < 600) {
        runtime->Step();
        ++frames;
    }
    EXPECT_FALSE(changer().isSequenceRunning());
    EXPECT_EQ(GameSetting::Required().PrologueFrag, 1);
    ASSERT_TRUE(MapManager::Instance);
    EXPECT_TRUE(MapManager::Instance->InstantMap);
    EXPECT_FALSE(ScreenEffectManager::Required().isFade);
    ScenarioWindow* scenario = MainUI_Root::Required().scenariowindow.get();
    ASSERT_NE(scenario, nullptr);
    EXPECT_EQ(scenario->ScenarioID, 210);
    EXPECT_TRUE(scenario->isForseEvent);
    EXPECT_FALSE(scenario->isBossEvent);
}

// Step value m: charm 3 from 4, guns 11 and 3 from 5, charm 36 from 7, charm 8 from 8, guns 8 and 17
// at 9; a holder keeps its gun below 5.
TEST_F(PrologueTest, EachStepHandsOutWhatTheStepsSoFarHaveTaught) {
    // Marks the rows in which the gun holder must be left alone; blueGun is not read in those
    // rows.
    constexpr int kKept = -1;
    struct Case {
        int step;
        std::vector<int> charms;
        int redGun;
        int blueGun;
    };
    // The charms are compared in order: at step 7, 3 has to come before 36. Step 9 adds no charm
    // and changes the gun pair from 11 and 3 to 8 and 17.
    const Case cases[] = {
        {3, {}, kKept, kKept}, {4, {3}, kKept, kKept}, {5, {3}, 11, 3},        {6, {3}, 11, 3},
        {7, {3, 36}, 11, 3},   {8, {3, 36, 8}, 11, 3}, {9, {3, 36, 8}, 8, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        BootToTitle();
        CreateHeroineAndCompanion();
        runtime->Step();
        PlayerBase& heroine = PlayerBase::Required();
        // Stands for a gun the heroine already carries. The Ref tests false once its object is
        // destroyed, which is how the checks below see whether the holder was cleared.
        engine::Ref<engine::GameObject> oldRed =
            engine::GameObject::Create("OldRed", heroine.GunHolder[0].get());
        // Emptied so that the list shows what this one call gives. At step 8 a single call must
        // therefore hand out 3, 36 and 8, without help from calls at earlier steps.
        InGameDataManager::Required().ItemMods.clear();
        GameSetting::Required().PrologueFrag = c.step;
        changer().GetPrologueItem();
        // The old gun is looked at after a frame, so the test does not ask for its removal within
        // the call itself.
        runtime->Step();
        EXPECT_EQ(InGameDataManager::Required().ItemMods, c.charms);
        if (c.redGun == kKept) {
            EXPECT_TRUE(oldRed);
            continue;
        }
        EXPECT_FALSE(oldRed);
        ASSERT_TRUE(heroine.GunsStatus[0] && heroine.GunsStatus[1]);
        EXPECT_EQ(heroine.GunsStatus[0]->GunID, c.redGun);
        EXPECT_EQ(heroine.GunsStatus[1]->GunID, c.blueGun);
        // A single child shows that the new gun replaced the old one instead of joining it. The
        // pointer check then ties GunsStatus to the very object that hangs in the holder.
        ASSERT_EQ(heroine.GunHolder[0]->children().size(), 1u);
        EXPECT_EQ(heroine.GunHolder[0]->children()[0], &heroine.GunsStatus[0]->gameObject());
        ASSERT_EQ(heroine.GunHolder[1]->children().size(), 1u);
        EXPECT_EQ(heroine.GunHolder[1]->children()[0], &heroine.GunsStatus[1]->gameObject());
    }
}

// The warp shows the gate's variant, then after 1.5 s the other two, covers, marks the prologue done
// and returns to the title without a result.
TEST_F(PrologueTest, TheTimeWarpLeavesThePrologueDoneAndReturnsToTheTitle) {
    BootToTitle();
    GameSetting::Required().PrologueFrag = 5;
    // With no result pending, no result window may open over the title; the empty hub at the end
    // relies on this.
    GameSetting::Required().isResultWaiting = false;
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("SingletonMap");
    engine::Ref<SingletonMap> variants = holder->AddComponent<SingletonMap>();
    for (const char* name : {"Variant_0", "Variant_1", "Variant_2"}) {
        engine::GameObject* variant = engine::GameObject::Create(name, holder.get());
        // Switched off first, so a variant found active later was shown by the warp.
        variant->SetActive(false);
        variants->Obj.emplace_back(variant);
    }
    runtime->Step();

    changer().TimeWarpToMainScene();
    // No frame has run since the call, so the gate's variant has to appear within
    // TimeWarpToMainScene itself.
    EXPECT_TRUE(variants->Obj[2]->activeSelf());
    // At 60 frames a second 1.5 s is 90 frames. The checks stand one frame to either side: nothing
    // new after 89, both other variants after 91.
    runtime->RunFrames(89);
    EXPECT_FALSE(variants->Obj[0]->activeSelf());
    runtime->RunFrames(2);
    EXPECT_TRUE(variants->Obj[0]->activeSelf());
    EXPECT_TRUE(variants->Obj[1]->activeSelf());

    int frames = 0;
    while (changer().isSequenceRunning() && frames < 2000) {
        runtime->Step();
        ++frames;
    }
    runtime->Step();
    EXPECT_FALSE(changer().isSequenceRunning());
    EXPECT_FALSE(holder);  // the title was loaded again
    EXPECT_EQ(activeScene(), SceneChanger::kTitleScene);
    EXPECT_EQ(GameSetting::Required().PrologueFrag, 999);
    EXPECT_EQ(Stored("GameSettingData").value("PrologueFrag", 0), 999);
    EXPECT_TRUE(MainUI_Root::Required().gameObject().children().empty());
}

}  // namespace
}  // namespace game
