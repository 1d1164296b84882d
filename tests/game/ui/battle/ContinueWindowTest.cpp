// The continue offer: continuing goes back to the run as last saved, keeping only the boss-rush clock,
// the hits taken and the final fight, and pays once; refusing ends the run once the window has gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "game/core/AchieveManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/battle/ContinueWindow.h"
#include "tests/engine/io/WriteSteps.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Plays out a death with a continue on offer and checks what the window does to the run record,
// the progress marks and the stored save. SaveRunThenPlayOn stores a run and then changes it in
// memory, so a value that comes back shows a reload and one that stays shows it was carried over.
// Activating the hub's window opens it. A continue reloads the run during the push, while the
// payment and its save come within the next two frames, so tests step frames before reading those.
class ContinueWindowTest : public HubFixture {
protected:
    static InGameDataManager& run() { return InGameDataManager::Required(); }
    static GameSetting& progress() { return GameSetting::Required(); }

    // The run as saved at its last continue point, then changed by the play that led to the death.
    void SaveRunThenPlayOn(InGameDataManager::GameMode mode, int bossResume) {
        run().gamemode = mode;
        run().BossResumeID = bossResume;
        run().ContinueCount = 2;
        run().ContinueRimit_Rire = 5;
        run().LastSelectedRoomID = InGameDataManager::kBeforeFirstRoom;
        run().Scrap_Cursed = 5;
        run().BR_ContinueCount = 0;
        // Everything set above this save is what a reload brings back; the values set below exist
        // only in memory.
        run().DataSave(true);
        run().Scrap_Cursed = 50;
        run().BR_TimeCount = 12.5f;
        run().PlayerDamageCount = 4;
        progress().isContinueWaiting = true;
        progress().isResultWaiting = true;
    }
    ContinueWindow& Shown() {
        ContinueWindow* window = hub().continuewindow_p();
        window->gameObject().SetActive(true);
        return *window;
    }
};

