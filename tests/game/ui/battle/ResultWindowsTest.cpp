// The result windows of a run's end: each opens by activation and is guarded against a second close,
// so a result is never paid twice; paying out ends the run in every record and saves it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Button.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/SceneChanger.h"
#include "game/ui/battle/BossRushScoreResultWindow.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/battle/ResultWindow.h"
#include "game/ui/battle/StageResultWindow.h"
#include "tests/engine/io/WriteSteps.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Opens each window on the hub, presses its buttons and compares the account, the run record and
// the progress marks, in memory and as stored. Amounts are worked out from the run's counts when
// asked for, kept within the int range, and limited again to 99999 when they reach the account. A
// close pays at once but hides the window only later, so a test that reuses a window after paying
// steps frames until it is hidden before activating it again. The two stage windows are checked
// for the order of their buttons and for starting once.
class ResultWindowsTest : public HubFixture {
protected:
    template <class Window>
    static Window& Shown(Window* window) {
        window->gameObject().SetActive(true);
        return *window;
    }
    // Goes through the button's own onClick rather than the window's method, so the wiring between
    // the two is covered as well.
    static void Press(engine::GameObject& parent, const char* button) {
        parent.transform().Find(button)->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
    }
    static InGameDataManager& run() { return InGameDataManager::Required(); }
    static GameSetting& progress() { return GameSetting::Required(); }
    static TokenStatus& tokens() { return TokenStatus::Required(); }

    // Opens the run result, pays it at once with the close button and lets the window go.
    void PayRunResult() {
        ResultWindow& window = Shown(hub().resultwindow_p());
        window.CloseButtonPush();
        Frames(kFramesToClose);
    }

    // At 60 frames a second this is about 2.67 s: the two seconds the totals stay readable and the
    // way out.
    static constexpr int kFramesToClose = 160;
    static constexpr int kIntMax = std::numeric_limits<int>::max();
};

// The run of the cases below: third area, difficulty 2, so 10 enemies pay 44 scrap and 7 rooms 30 cores.
void SetFinishedRun(int enemies, int rooms) {
    InGameDataManager& record = InGameDataManager::Required();
    record.AreaID_List = {0, 1, 2};
    record.AreaCount = 3;
    record.DestroyEnemyCount = enemies;
    record.TotalRoomCount = rooms;
    record.isResumeDataActive = true;
    GameSetting::Required().CausalityLv = 2;
    GameSetting::Required().isResultWaiting = true;
}

TEST_F(ResultWindowsTest, TheRunResultPaysEnemiesAsScrapAndRoomsAsCoresDoubled) {
    struct Case {
        const char* name;
        int areas;
        int difficulty;
        bool winBonus;
        int enemies;
        int rooms;
        int scrap;
        int cores;
    };
    const Case cases[] = {
        // 1.6 x 10 x 1.4 = 22.4 and 1.6 x 7 x 1.4 = 15.68, each rounded down, then doubled.
        {"third area, difficulty 2", 3, 2, false, 10, 7, 44, 30},
        // 1.5 x 3 x 2 = 9 and 1.5 x 5 x 2 = 15 exactly: the bonus of the won final fight.
        {"won final fight, difficulty 5", 0, 5, true, 3, 5, 18, 30},
    };
    // One open window serves both cases, since the getters read the records anew on each call
    // instead of an amount kept from opening.
    ResultWindow& window = Shown(hub().resultwindow_p());
    EXPECT_TRUE(window.isWindowOpen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run().AreaCount = c.areas;
        progress().CausalityLv = c.difficulty;
        progress().isRireWinBonus = c.winBonus;
        run().DestroyEnemyCount = c.enemies;
        run().TotalRoomCount = c.rooms;
        EXPECT_EQ(window.GetPureScrapCount(), c.scrap);
        EXPECT_EQ(window.GetPureCoreCount(), c.cores);
    }
}

