// The stage result after a story boss: a reward panel first, then the next button that takes the run
// into the next area.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class StageResultWindow : public engine::Behaviour {
public:
    static constexpr std::string_view kMainWindowCloseState = "MainWindowClose";
    // Explains the reward panel the first time it closes.
    static constexpr int kRewardTutorial = 20;

    engine::Ref<engine::CanvasGroup> RootCanvasGroup;
    engine::Ref<engine::CanvasGroup> MainFrameCanvasGroup;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> SkipButton;
    engine::Ref<engine::GameObject> MainWindow;

    bool isRootOpen = false;
    bool isMainFrameOpen = false;
    SELKA_FIELDS(isRootOpen, isMainFrameOpen)

    // The reward panel goes and the next button comes.
    void MainWindowClose();
    void NextButtonPush();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
