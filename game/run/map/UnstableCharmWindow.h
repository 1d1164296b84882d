// The offer of one unstable charm for unstable cores, shown at the start of each new area once the
// story allows it. It neither stops time nor takes the player's control, so the run goes on under it.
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MainManager.h"

namespace game {

class UnstableCharmWindow : public engine::Behaviour {
public:
    static constexpr std::string_view kOpenState = "Open";
    static constexpr std::string_view kCloseState = "Close";
    static constexpr std::string_view kGetButtonReloadTrigger = "Reload";

    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::GameObject> AdButton;
    engine::Ref<engine::Text> UnstableCountText;
    engine::Ref<engine::Text> UseUnstableCountText;
    engine::Ref<engine::Text> CharmNameText;
    engine::Ref<engine::Text> CharmEffectText;
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::GameObject> GetButton;
    engine::Ref<engine::Animator> GetButtonAnim;
    engine::Ref<engine::CanvasGroup> GetButtonCanvas;

    bool isOpen = false;
    int ItemID = 0;
    SELKA_FIELDS(isOpen, ItemID)

    // The unstable cores the charm costs, the rule table's price: the price line, the advert button and
    // the purchase all read this one value.
    int UnstableCharmCost = MainManager::UnstableCharmCost;

    void ItemSetUp();
    void AdButtonActiveCheck();
    void ItemButtonPush();
    void GetButtonPush();
    // Blinks the get button, so that a refused hold visibly ends.
    engine::Routine GetButtonReload();
    void WindowClose();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool IsShortOfCores() const;
    void RefuseShortOfCores();
    void ShowPurchase();
};

}  // namespace game
