/*
 * Turns the run's counts into two currency amounts, shows them, and pays them out once. Opening
 * sets the bonus and fills the labels; the next button only swaps itself for the close button, and
 * the close press runs ResultingFinish, which pays, saves and starts the delayed close. The
 * amounts are not kept in between: the labels and the payment each work them out from the live run
 * record, so that record must stay whole until the payment has read it.
 */
#include "game/ui/battle/ResultWindow.h"

#include <cmath>
#include <string>

#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/PayoutAmount.h"
#include "game/core/RecordSaveGroup.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr float kAreaBonusPerArea = 0.2f;
constexpr float kWinBonus = 0.5f;
constexpr float kBonusPerDifficulty = 0.2f;
// The double reward costs nothing, so every result is paid doubled.
constexpr float kDoubleReward = 2.0f;

void SetLabel(const engine::Ref<engine::Text>& label, int value) {
    if (label) {
        label->SetText(std::to_string(value));
    }
}

}  // namespace

// Three areas give 1.0 + 0.2 * 3 = 1.6, and with isRireWinBonus set the factor becomes 2.1.
float ResultWindow::GetTokenAreaPer() const {
    float bonus = 1.0f + kAreaBonusPerArea * static_cast<float>(InGameDataManager::Required().AreaCount);
    return GameSetting::Required().isRireWinBonus ? bonus + kWinBonus : bonus;
}

float ResultWindow::GetCausalityBonusPer() const {
    return 1.0f + kBonusPerDifficulty * static_cast<float>(GameSetting::Required().CausalityLv);
}

int ResultWindow::GetPureScrapCount() const {
    return Reward(InGameDataManager::Required().DestroyEnemyCount);
}

int ResultWindow::GetPureCoreCount() const {
    return Reward(InGameDataManager::Required().TotalRoomCount);
}

// Stored counts and bonuses can make the product pass the int range; float holds it, and the payout
// amount brings it back.
int ResultWindow::Reward(int count) const {
    // Rounds down once before the doubling and once after: 7 enemies at factors 1.6 and 1.4 make
    // 15.68, which becomes 15 and then 30, not 31.
    float scaled = std::floor(GetTokenAreaPer() * static_cast<float>(count) * GetCausalityBonusPer());
    return PayoutAmount(std::floor(scaled * RewardBonusPer));
}

void ResultWindow::OnEnable() {
    // Being enabled again while open must not repeat the steps below, which would clear
    // isResultEnd and let the result be paid again.
    if (isWindowOpen) {
        return;
    }
    OpenWindowSteps({isWindowOpen, canvasgroup.get(), Anim.get()});
    SetShown(NextButton, true);
    SetShown(CloseButton, false);
    isClose = false;
    isNextPush = false;
    isResultEnd = false;
    // Set before the amounts are worked out, since Reward multiplies by it.
    RewardBonusPer = kDoubleReward;
    ShowAmounts(GetPureScrapCount(), GetPureCoreCount());
    SetLabel(Have_PureScrapText, TokenStatus::Required().Scrap_Pure);
    SetLabel(Have_PureCoreText, TokenStatus::Required().Core_Pure);
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->WaitTutorialAdd(kResultTutorial);
    }
}

void ResultWindow::ShowAmounts(int scrap, int core) {
    SetLabel(PureScrapResultCountText, scrap);
    SetLabel(PureCoreResultCountText, core);
}

void ResultWindow::NextButtonPush() {
    if (isNextPush) {
        return;
    }
    isNextPush = true;
    SetShown(NextButton, false);
    SetShown(CloseButton, true);
}

void ResultWindow::CloseButtonPush() {
    ResultingFinish();
}

// The reward goes through the currency adders and their caps. The payment, the end of the pending
// result and the reset run record are one save group: stored apart, a crash between them would leave
// the reward paid and the run still there to resume and pay again.
void ResultWindow::ResultingFinish() {
    if (isResultEnd) {
        return;
    }
    isResultEnd = true;
    // Both amounts are taken first: clearing isRireWinBonus would drop 0.5 from the area factor,
    // and DataReset resets the record that holds the counts.
    const int scrap = GetPureScrapCount();
    const int core = GetPureCoreCount();
    InGameDataManager::Required().isResumeDataActive = false;
    GameSetting& progress = GameSetting::Required();
    progress.isResultWaiting = false;
    if (progress.isRireWinBonus) {
        progress.isRireWinBonus = false;
        progress.Rire_ExtraLifeCount = 0;
        progress.Rire_LifePer = 0.0f;
    }
    {
        // The braces bound the group's lifetime, so it ends before the labels are refreshed below.
        RecordSaveGroup group;
        UnlockManager::Required().DataSave();
        progress.DataSave();
        MainManager::Scrap_Pure_Add(scrap);
        MainManager::Core_Pure_Add(core);
        TokenStatus::Required().DataSave();
        InGameDataManager::Required().DataReset();
    }
    const TokenStatus& tokens = TokenStatus::Required();
    ShowAmounts(0, 0);
    // Read after the payment, so the held totals shown include what the caps let in.
    SetLabel(Have_PureScrapText, tokens.Scrap_Pure);
    SetLabel(Have_PureCoreText, tokens.Core_Pure);
    WindowClose();
}

void ResultWindow::StatusButtonPush() {
    if (!isNextPush && MainUI_Root::Instance) {
        MainUI_Root::Instance->StatusOpen();
    }
}

void ResultWindow::BackButtonPush() {
    // Back walks the same two steps as the buttons: the first press moves on, the second pays and
    // closes.
    if (!isNextPush) {
        NextButtonPush();
    } else {
        CloseButtonPush();
    }
}

void ResultWindow::WindowClose() {
    // isWindowOpen is not touched here until the delay ends, so isClose is what stops a second
    // call from starting another coroutine.
    if (!isWindowOpen || isClose) {
        return;
    }
    FillButton::PushEnabled = true;
    isClose = true;
    StartCoroutine(CloseAfterDelay());
}

engine::Routine ResultWindow::CloseAfterDelay() {
    co_await engine::WaitForSeconds(kCloseDelaySeconds);
    CloseWindowSteps({isWindowOpen, canvasgroup.get(), Anim.get()});
}

engine::MessageResult ResultWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ResultWindow> table{
        {"NextButtonPush", &ResultWindow::NextButtonPush},
        {"CloseButtonPush", &ResultWindow::CloseButtonPush},
        {"StatusButtonPush", &ResultWindow::StatusButtonPush},
        {"BackButtonPush", &ResultWindow::BackButtonPush},
        {"WindowClose", &ResultWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