TEST_F(ContinueWindowTest, ContinuingReloadsTheSavedRunKeepsTheClockAndHitsAndPaysOnce) {
    struct Case {
        const char* name;
        InGameDataManager::GameMode mode;
        int bossResume;
        int continuesLeft;
        int finalFightContinuesLeft;
        const char* offer;
    };
    // Each offer shows the count before payment, and the saved counts are 2 and 5. A boss resume
    // of 2 makes the offer read the final fight's 5, and paying then takes one from both counts, 2
    // to 1 and 5 to 4; the other two cases leave the 5 alone.
    const Case cases[] = {
        {"story", InGameDataManager::GameMode::MainStory, 0, 1, 5, "<2>"},
        {"final fight", InGameDataManager::GameMode::MainStory, 2, 1, 4, "<5>"},
        {"boss rush", InGameDataManager::GameMode::BossRush, 0, 1, 5, "<2>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRunThenPlayOn(c.mode, c.bossResume);
        // Set false so that the true read after the push can only come from continuing.
        AchieveManager::Required().isNoDamageFrag = false;
        ContinueWindow& window = Shown();
        EXPECT_TRUE(window.isOpen);
        EXPECT_NE(window.MainText->text().find(c.offer), std::string::npos) << window.MainText->text();

        window.ContinueButtonPush();
        // The 50 set after the save is gone again, while 12.5 and 4 below, also set after it,
        // survive the reload.
        EXPECT_EQ(run().Scrap_Cursed, 5);
        EXPECT_FLOAT_EQ(run().BR_TimeCount, 12.5f);
        EXPECT_EQ(run().PlayerDamageCount, 4);
        EXPECT_FALSE(progress().isContinueWaiting);
        EXPECT_TRUE(AchieveManager::Required().isNoDamageFrag);
        Frames(2);
        window.ContinueButtonPush();  // the window is closing: nothing more is paid
        Frames(2);
        EXPECT_EQ(run().ContinueCount, c.continuesLeft);
        EXPECT_EQ(run().ContinueRimit_Rire, c.finalFightContinuesLeft);
        EXPECT_FALSE(progress().isResultWaiting);
        EXPECT_EQ(Stored("InGameData")["ContinueCount"], c.continuesLeft);
        EXPECT_FALSE(window.isOpen);
        bool bossRush = c.mode == InGameDataManager::GameMode::BossRush;
        EXPECT_EQ(run().BR_ContinueCount, bossRush ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(hub().bossrush_nextstagewindow), bossRush);
        if (hub().bossrush_nextstagewindow) {
            engine::Destroy(&hub().bossrush_nextstagewindow->gameObject());
        }
        // Thirty frames let the window animate out; a continue stays in the scene, so no change of
        // scene may have begun.
        Frames(30);
        EXPECT_FALSE(window.gameObject().activeSelf());
        EXPECT_FALSE(SceneChanger::Required().isSequenceRunning());
    }
}

// Stored apart, the cleared continue mark without the paid continue would let a restart resume the run
// for nothing.
TEST_F(ContinueWindowTest, TheContinueStoresItsClearedMarksAndThePaidRunInOneCommit) {
    SaveRunThenPlayOn(InGameDataManager::GameMode::MainStory, 0);
    // Stores the waiting marks as true, so that their later false must come from the continue.
    progress().DataSave();
    ContinueWindow& window = Shown();
    engine::WriteStepCount count;
    window.ContinueButtonPush();
    EXPECT_EQ(Stored("GameSettingData")["isContinueWaiting"], true) << "nothing is stored before the payment";
    Frames(2);
    // The count runs from just before the push, and one rename is one commit, so no stop between
    // two writes can part the marks from the paid run.
    EXPECT_EQ(count.renames, 1);
    EXPECT_EQ(Stored("GameSettingData")["isContinueWaiting"], false);
    EXPECT_EQ(Stored("GameSettingData")["isResultWaiting"], false);
    EXPECT_EQ(Stored("InGameData")["ContinueCount"], 1);
}

TEST_F(ContinueWindowTest, AStoryContinueReopensTheMapOnlyOnceARoomWasChosen) {
    struct Case {
        int lastRoom;
        bool mapShown;
    };
    for (const Case& c :
         {Case{InGameDataManager::kBeforeFirstRoom, false}, Case{InGameDataManager::kNone, true}}) {
        SCOPED_TRACE(c.lastRoom);
        SaveRunThenPlayOn(InGameDataManager::GameMode::MainStory, 0);
        run().LastSelectedRoomID = c.lastRoom;
        // A second save is needed because continuing reloads the run: without it the room would go
        // back to the one stored by the helper.
        run().DataSave(true);
        Shown().ContinueButtonPush();
        // The continue marks the map; a map opened for a new choice clears the mark again.
        EXPECT_EQ(MapWindow::isContinueFrag, !c.mapShown);
        EXPECT_EQ(hub().mapwindow && hub().mapwindow->gameObject().activeSelf(), c.mapShown);
        Frames(40);
        if (hub().mapwindow) {
            engine::Destroy(&hub().mapwindow->gameObject());
        }
        Frames(1);
    }
}

TEST_F(ContinueWindowTest, AStoryContinueUncoversTheScreen) {
    SaveRunThenPlayOn(InGameDataManager::GameMode::MainStory, 0);
    // The screen is covered first; the check below runs with no frame stepped, so the push itself
    // must clear the fade.
    ScreenEffectManager::Required().FadeOn(1.0f, 0, true);
    Shown().ContinueButtonPush();
    EXPECT_FALSE(ScreenEffectManager::Required().isFade);
}

TEST_F(ContinueWindowTest, RefusingMarksTheResultAndEndsTheRunOnceTheWindowHasGone) {
    SaveRunThenPlayOn(InGameDataManager::GameMode::MainStory, 0);
    run().Rire_InBattle = true;
    ContinueWindow& window = Shown();
    window.NoContinuePush();
    EXPECT_FALSE(run().Rire_InBattle);
    // Of the two waiting marks only the continue's is cleared; the result's stays set and is saved
    // at once, so a restart would still find the result due.
    EXPECT_FALSE(progress().isContinueWaiting);
    EXPECT_TRUE(progress().isResultWaiting);
    EXPECT_EQ(Stored("GameSettingData")["isResultWaiting"], true);
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(SceneChanger::Required().isSequenceRunning());  // still animating out
    Frames(30);
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_TRUE(SceneChanger::Required().isSequenceRunning());
}

}  // namespace
}  // namespace game