TEST_F(ResultWindowsTest, PayingTheRunResultOutEndsTheRunOnceAndSavesIt) {
    run().AreaCount = 3;
    progress().CausalityLv = 2;
    run().DestroyEnemyCount = 10;
    run().TotalRoomCount = 7;
    run().isResumeDataActive = true;
    progress().isResultWaiting = true;
    tokens().Scrap_Pure = 100;
    tokens().Core_Pure = 10;
    ResultWindow& window = Shown(hub().resultwindow_p());
    EXPECT_EQ(window.PureScrapResultCountText->text(), "44");
    EXPECT_EQ(window.PureCoreResultCountText->text(), "30");
    EXPECT_EQ(window.Have_PureScrapText->text(), "100");
    window.NextButtonPush();
    EXPECT_FALSE(window.NextButton->activeSelf());
    EXPECT_TRUE(window.CloseButton->activeSelf());
    window.CloseButtonPush();
    // The second close finds the window already closed: a second payment would show below as 188
    // scrap and 70 cores.
    window.CloseButtonPush();

    EXPECT_EQ(tokens().Scrap_Pure, 144);
    EXPECT_EQ(tokens().Core_Pure, 40);
    EXPECT_FALSE(run().isResumeDataActive);
    EXPECT_FALSE(progress().isResultWaiting);
    EXPECT_EQ(run().DestroyEnemyCount, 0);  // the run record was reset
    EXPECT_EQ(Stored("GameSettingData")["isResultWaiting"], false);
    EXPECT_EQ(Stored("TokenStatusData")["Scrap_Pure"], 144);
    EXPECT_EQ(Stored("InGameData")["isResumeDataActive"], false);

    // The totals stay readable for two seconds; then the window animates out and hides.
    Frames(100);
    EXPECT_TRUE(window.gameObject().activeSelf());
    // 100 frames are 1.67 s, still within the two seconds; these 60 bring it to 2.67 s, past the
    // animation as well.
    Frames(60);
    EXPECT_FALSE(window.gameObject().activeSelf());
}

TEST_F(ResultWindowsTest, TheRunResultOfAnyStoredCountsIsAnAmountWithinRange) {
    struct Case {
        const char* name;
        int enemies;
        int rooms;
        int scrap;
        int cores;
    };
    // The doubled amount is held to 0 at the low end and to the int maximum at the top, so a huge
    // count does not wrap and a negative one takes no currency away.
    const Case cases[] = {
        // 1.6 x 2147483647 x 1.4 alone is past the int range.
        {"counts at the int maximum", kIntMax, kIntMax, kIntMax, kIntMax},
        {"negative counts", -10, -1, 0, 0},
        {"nothing done", 0, 0, 0, 0},
    };
    ResultWindow& window = Shown(hub().resultwindow_p());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFinishedRun(c.enemies, c.rooms);
        EXPECT_EQ(window.GetPureScrapCount(), c.scrap);
        EXPECT_EQ(window.GetPureCoreCount(), c.cores);
    }
}

