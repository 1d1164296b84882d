// The title's first panel on the real title scene: where its start button sends the player for each
// state of the saved run, what the way to the menu queues and presets, the abandon button, and the
// final boss's life bar as the record keeps it.
#include "game/ui/hub/TitleUI_First.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ConfigHolder.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/MapWindow.h"
#include "game/services/online/PlayFab_Manager.h"
#include "game/ui/battle/BossRushScoreResultWindow.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/battle/ContinueWindow.h"
#include "game/ui/battle/ResultWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/flow/RunSceneFixture.h"

namespace game {
namespace {

using Mode = InGameDataManager::GameMode;

// PressButton finds a button by its path from the canvas down, so renaming any object along it
// makes the presses in this file fail.
constexpr const char* kStartButton = "TitleCanvas/TitleUI_First/StartButton";
// Logged when the bonus is asked for while nobody is logged in. No test here logs in, so this line
// is the proof that the menu asked at all.
constexpr const char* kLoginBonusAsked = "LoginBonus: not logged in, no bonus checked";

// The helpers look up their objects at each call and keep no pointer, because ReloadTitle brings
// up the title scene again and the test must then talk to the new panel. The hub and the records
// are reached through their Required() accessors, and several tests change them before a reload so
// that the new panel meets the prepared state.
class TitleUI_FirstTest : public testing::RunSceneFixture {
protected:
    // The base fixture goes first, since the lookup in title() needs a current runtime. A fatal
    // failure here makes gtest skip the test body, so the tests may dereference title() without
    // checking it.
    void SetUp() override {
        RunSceneFixture::SetUp();
        // The full boss rush resumes in the room of its saved area.
        testing::RegisterMarked("Map/Area_0/Boss/Map_Boss_0",
                                {{MapMaker::MakerType::TeleportPoint, 1.0f, 1.0f},
                                 {MapMaker::MakerType::EnemySpawn_S, 4.0f, 3.0f}});
        ASSERT_NE(title(), nullptr);
    }

    // Null when the scene holds no panel. A pointer kept from an earlier call must not be used
    // after ReloadTitle.
    static TitleUI_First* title() { return engine::Runtime::Current().FindObjectOfType<TitleUI_First>(); }
    static MainUI_Root& hub() { return MainUI_Root::Required(); }
    static InGameDataManager& run() { return InGameDataManager::Required(); }
    static GameSetting& progress() { return GameSetting::Required(); }
    static UnlockManager& unlocks() { return UnlockManager::Required(); }
    static PlayFab_Manager& online() { return PlayFab_Manager::Required(); }

