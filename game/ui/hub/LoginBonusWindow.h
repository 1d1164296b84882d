// The daily login-bonus window: the login-day count, today's bonus and the next two days' as icons.
// Filling it pays today's bonus at once, so closing only dismisses it. It destroys itself when it
// closes; while it lives, no queued story scene or tutorial page may cover it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/ResourceField.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class LoginBonusWindow : public engine::Behaviour {
public:
    static constexpr std::string_view kOpenState = "Open";
    static constexpr std::string_view kCloseState = "Close";
    static constexpr int kDaysShown = 3;  // today and the two days after
    static constexpr int kReceivedText = 29;

    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;
    std::shared_ptr<const engine::Template> DayBonusIcon;
    engine::Ref<engine::GameObject> ItemIconRoot;
    engine::Ref<engine::Text> DayCountText;
    int GetBonusID = 0;
    int GetBonusCount = 0;
    bool isOpen = false;
    SELKA_FIELDS(DayBonusIcon, GetBonusID, GetBonusCount, isOpen)

    void ParamSet(int SetDay);
    void GetButtonPush();
    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void AddIcon(int kind, int amount);
    void PayTodaysBonus();
};

}  // namespace game
