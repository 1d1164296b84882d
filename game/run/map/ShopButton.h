// One slot of the shop. Pressing it asks the hub's shop to show the slot's ware in its confirmation
// pane; a sold slot takes no input, so it cannot be chosen again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ShopButton : public engine::Behaviour {
public:
    static constexpr const char* kSoldOutCost = "---";

    int ListID = 0;
    SELKA_FIELDS(ListID)

    engine::Ref<engine::GameObject> SellBannar;
    engine::Ref<engine::Text> CostText;
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::GameObject> SoldOutObj;
    engine::Ref<engine::Image> RarityFrameImage;
    engine::Ref<engine::Text> ItemCountText;

    void ButtonPush();
    // A sold slot greys out with its mark and no icon or price; an unsold one takes input again.
    void SoldStateSet(bool isSold);
};

}  // namespace game
