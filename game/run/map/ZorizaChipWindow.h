// The companion's chip list, opened by activation. The hub takes the player's control as it shows the
// window; time runs on, and closing gives the control back.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class ZorizaChipWindow : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;

    bool isOpen = false;
    SELKA_FIELDS(isOpen)

    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
};

}  // namespace game
