/*
 * Works out the token reward of a finished run, shows it when the window opens and pays it when
 * the window closes. The label and the payment both call GetBossRushTokenCount, so they agree as
 * long as the progress record, the gauge breaks and BonusPer stay the same in between. WindowClose
 * pays before it asks for the scene change, so the reward is settled by the time the run is left.
 */
#include "game/ui/battle/BossRushScoreResultWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/PayoutAmount.h"
#include "game/core/RecordSaveGroup.h"
#include "game/flow/SceneChanger.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kLastRankedContent = 2;
// Reward rate of the ranked rush by its difficulty.
constexpr std::array<float, 5> kRankedRate = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f};
constexpr float kRatePerDifficulty = 0.1f;
constexpr float kTokensPerGaugeBreak = 4.0f;

// A ranked rush takes its rate from the table by difficulty; other content adds a tenth per
// causality level, so level 5 gives 1 + 0.1 * 5 = 1.5.
float RewardRate() {
    const GameSetting& progress = GameSetting::Required();
    if (BossRushScoreResultWindow::isRankingActive()) {
        // Keeps the index inside the table: a difficulty of 7 uses entry 4 (3.0) and one of -1
        // uses entry 0 (1.0).
        int difficulty = std::clamp(progress.BR_Difficulty, 0, static_cast<int>(kRankedRate.size()) - 1);
        return kRankedRate[static_cast<size_t>(difficulty)];
    }
    return 1.0f + kRatePerDifficulty * static_cast<float>(progress.CausalityLv);
}

}  // namespace

bool BossRushScoreResultWindow::isRankingActive() {
    int content = GameSetting::Required().ExtraContents_SelectID;
    return content >= 0 && content <= kLastRankedContent;
}

int BossRushScoreResultWindow::GetBossRushTokenCount() const {
    float breaks = static_cast<float>(InGameDataManager::Required().GageBreakCount);
    // Ranked difficulty 1 with 3 breaks and a bonus of 1 pays 1.5 * 4 * 3 = 18. The floor comes
    // after the whole product, so a rate of 1.1 gives 13.2 and pays 13.
    return PayoutAmount(std::floor(RewardRate() * kTokensPerGaugeBreak * breaks * BonusPer));
}

void BossRushScoreResultWindow::OnEnable() {
    if (!OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        return;
    }
    if (TokenCountText) {
        TokenCountText->SetText("+ " + std::to_string(GetBossRushTokenCount()));
    }
}

// One save group: the reward stored apart from the end of the pending result could be paid again.
void BossRushScoreResultWindow::PayOut() {
    RecordSaveGroup group;
    // Taken before the resets below, because the rate depends on CausalityLv and
    // ExtraContents_SelectID. With the content already set to kNoContent, a ranked rush would be
    // paid at the unranked rate.
    int reward = GetBossRushTokenCount();
    MainManager::Core_Pure_Add(reward);
    MainManager::Scrap_Pure_Add(reward);
    GameSetting& progress = GameSetting::Required();
    progress.isResultWaiting = false;
    progress.CausalityLv = progress.CausalityFixedLv;
    progress.ExtraContents_SelectID = kNoContent;
    progress.DataSave();
    InGameDataManager::Required().isResumeDataActive = false;
    InGameDataManager::Required().DataSave(true);
}

void BossRushScoreResultWindow::WindowClose() {
    // A close message that arrives while the window is not open must not pay.
    if (!isOpen) {
        return;
    }
    PayOut();
    if (PlayerBase::Instance) {
        SceneChanger::Required().GameOverResult();
    }
    FillButton::PushEnabled = true;
    CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()});
}

engine::MessageResult BossRushScoreResultWindow::ReceiveMessage(std::string_view method,
                                                                engine::MessageArg argument) {
    static const engine::MessageTable<BossRushScoreResultWindow> table{
        {"WindowClose", &BossRushScoreResultWindow::WindowClose}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
