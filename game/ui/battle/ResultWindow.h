// The result of a finished story run, shown at the title while it is pending: the run's destroyed
// enemies become pure scrap and its cleared rooms pure cores, scaled by how far the run went and its
// difficulty, each amount within the currency caps. Paying out ends the run for good: the pending marks
// go, the run record is reset and everything is saved in one commit, so a restart never pays twice.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class ResultWindow : public engine::Behaviour {
public:
    // Game seconds between the pay-out and the close animation, so the totals can be read.
    static constexpr float kCloseDelaySeconds = 2.0f;
    // Explains the result the first time it shows.
    static constexpr int kResultTutorial = 16;

    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<engine::Text> PureScrapResultCountText;
    engine::Ref<engine::Text> PureCoreResultCountText;
    engine::Ref<engine::Text> Have_PureScrapText;
    engine::Ref<engine::Text> Have_PureCoreText;

    float RewardBonusPer = 1.0f;
    bool isNextPush = false;
    bool isResultEnd = false;
    bool isClose = false;
    bool isWindowOpen = false;
    SELKA_FIELDS(RewardBonusPer, isNextPush, isResultEnd, isClose, isWindowOpen)

    float GetTokenAreaPer() const;
    float GetCausalityBonusPer() const;
    int GetPureScrapCount() const;
    int GetPureCoreCount() const;

    void NextButtonPush();
    void CloseButtonPush();
    void StatusButtonPush();
    void BackButtonPush();
    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;

private:
    int Reward(int count) const;
    void ShowAmounts(int scrap, int core);
    void ResultingFinish();
    engine::Routine CloseAfterDelay();
};

}  // namespace game
