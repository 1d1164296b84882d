/*
 * Passes a press on to the hub's shop by ListID and switches the slot's look between sold and for
 * sale.
 */
#include "game/run/map/ShopButton.h"

#include "engine/core/Log.h"
#include "game/run/map/ShopWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {

void ShopButton::ButtonPush() {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    ShopWindow* shop = hub ? hub->shopwindow.get() : nullptr;
    if (!shop) {
        engine::Log::Warning("ShopButton: no shop window to show slot " + std::to_string(ListID));
        return;
    }
    shop->ItemButtonPush(ListID);
}

void ShopButton::SoldStateSet(bool isSold) {
    SetWindowInteractive(canvasgroup.get(), !isSold);
    SetShown(SoldOutObj, isSold);
    // An unsold call ends here and leaves the icon and the price text as they are.
    if (!isSold) {
        return;
    }
    if (ItemImage) {
        ItemImage->SetEnabled(false);
    }
    SetText(CostText, kSoldOutCost);
}

}  // namespace game