TEST_F(ResultWindowsTest, TheRunResultIsPaidUpToTheCurrencyCap) {
    struct Case {
        const char* name;
        int scrapBefore;
        int coresBefore;
        int enemies;
        int rooms;
        int scrapAfter;
        int coresAfter;
    };
    // The usual reward is 44 scrap and 30 cores. 99955 + 44 and 99969 + 30 give 99999 exactly;
    // anything past that is dropped. From a balance of the int maximum less 10, adding 44 would
    // overflow an int, so the limit has to hold without relying on a plain int sum.
    const Case cases[] = {
        {"reaching the cap exactly", 99955, 99969, 10, 7, 99999, 99999},
        {"one past the cap", 99956, 99970, 10, 7, 99999, 99999},
        {"at the cap", 99999, 99999, 10, 7, 99999, 99999},
        {"a stored balance near the int maximum", kIntMax - 10, kIntMax, 10, 7, 99999, 99999},
        {"a reward past the int range", 0, 5, kIntMax, kIntMax, 99999, 99999},
        {"below the cap", 100, 10, 10, 7, 144, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tokens().Scrap_Pure = c.scrapBefore;
        tokens().Core_Pure = c.coresBefore;
        SetFinishedRun(c.enemies, c.rooms);
        PayRunResult();
        EXPECT_EQ(tokens().Scrap_Pure, c.scrapAfter);
        EXPECT_EQ(tokens().Core_Pure, c.coresAfter);
        EXPECT_EQ(Stored("TokenStatusData")["Scrap_Pure"], c.scrapAfter);
        EXPECT_EQ(Stored("TokenStatusData")["Core_Pure"], c.coresAfter);
    }
}

// A kill while the result is paid: after the restart the save holds the whole payment or none of it,
// and whatever the player then does the reward reaches the account once. A run left resumable is
// resumed and abandoned, which makes its result pending again; a pending result is shown and closed.
TEST_F(ResultWindowsTest, AKillAtAnyStepOfPayingTheRunResultLeavesAllOfItOrNoneAndPaysOnce) {
    const std::vector<std::string> keys = {"UnlockManagerData", "GameSettingData", "TokenStatusData",
                                           "InGameData"};
    auto records = [&keys] {
        std::vector<nlohmann::json> stored;
        for (const std::string& key : keys) {
            stored.push_back(Stored(key));
        }
        return stored;
    };
    tokens().Scrap_Pure = 100;
    tokens().Core_Pure = 10;
    SetFinishedRun(10, 7);
    // All four records are stored first, so the file holds a complete unpaid run that each pass
    // can be put back to.
    UnlockManager::Required().DataSave();
    progress().DataSave();
    tokens().DataSave();
    run().DataSave(false);
    const std::string unpaid = engine::SaveFile().LoadRawText().Value();
    const std::vector<nlohmann::json> before = records();

    int steps = 0;
    {
        engine::WriteStepCount count;
        Shown(hub().resultwindow_p()).CloseButtonPush();
        // An uninterrupted payment counts its own write steps, which sets how many places there
        // are to stop at in the loop below.
        steps = count.steps;
    }
    const std::vector<nlohmann::json> after = records();
    ASSERT_GT(steps, 0);
    ASSERT_NE(before, after);

    for (int kill = 1; kill <= steps; ++kill) {
        SCOPED_TRACE("killed at write step " + std::to_string(kill));
        ASSERT_TRUE(engine::SaveFile().SaveRawText(unpaid));
        // Restoring the file is not enough: the restart loads the unpaid records into memory
        // before the payment is tried.
        Restart();
        {
            // Goes out of scope before the second restart, so the kill hits only this payment and
            // later saves work again.
            engine::KillAtWriteStep killed(kill);
            Shown(hub().resultwindow_p()).CloseButtonPush();
        }
        Restart();

        const std::vector<nlohmann::json> stored = records();
        EXPECT_TRUE(stored == before || stored == after);
        // If the file kept the old state, the run counts as abandoned and is paid here; if it took
        // the new state, both flags are clear and this is skipped. Either way 100 becomes 144 and
        // 10 becomes 40, once.
        if (run().isResumeDataActive || progress().isResultWaiting) {
            progress().isResultWaiting = true;
            PayRunResult();
        }
        EXPECT_EQ(tokens().Scrap_Pure, 144);
        EXPECT_EQ(tokens().Core_Pure, 40);
        EXPECT_FALSE(run().isResumeDataActive);
        EXPECT_FALSE(progress().isResultWaiting);
    }
}

TEST_F(ResultWindowsTest, TheRunResultsStatusButtonOpensTheStatusViewOnlyBeforeNext) {
    ResultWindow& window = Shown(hub().resultwindow_p());
    window.NextButtonPush();
    Press(window.gameObject(), "StatusButton");
    // Next has been pushed, so the status button must leave the hub unpaused.
    EXPECT_FALSE(hub().isPause);
}

TEST_F(ResultWindowsTest, TheScoreRewardRateChangesOnTheLineOfTheRankedContents) {
    struct Case {
        int content;
        int reward;
    };
    // Four tokens a broken gauge: ranked at difficulty 2 at the rate 2, else at 1 + 0.1 x level 5.
    progress().BR_Difficulty = 2;
    progress().CausalityLv = 5;
    run().GageBreakCount = 3;
    // Set before the window opens, because opening writes the token text: 3 gauges x 4 x 2 = 24.
    progress().ExtraContents_SelectID = 0;
    BossRushScoreResultWindow& window = Shown(hub().bossrushscoreresultwindow_p());
    EXPECT_EQ(window.TokenCountText->text(), "+ 24");
    // The rate changes between contents 2 and 3. For 0 and 2 the reward is 12 x 2 = 24; for 3 and
    // 99 it is 12 x 1.5 = 18, where 1.5 is 1 + 0.1 x 5.
    for (const Case& c : {Case{0, 24}, Case{2, 24}, Case{3, 18}, Case{99, 18}}) {
        SCOPED_TRACE(c.content);
        progress().ExtraContents_SelectID = c.content;
        EXPECT_EQ(window.GetBossRushTokenCount(), c.reward);
    }
}

TEST_F(ResultWindowsTest, ClosingTheScoreEndsTheContentOnceAndStaysAtTheTitle) {
    progress().ExtraContents_SelectID = 0;
    progress().BR_Difficulty = 2;
    // The level differs from the fixed one, 6 against 3, so the close can be seen putting the 3
    // back.
    progress().CausalityLv = 6;
    progress().CausalityFixedLv = 3;
    progress().isResultWaiting = true;
    run().GageBreakCount = 3;
    run().isResumeDataActive = true;
    tokens().Core_Pure = 0;
    tokens().Scrap_Pure = 0;
    BossRushScoreResultWindow& window = Shown(hub().bossrushscoreresultwindow_p());
    window.WindowClose();
    window.WindowClose();

    // 24 goes to each currency, from 3 x 4 x 2, and not 48: the second close adds nothing.
    EXPECT_EQ(tokens().Core_Pure, 24);
    EXPECT_EQ(tokens().Scrap_Pure, 24);
    EXPECT_FALSE(progress().isResultWaiting);
    EXPECT_EQ(progress().CausalityLv, 3);
    EXPECT_EQ(progress().ExtraContents_SelectID, BossRushScoreResultWindow::kNoContent);
    EXPECT_FALSE(run().isResumeDataActive);
    EXPECT_EQ(Stored("GameSettingData")["ExtraContents_SelectID"], 99);
    EXPECT_EQ(Stored("InGameData")["isResumeDataActive"], false);
    EXPECT_FALSE(SceneChanger::Required().isSequenceRunning());  // no heroine: already at the title
}

TEST_F(ResultWindowsTest, TheScoreRewardOfAnyStoredGaugeCountIsPaidWithinTheCaps) {
    struct Case {
        int gaugeBreaks;
        int reward;
        int paid;
    };
    // At difficulty 5 outside the ranked rush each broken gauge is worth 1.5 x 4 = 6 tokens.
    for (const Case& c : {Case{kIntMax, kIntMax, 99999}, Case{-3, 0, 0}, Case{3, 18, 18}}) {
        SCOPED_TRACE(c.gaugeBreaks);
        progress().ExtraContents_SelectID = 99;
        progress().CausalityLv = 5;  // the close puts the level set aside back
        tokens().Core_Pure = 0;
        tokens().Scrap_Pure = 0;
        // Minus 3 gives 0 and not minus 18; the int maximum times 6 stays at the int maximum, and
        // the account then takes only 99999 of it.
        run().GageBreakCount = c.gaugeBreaks;
        BossRushScoreResultWindow& window = Shown(hub().bossrushscoreresultwindow_p());
        EXPECT_EQ(window.GetBossRushTokenCount(), c.reward);
        window.WindowClose();
        EXPECT_EQ(tokens().Core_Pure, c.paid);
        EXPECT_EQ(tokens().Scrap_Pure, c.paid);
        Frames(kFramesToClose);
    }
}

TEST_F(ResultWindowsTest, ClosingTheScoreInTheRunSceneReturnsToTheTitle) {
    // A player in the scene is what makes the close lead back to the title; the test of closing
    // without one sees no change of scene.
    engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
    BossRushScoreResultWindow& window = Shown(hub().bossrushscoreresultwindow_p());
    window.WindowClose();
    EXPECT_TRUE(SceneChanger::Required().isSequenceRunning());
}

TEST_F(ResultWindowsTest, TheStageResultOffersItsPanelThenTheNextButton) {
    StageResultWindow& window = Shown(hub().stageresultwindow_p());
    EXPECT_TRUE(window.isRootOpen);
    EXPECT_TRUE(window.isMainFrameOpen);
    // Next stays hidden while the panel is open, so the panel has to be left through Skip first.
    EXPECT_FALSE(window.NextButton->activeSelf());

    Press(*window.MainWindow, "SkipButton");
    EXPECT_FALSE(window.isMainFrameOpen);
    EXPECT_FALSE(window.SkipButton->activeSelf());
    EXPECT_TRUE(window.NextButton->activeSelf());
    EXPECT_EQ(hub().WaitTutorialID, (std::vector<int>{StageResultWindow::kRewardTutorial}));
    window.MainWindowClose();  // a second close of the panel queues nothing more
    EXPECT_EQ(hub().WaitTutorialID.size(), 1u);

    window.NextButtonPush();
    // The root counts as closed and stops taking input at once; the object itself is hidden within
    // the thirty frames that follow.
    EXPECT_FALSE(window.isRootOpen);
    EXPECT_FALSE(window.RootCanvasGroup->interactable);
    Frames(30);
    EXPECT_FALSE(window.gameObject().activeSelf());
    // Shown again, it opens afresh.
    window.gameObject().SetActive(true);
    EXPECT_TRUE(window.isRootOpen);
    EXPECT_FALSE(window.NextButton->activeSelf());
}

TEST_F(ResultWindowsTest, TheNextStageWindowPicksTheCarriedGunsAndStartsTheStageOnce) {
    BossRush_NextStageWindow& window = Shown(hub().bossrush_nextstagewindow_p());
    EXPECT_TRUE(window.isOpen);
    struct Case {
        int element;
        int button;
        int red;
        int blue;
    };
    run().BR_UseGunID_Red = 0;
    run().BR_UseGunID_Blue = 0;
    // Element 0 sets red and 1 sets blue. Element 2 sets neither: button 0 would turn the 2 or the
    // 1 into 0, yet both picks from the earlier cases stay.
    for (const Case& c : {Case{0, 2, 2, 0}, Case{1, 1, 2, 1}, Case{2, 0, 2, 1}}) {
        SCOPED_TRACE(c.element);
        window.GunSelect(c.element, c.button);
        EXPECT_EQ(run().BR_UseGunID_Red, c.red);
        EXPECT_EQ(run().BR_UseGunID_Blue, c.blue);
    }

    Press(window.gameObject(), "StartButton");
    EXPECT_FALSE(window.isOpen);
    EXPECT_TRUE(SceneChanger::Required().isSequenceRunning());
    // The first start is still running its scene change, and a second request would be refused
    // with a log line; cleared here, the log stays empty only if the window itself ignores the
    // press.
    logLines.clear();
    Press(window.gameObject(), "StartButton");
    EXPECT_TRUE(logLines.empty());  // no second start to refuse
}

}  // namespace
}  // namespace game
