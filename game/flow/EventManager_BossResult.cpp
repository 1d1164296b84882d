// After a defeated boss: the fanfare and its banner, then the stage result, the next boss-rush stage
// or the boss rush's score.
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/RecordSaveGroup.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EventManager.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/ui/battle/BossRushScoreResultWindow.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/battle/StageResultWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

namespace {

// Text ids for LanguageTextSearch, not amounts.
constexpr int kVictoryText = 248;
constexpr int kResumableRushVictoryText = 491;
// Highest ExtraContents_SelectID that still earns the boss rush achievements.
constexpr int kLastFullBossRush = 2;
constexpr float kRushHealPercent = 50.0f;
constexpr float kScoreCoverValue = 0.9f;

// A difficulty also grants those below it: 2 gives achievements 60 and 61, 3 gives 60 to 62.
// Values outside 1 to 3 grant none.
void GrantBossRushAchievements(int difficulty) {
    constexpr int kFirstRushAchievement = 60;
    if (difficulty < 1 || difficulty > 3) {
        return;
    }
    for (int step = 0; step < difficulty; ++step) {
        AchieveManager::Achieve_Get(kFirstRushAchievement + step);
    }
}

// The next boss of a rush starts from a saved point with half her life back and one more shield; the
// cleared continue mark and that point are one commit.
void PrepareNextRushStage() {
    // Has to be declared before both DataSave calls and live past them, since its scope is what
    // joins them into one commit.
    RecordSaveGroup group;
    GameSetting& progress = GameSetting::Required();
    progress.isContinueWaiting = false;
    progress.DataSave();
    InGameDataManager& record = InGameDataManager::Required();
    // The stage, the healing and the shield all change before the record is saved, so the saved
    // point includes them. With no heroine present the stage still advances and is saved.
    ++record.BossRushStageID;
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->LifeHealing_LifePer(kRushHealPercent, false, false);
        heroine->ShieldAdd(1, false, false);
    }
    record.DataSave(false);
}

// The pending score and the finished rush's record reach the file in one commit.
void SaveRunWithProgress() {
    RecordSaveGroup group;
    GameSetting::Required().DataSave();
    InGameDataManager::Required().DataSave(false);
}

// Starts the looping fanfare on channel 0 without a fade-in. As a newer BGMStart, it also drops an
// earlier start that is still loading.
void FanfareWithCutIn(int SetTextID) {
    BGMPool::Required().BGMStart("11_Fanfare_MainLoop", 0, false, 0.0f, "11_Fanfare_Intro", true,
                                 EnemyBase::BossType::None);
    MainUI_Root::Required().CutInTextOpen(ExcelSheetManager::Required().LanguageTextSearch(SetTextID, false),
                                          true, false);
}

}  // namespace

// Returns at once; the banner and the window follow from the coroutine, about one and three
// seconds later.
void EventManager::BossResultPop() {
    StartCoroutine(BossResultRoutine());
}

void EventManager::BossRushEnd() {
    StartCoroutine(BossRushEndRoutine());
}

// The game mode is read only after both waits, and modes other than the two listed get the fanfare
// but no window.
engine::Routine EventManager::BossResultRoutine() {
    co_await WaitTime(1.0f);
    FanfareWithCutIn(kVictoryText);
    co_await WaitTime(2.0f);
    MainUI_Root& hub = MainUI_Root::Required();
    switch (InGameDataManager::Required().gamemode) {
        case InGameDataManager::GameMode::MainStory:
            if (StageResultWindow* window = hub.stageresultwindow_p()) {
                window->gameObject().SetActive(true);
            }
            break;
        case InGameDataManager::GameMode::BossRush:
            // Runs before the window is looked up, so the progress is saved even when there is no
            // window to show.
            PrepareNextRushStage();
            if (BossRush_NextStageWindow* window = hub.bossrush_nextstagewindow_p()) {
                window->gameObject().SetActive(true);
            }
            break;
        default:
            break;
    }
}

engine::Routine EventManager::BossRushEndRoutine() {
    co_await WaitTime(1.0f);
    const int contents = GameSetting::Required().ExtraContents_SelectID;
    // Contents above 2 skip the achievements but go through the same fanfare, save and score
    // window.
    if (contents <= kLastFullBossRush) {
        GrantBossRushAchievements(GameSetting::Required().BR_Difficulty);
    }
    FanfareWithCutIn(MainManager::GetIsResumeActiveExtraContents(contents) ? kResumableRushVictoryText
                                                                           : kVictoryText);
    co_await WaitTime(2.0f);
    GameSetting& progress = GameSetting::Required();
    // The finished rush stops waiting to be continued and starts waiting for its result. Both
    // flags must be set before SaveRunWithProgress, or the file would keep the old state.
    progress.isContinueWaiting = false;
    progress.isResultWaiting = true;
    SaveRunWithProgress();
    if (BossRushScoreResultWindow* window = MainUI_Root::Required().bossrushscoreresultwindow_p()) {
        window->gameObject().SetActive(true);
    }
    ScreenEffectManager::Required().FadeOn(1.0f, ScreenEffectManager::kRandomPattern);
    // Ends the routine once FadeParam has reached 0.9, without waiting for the full cover.
    co_await WaitForCover(kScoreCoverValue);
}

}  // namespace game
