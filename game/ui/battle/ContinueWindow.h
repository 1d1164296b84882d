// The continue offer after the heroine's death. Continuing goes back to the run as last saved, keeping
// only what the run must not win back by dying (the boss-rush clock, the hits taken, the final fight);
// giving up ends the run in its result once the window has gone.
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

class ContinueWindow : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::Text> MainText;
    engine::Ref<engine::Text> TokenCountText;
    engine::Ref<engine::GameObject> ContinueButton;

    bool isOpen = false;
    // Set by a refusal: the window's going ends the run.
    bool isDisableResult = false;
    SELKA_FIELDS(isOpen, isDisableResult)

    void ContinueButtonPush();
    void NoContinuePush();
    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void ContinueSubmit();
    void ReloadSavedRun();
    void ReturnToRun();
    engine::Routine ContinueRoutine();
    void PayAndSaveContinue();
    void PayContinue();
};

}  // namespace game
