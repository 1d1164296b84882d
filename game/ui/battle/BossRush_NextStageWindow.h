// The window between two boss-rush stages: which of the loadout's guns to carry, and the start of the
// next stage.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class BossRush_NextStageWindow : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;

    bool isOpen = false;
    SELKA_FIELDS(isOpen)

    // Element 0 carries red gun slot SetSelectButtonID of the loadout, element 1 blue; others nothing.
    void GunSelect(int SetElementID, int SetSelectButtonID);
    void StartButtonPush();
    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
};

}  // namespace game