    // A fresh title scene, started, with nothing queued from the last one.
    void ReloadTitle() {
        // The queue sits in the hub, not in the title scene, so it is emptied by hand before the
        // scene comes up again.
        hub().WaitNobelID.clear();
        // An ASSERT inside a helper leaves only the helper. The failure is recorded, but the
        // calling test carries on with its next line.
        ASSERT_TRUE(runtime->scenes().ActivateNow(SceneChanger::kTitleScene));
        runtime->Step();
        ASSERT_NE(title(), nullptr);
    }
    // The run record as the game saved it when the player left the run.
    static void SaveRun(Mode mode, bool isResultWaiting, bool isContinueWaiting) {
        // The reset comes first because it would wipe the fields set below it, and the save comes
        // after them so that the stored run holds them.
        run().DataReset();
        run().isResumeDataActive = true;
        run().gamemode = mode;
        // With no room selected, a resumed story run comes back at the map window, which the
        // resume test relies on.
        run().LastSelectedRoomID = InGameDataManager::kNone;
        run().LastSelectedRoomType = InGameDataManager::kNone;
        ASSERT_TRUE(run().DataSave(false));
        // These flags belong to the settings record, not to the run, so DataSave on the run is not
        // what carries them. They are written on each call, true or false, so no case inherits a
        // flag from the one before.
        progress().isResultWaiting = isResultWaiting;
        progress().isContinueWaiting = isContinueWaiting;
        // Opening the menu leaves 99 here, so the value is put back for the next case of a loop.
        progress().ExtraContents_SelectID = 0;
    }
    // A window that was never created and one that is hidden both count as not shown.
    // activeInHierarchy also covers a window that is active itself but sits under an inactive
    // parent.
    static bool isShown(const engine::Behaviour* window) {
        return window != nullptr && window->gameObject().activeInHierarchy();
    }
    bool isMenuShown() { return title()->TitleUI_Obj && title()->TitleUI_Obj->activeSelf(); }
    // Goes through the event system, which refuses the press once the panel's canvas group is out
    // of input. Tests that call StartButtonPush() directly skip that gate and exercise only the
    // handler.
    bool PressStart() { return runtime->FindObjectOfType<engine::EventSystem>()->PressButton(kStartButton); }
};

// Nothing has been pressed yet, so this pins the state that the scene itself sets up. The path
// shows that the menu stands beside the panel under the canvas, not inside it. With no saved run
// there is nothing to abandon, hence the hidden delete button.
TEST_F(TitleUI_FirstTest, TheTitleMenuIsBuiltHiddenBehindThePanel) {
    ASSERT_TRUE(title()->TitleUI_Obj);
    EXPECT_EQ(title()->TitleUI_Obj->Path(), "TitleCanvas/TitleUI_Root");
    EXPECT_FALSE(title()->TitleUI_Obj->activeSelf());
    EXPECT_FALSE(title()->ResumeDeleteButton->activeSelf());
}

TEST_F(TitleUI_FirstTest, WithoutASavedRunTheStartButtonOpensTheMenuAndQueuesTheCompanionsSceneFirst) {
    // Any value other than 99 would do: it makes the check below prove that the press wrote the
    // preset.
    progress().ExtraContents_SelectID = 3;
    engine::LogCapture log(engine::LogLevel::Info);
    ASSERT_TRUE(PressStart());
    EXPECT_TRUE(isMenuShown());
    EXPECT_TRUE(title()->isTitleButtonPush);
    EXPECT_FALSE(title()->canvasgroup->interactable);
    EXPECT_FALSE(title()->canvasgroup->blocksRaycasts);
    EXPECT_EQ(title()->Anim->currentStateName(), "WindowClose");
    EXPECT_EQ(progress().AchieveStatus[0], 1);
    EXPECT_EQ(progress().ExtraContents_SelectID, 99);
    // Tutorial flag 10 is not set, so scene 222 is queued, and the login bonus is not asked for in
    // the same press.
    EXPECT_EQ(hub().WaitNobelID, std::vector<int>{222});
    EXPECT_FALSE(log.Contains(kLoginBonusAsked));
    // The first press took the canvas group out of input, so the event system turns the second one
    // away.
    EXPECT_FALSE(PressStart());
}

TEST_F(TitleUI_FirstTest, OnceTheCompanionsTutorialIsSeenTheMenuAsksForTheLoginBonusInstead) {
    // This single flag swaps the outcome of the press: scene 222 is no longer queued, and the
    // request for the login bonus takes its place.
    unlocks().TutorialFragList[10] = 1;
    engine::LogCapture log(engine::LogLevel::Info);
    title()->StartButtonPush();
    EXPECT_TRUE(isMenuShown());
    EXPECT_TRUE(hub().WaitNobelID.empty());
    EXPECT_TRUE(log.Contains(kLoginBonusAsked));
}

// One row per saved run. Only isResumed is stated outright; the window expected after the resume
// is worked out from mode and isContinueWaiting in the loop.
struct SavedRunCase {
    const char* name;
    Mode mode;
    bool isContinueWaiting;
    // Decides the outcome only for a boss rush that waits for a continue. With 0 left such a run
    // ends, while the story row with the same 0 is still resumed.
    int continuesLeft;  // ContinueRimit_Rire
    bool isResumed;     // the panel leaves and a scene sequence runs at once
};

// What the resumed run shows once its scene is up tells which resume the press asked for.
TEST_F(TitleUI_FirstTest, ASavedRunIsResumedAtOnceOrOffersItsContinueOrEndsWhenNoContinueIsLeft) {
    const SavedRunCase cases[] = {
        {"story run", Mode::MainStory, false, 5, true},
        {"boss rush", Mode::BossRush, false, 5, true},
        {"story run waiting for a continue", Mode::MainStory, true, 0, true},
        {"boss rush waiting with one continue left", Mode::BossRush, true, 1, true},
        {"boss rush waiting with none left", Mode::BossRush, true, 0, false},
    };
    for (const SavedRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reload comes before the run is saved, so the new panel starts without it and the
        // press has to read the record as it stands at that moment.
        ReloadTitle();
        SaveRun(c.mode, false, c.isContinueWaiting);
        run().ContinueRimit_Rire = c.continuesLeft;
        title()->StartButtonPush();
        // When the run ends instead of resuming, the panel does not count as pressed and no scene
        // change starts, so the player stays on the title.
        EXPECT_EQ(title()->isTitleButtonPush, c.isResumed);
        EXPECT_EQ(SceneChanger::Required().isSequenceRunning(), c.isResumed);
        EXPECT_FALSE(isMenuShown());
        if (!c.isResumed) {
            EXPECT_TRUE(isShown(hub().resultwindow.get()));
            // A boss rush that ran out of continues ends in the ordinary result window, not in the
            // score window that a pending boss rush result opens.
            EXPECT_FALSE(hub().bossrushscoreresultwindow);
            // The hub is shared by all cases, so a window left open here would be seen as shown by
            // the next one.
            engine::Destroy(&hub().resultwindow->gameObject());
            continue;
        }
        // The press only starts the sequence. It has to run to its end before the main scene and
        // its windows can be checked.
        ASSERT_TRUE(RunSequence());
        EXPECT_EQ(runtime->scenes().activeSceneName(), SceneChanger::kMainScene);
        EXPECT_EQ(isShown(hub().continuewindow.get()), c.isContinueWaiting);
        // At most one of the three windows is expected. A waiting continue comes before both
        // modes; without one, a boss rush shows the next stage window and a story run the map.
        EXPECT_EQ(isShown(hub().bossrush_nextstagewindow.get()),
                  c.mode == Mode::BossRush && !c.isContinueWaiting);
        EXPECT_EQ(isShown(hub().mapwindow.get()), c.mode == Mode::MainStory && !c.isContinueWaiting);
        for (engine::GameObject* window : hub().gameObject().children()) {
            engine::Destroy(window);
        }
    }
}

TEST_F(TitleUI_FirstTest, APendingResultOpensItsWindowAndTheFirstPressAfterThePayOutOpensTheMenu) {
    struct Case {
        Mode mode;
        bool isBossRushScore;
    };
    for (const Case c : {Case{Mode::BossRush, true}, Case{Mode::MainStory, false}}) {
        SCOPED_TRACE(c.isBossRushScore ? "boss rush" : "story run");
        ReloadTitle();
        SaveRun(c.mode, true, false);
        // This press only opens the result: the panel stays unpressed and no sequence starts,
        // which is what leaves the start button usable for the second press below.
        title()->StartButtonPush();
        EXPECT_FALSE(title()->isTitleButtonPush);
        EXPECT_FALSE(SceneChanger::Required().isSequenceRunning());
        EXPECT_FALSE(isMenuShown());
        EXPECT_EQ(isShown(hub().bossrushscoreresultwindow.get()), c.isBossRushScore);
        EXPECT_EQ(isShown(hub().resultwindow.get()), !c.isBossRushScore);
        // The score window is done after one call, while the story result has to be moved on with
        // its next button before its close button ends it.
        if (c.isBossRushScore) {
            hub().bossrushscoreresultwindow->WindowClose();
        } else {
            hub().resultwindow->NextButtonPush();
            hub().resultwindow->CloseButtonPush();
        }
        // Closing the result drops the saved run. The next press therefore takes the way of a
        // player without a run and opens the menu.
        ASSERT_FALSE(run().isResumeDataActive);
        title()->StartButtonPush();
        EXPECT_TRUE(title()->isTitleButtonPush);
        EXPECT_TRUE(isMenuShown());
        for (engine::GameObject* window : hub().gameObject().children()) {
            engine::Destroy(window);
        }
    }
}

TEST_F(TitleUI_FirstTest, TheAbandonButtonShowsOnlyForASavedRunWithoutAPendingResult) {
    struct Case {
        bool isRunSaved;
        bool isResultWaiting;
        bool isShown;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SaveRun(Mode::MainStory, c.isResultWaiting, false);
        // SaveRun always raises this flag, so the case without a run has to lower it again
        // afterwards.
        run().isResumeDataActive = c.isRunSaved;
        // The records are complete before the reload, so the new panel meets them from its first
        // frame.
        ReloadTitle();
        EXPECT_EQ(title()->ResumeDeleteButton->activeSelf(), c.isShown)
            << "saved " << c.isRunSaved << ", result waiting " << c.isResultWaiting;
    }
}

TEST_F(TitleUI_FirstTest, AbandoningAStoryRunSavesItsResultAsPendingAndShowsItOverTheMenu) {
    SaveRun(Mode::MainStory, false, false);
    // The panel from SetUp came up without a run and keeps its abandon button hidden. Only a panel
    // started with the saved run offers it for the press below.
    ReloadTitle();
    ASSERT_TRUE(runtime->FindObjectOfType<engine::EventSystem>()->PressButton(
        "TitleCanvas/TitleUI_First/ResumeDeleteButton"));
    EXPECT_TRUE(progress().isResultWaiting);
    // Reads the stored copy, not the record in memory, so it proves that the flag was saved. The
    // default of false makes a missing entry fail as well.
    EXPECT_EQ(Stored("GameSettingData").value("isResultWaiting", false), true);
    EXPECT_TRUE(isShown(hub().resultwindow.get()));
    EXPECT_FALSE(hub().bossrushscoreresultwindow);
    // Unlike a pending result opened by the start button, abandoning also closes the panel and
    // brings up the menu behind the result, so both of the panel's buttons refuse further presses.
    EXPECT_TRUE(isMenuShown());
    EXPECT_TRUE(title()->isTitleButtonPush);
    EXPECT_EQ(title()->Anim->currentStateName(), "WindowClose");
    EXPECT_FALSE(PressStart());
    EXPECT_FALSE(runtime->FindObjectOfType<engine::EventSystem>()->PressButton(
        "TitleCanvas/TitleUI_First/ResumeDeleteButton"));
}

TEST_F(TitleUI_FirstTest, UnlockedStoryScenesAreQueuedInTableOrderWithTheirAchievements) {
    std::vector<int>& story = unlocks().StoryFragList;
    story[1] = 1;                        // 226 and achievement 37
    story[2] = 2;                        // only 1 unlocks a row
    story[4] = 1;                        // 235, then 236
    story[19] = 1;                       // 273 and achievement 43
    story[20] = 1;                       // 275, the last story row
    story[21] = 1;                       // no row
    unlocks().SubEventFragList[0] = 1;   // 232
    unlocks().ScenarioFragList[98] = 1;  // 277
    // Called directly, without a press. 222 still leads the queue, because tutorial flag 10 is not
    // set and this method does that check too.
    title()->NobelEventAddCheck();
    // Comparing the whole list checks order and absence together. 232 comes from the sub event
    // list yet stands between the story scenes 226 and 235, so the order is that of the table, not
    // of the flag lists. Flag 4 adds two ids, while the 2 in story[2] and the flag in story[21]
    // add none.
    EXPECT_EQ(hub().WaitNobelID, (std::vector<int>{222, 226, 232, 235, 236, 273, 275, 277}));
    EXPECT_EQ(progress().AchieveStatus[37], 1);
    EXPECT_EQ(progress().AchieveStatus[38], 0);
    EXPECT_EQ(progress().AchieveStatus[43], 1);
}

// The width is 350 times the recorded share: 0.5 gives 175 and 0.25 gives 87.5. A share of 0
// counts as no record only when the extra lives are 0 too, and then the bar is full with 7 marks;
// with 3 extra lives the bar is 0 wide with 3 marks. After the defeat, the bar shows only for a
// record without a waiting bonus.
TEST_F(TitleUI_FirstTest, TheLifeBarShowsTheFinalBossesRecordedLife) {
    struct Case {
        const char* name;
        float lifePer;
        int extraLives;
        bool isRireDefeated;  // story flag 21
        bool isWinBonus;
        bool isBarShown;
        // Expected even for a hidden bar: the waiting win bonus hides it, yet its width is still
        // 175. The values are exact in binary, so the float comparison needs no tolerance.
        float barWidth;
        int marks;
    };
    const Case cases[] = {
        {"no record", 0.0f, 0, false, false, true, 350.0f, 7},
        {"half life, two gauges", 0.5f, 2, false, false, true, 175.0f, 2},
        {"gauges only", 0.0f, 3, false, false, true, 0.0f, 3},
        {"defeated, win bonus waiting", 0.5f, 2, true, true, false, 175.0f, 0},
        {"defeated, no record", 0.0f, 0, true, false, false, 350.0f, 0},
        {"defeated, record without bonus", 0.25f, 1, true, false, true, 87.5f, 1},
    };
    TitleUI_First& panel = *title();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may leave the bar hidden or shortened, so each one starts again from a visible
        // bar at its full width of 350.
        panel.TitleBarRect->gameObject().SetActive(true);
        panel.TitleBarRect->SetSize({350.0f, 8.0f});
        progress().Rire_LifePer = c.lifePer;
        progress().Rire_ExtraLifeCount = c.extraLives;
        progress().isRireWinBonus = c.isWinBonus;
        unlocks().StoryFragList[21] = c.isRireDefeated ? 1 : 0;
        panel.BarSetUp();
        EXPECT_EQ(panel.TitleBarRect->gameObject().activeSelf(), c.isBarShown);
        EXPECT_EQ(panel.TitleBarRect->size().x, c.barWidth);
        EXPECT_EQ(panel.TitleBarRect->size().y, 8.0f);
        int shown = 0;
        for (size_t mark = 0; mark < panel.TitleSubBar_Obj.size(); ++mark) {
            const bool isShownMark = panel.TitleSubBar_Obj[mark]->activeSelf();
            shown += isShownMark ? 1 : 0;
            // Marks fill from index 0 upwards: with two gauges, marks 0 and 1 are on and the rest
            // are off.
            EXPECT_EQ(isShownMark, static_cast<int>(mark) < c.marks) << "mark " << mark;
        }
        // Catches a panel that has too few marks. The loop above only visits those that exist, so
        // five marks would pass it even where seven are expected.
        EXPECT_EQ(shown, c.marks);
    }
}

// All three conditions meet in the first row only: the option is on, flag 17 is set and flag 18 is
// not. The press then takes EventSeedList[4], which is 54321, and level 6. The other rows must
// leave level 2 and seed 7 as they were.
TEST_F(TitleUI_FirstTest, TheMenuPresetsTheNextTimeAxisOnlyWhenTheStoryNamesOne) {
    struct Case {
        const char* name;
        bool isAutoSet;
        bool isStepOpen;  // story flag 17 set, 18 not: the seed of entry 4 at level 6
        bool isManualSeed;
        int level;
        int seed;
    };
    const Case cases[] = {
        {"open step", true, true, true, 6, 54321},
        {"no open step", true, false, false, 2, 7},
        {"option off", false, true, false, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReloadTitle();
        // Six different seeds, so that reading a neighbouring entry would show up as a wrong
        // number.
        progress().EventSeedList = {111, 2222, 33333, 444444, 54321, 6666666};
        // The first case overwrites these three, so they go back to the player's own values before
        // each press.
        progress().isManualSeed = false;
        progress().CausalityLv = 2;
        progress().ManualSeed = 7;
        ConfigHolder::Required().isTimeAxisAutoSet = c.isAutoSet;
        unlocks().StoryFragList[17] = c.isStepOpen ? 1 : 0;
        title()->StartButtonPush();
        ASSERT_TRUE(isMenuShown());
        EXPECT_EQ(progress().isManualSeed, c.isManualSeed);
        EXPECT_EQ(progress().CausalityLv, c.level);
        EXPECT_EQ(progress().ManualSeed, c.seed);
    }
}

TEST_F(TitleUI_FirstTest, FailedBossRushUploadsAreRetriedOnlyWhileTheRankingIsOnScoreFirst) {
    struct Case {
        const char* name;
        bool hasTitleData;  // naming the client's ranking version
        bool isScoreWaiting;
        std::vector<std::string> uploads;
    };
    const Case cases[] = {
        {"ranking on", true, true, {"ScoreUpload -> Failure", "BossRushItemData_Upload_Failure"}},
        {"ranking on, only the record waiting", true, false, {"BossRushItemData_Upload_Failure"}},
        {"no title data, so the ranking is off", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReloadTitle();
        // Starts as true in each case, so a false after the press can only mean that the press
        // turned the ranking off for want of title data.
        online().isRankingActive = true;
        if (c.hasTitleData) {
            // emplace() starts from an empty map, so the version is its only entry.
            online().TitleData.emplace();
            (*online().TitleData)["RankingVersion"] = "1";
        } else {
            online().TitleData.reset();
        }
        progress().isBossRushScoreUpdateWaiting = c.isScoreWaiting;
        // Waiting in every case, so the empty list of the last one shows that the ranking being
        // off holds back both uploads.
        progress().isBossRushRecordUpdateWaiting = true;
        engine::LogCapture log(engine::LogLevel::Info);
        title()->StartButtonPush();
        // Collected in the order they were logged, which is how the comparison shows that the
        // score goes before the record.
        std::vector<std::string> uploads;
        for (const std::string& text : log.Texts()) {
            if (text.find("Upload") != std::string::npos) {
                uploads.push_back(text);
            }
        }
        EXPECT_EQ(uploads, c.uploads);
        EXPECT_EQ(online().isRankingActive, c.hasTitleData);
        // A failed retry keeps each post waiting for the next menu.
        EXPECT_EQ(progress().isBossRushScoreUpdateWaiting, c.isScoreWaiting);
        EXPECT_TRUE(progress().isBossRushRecordUpdateWaiting);
    }
}

TEST_F(TitleUI_FirstTest, TheTitlePlaysTheChosenTrackWithItsIntroAndNothingForAnUnknownTrack) {
    struct Case {
        int track;
        // The text after the last colon names the intro and is empty for a track without one, as
        // with tracks 0 and 26.
        const char* start;  // "" when nothing starts
    };
    const Case cases[] = {
        {0, "BGM-START:01_Orlune_MainLoop:"},
        {5, "BGM-START:06_Distance_MainLoop:06_Distance_Intro"},
        {26, "BGM-START:27_StayNight_MainLoop:"},
        {27, ""},
    };
    for (const Case& c : cases) {
        ConfigHolder::Required().TitleBgmID = c.track;
        // The capture has to exist before the reload, since the music starts while the title scene
        // comes up.
        engine::LogCapture log(engine::LogLevel::Info);
        ReloadTitle();
        std::vector<std::string> starts;
        for (const std::string& text : log.Texts()) {
            if (text.starts_with("BGM-START:")) {
                starts.push_back(text);
            }
        }
        // The whole list is compared, so a track that started twice would fail too.
        EXPECT_EQ(starts, std::string(c.start).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.start})
            << "track " << c.track;
    }
}

}  // namespace
}  // namespace game
