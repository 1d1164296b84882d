// The shop's reroll: a free reroll goes first, else unstable cores pay, and only while the access point
// has rerolls left. The restock keeps the sold marks and the sale slot.
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/TextNumbers.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/run/map/ShopWindow.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {
namespace {

constexpr int kRerollCountText = 63;
constexpr int kUnstableCoreToken = 5;

}  // namespace

void ShopWindow::RerollButtonReload() {
    FillButton::PushEnabled = true;
    const AccessObject* shop = TargetAccessObj.get();
    if (!shop) {
        return;
    }
    ShowRerollButton({RerollButtonCanvasGroup, RerollCostText, AdButton}, *shop, MainManager::RerollCost_Shop,
                     shop->RerollCount > 0);
    SetText(RerollCountText, access_window::InterfaceText(kRerollCountText) + " " +
                                 IntegerText(shop->RerollCount) + "/" +
                                 IntegerText(shop->GetRerollMaxCount()));
    if (RerollIconImage) {
        RerollIconImage->sprite =
            ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().TokenSprite, kUnstableCoreToken);
    }
}

// A refused push opens the hold lock again too, so that no hold of the window stays locked.
void ShopWindow::RerollButtonPush() {
    AccessObject* shop = TargetAccessObj.get();
    if (!shop || shop->RerollCount <= 0 || !SpendReroll(*shop, MainManager::RerollCost_Shop)) {
        FillButton::PushEnabled = true;
        return;
    }
    RerollSubmit();
}

void ShopWindow::RerollSubmit() {
    FillButton::PushEnabled = true;
    AccessObject* shop = TargetAccessObj.get();
    if (!shop) {
        return;
    }
    if (Effect) {
        Effect->SetValue(0.0f);
    }
    shop->SetUp_Shop(true);
    --shop->RerollCount;
    ShopButtonDestroy();
    ShopButtonInstant();
    RerollButtonReload();
}

}  // namespace game
