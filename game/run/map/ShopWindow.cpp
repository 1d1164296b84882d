#include "game/run/map/ShopWindow.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/TextNumbers.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {
namespace {

using access_window::InterfaceText;
using access_window::ItemName;
using access_window::ItemSprite;

constexpr int kRerollCountText = 63;

// Slots 0 and 1 sell charms (item type 0), 2 and 3 chips (type 1); the later slots sell run goods,
// shown by their amount.
constexpr size_t kFirstGoodsSlot = 4;

int SlotItemType(size_t slot) {
    return slot < 2 ? 0 : 1;
}

// One more level of the element's gauge, which the run record keeps.
void AddElementLevel(int element) {
    std::vector<int>& levels = InGameDataManager::Required().AddLv_ElementValue;
    if (element < 0 || static_cast<size_t>(element) >= levels.size()) {
        engine::Log::Warning("ShopWindow: no element level " + IntegerText(element));
        return;
    }
    ++levels[static_cast<size_t>(element)];
}

}  // namespace

void ShopWindow::WindowOpen(AccessObject* SetAccessObject) {
    if (OpenFor(SetAccessObject)) {
        ShopReload();
    }
}

void ShopWindow::ShopReload() {
    const AccessObject* shop = TargetAccessObj.get();
    if (!shop) {
        return;
    }
    for (size_t slot = 0; slot < ItemButtons.size(); ++slot) {
        ShowSlot(*shop, slot);
    }
    SetShown(RerollButton, !IsAllSoldOut(*shop));
    SetText(RerollCountText, InterfaceText(kRerollCountText) + " " + IntegerText(shop->RerollCount) + "/" +
                                 IntegerText(shop->GetRerollMaxCount()));
}

void ShopWindow::ShowSlot(const AccessObject& shop, size_t slot) {
    const OfferButton& button = ItemButtons[slot];
    const bool stocked = slot < shop.ItemID_List.size() && slot < shop.ItemCost_List.size();
    SetShown(button.Root, stocked);
    if (!stocked) {
        return;
    }
    const int ware = shop.ItemID_List[slot];
    if (slot < kFirstGoodsSlot) {
        if (button.Icon) {
            button.Icon->sprite = ItemSprite(SlotItemType(slot), ware);
        }
        SetText(button.NameText, ItemName(SlotItemType(slot), ware));
    } else {
        SetText(button.NameText, ware > 0 ? "x " + IntegerText(ware) : "");
    }
    SetText(button.CostText, IntegerText(shop.ItemCost_List[slot]));
    SetShown(button.SoldOutObj, slot < shop.isSoldOut_List.size() && shop.isSoldOut_List[slot]);
}

bool ShopWindow::IsSlotForSale(const AccessObject& shop, int slot) {
    const size_t index = static_cast<size_t>(slot);
    return slot >= 0 && slot < ShopItemCount && index < shop.ItemID_List.size() &&
           index < shop.ItemCost_List.size() && index < shop.isSoldOut_List.size() &&
           !shop.isSoldOut_List[index];
}

void ShopWindow::ItemBuy(int SetSlotID) {
    FillButton::PushEnabled = true;
    AccessObject* shop = TargetAccessObj.get();
    if (!shop || !IsSlotForSale(*shop, SetSlotID)) {
        engine::Log::Warning("ShopWindow: slot " + IntegerText(SetSlotID) + " is not for sale");
        return;
    }
    const size_t slot = static_cast<size_t>(SetSlotID);
    const int price = shop->ItemCost_List[slot];
    if (InGameDataManager::Required().Scrap_Cursed < price) {
        RefuseShortOf(kCursedScrapText, kCursedScrapIcon);
        return;
    }
    MainManager::Scrap_Cursed_Add(-price);
    GiveWare(*shop, SetSlotID, shop->ItemID_List[slot]);
    shop->isSoldOut_List[slot] = true;
    if (IsAllSoldOut(*shop)) {
        AchieveManager::Achieve_Get(kSoldOutAchievement);
    }
    ShopReload();
}

void ShopWindow::GiveWare(const AccessObject& shop, int slot, int ware) {
    PlayerBase* heroine = PlayerBase::Instance.get();
    switch (slot) {
        case 0:
        case 1:
            GrantCharm(ware);
            return;
        case 2:
        case 3:
            GrantChip(ware);
            return;
        case 6:
            MainManager::ElementCrystalAdd(shop.Element, ware);
            return;
        case 7:
            AddElementLevel(shop.Element);
            return;
        default:
            break;
    }
    if (!heroine) {
        engine::Log::Warning("ShopWindow: no heroine to take ware " + IntegerText(slot));
        return;
    }
    if (slot == 4) {
        heroine->LifeHealing(static_cast<float>(ware), true, false);
    } else {
        heroine->ShieldAdd(1, true, true);
    }
}

bool ShopWindow::IsAllSoldOut(const AccessObject& shop) {
    return shop.isSoldOut_List.size() >= static_cast<size_t>(ShopItemCount) &&
           std::all_of(shop.isSoldOut_List.begin(), shop.isSoldOut_List.end(),
                       [](bool sold) { return sold; });
}

void ShopWindow::RerollButtonReload() {
    ShopReload();
}

void ShopWindow::RerollButtonPush() {
    AccessObject* shop = TargetAccessObj.get();
    if (!shop || !PayReroll(*shop, MainManager::RerollCost_Shop)) {
        return;
    }
    shop->SetUp_Shop(true);
    ShopReload();
}

engine::MessageResult ShopWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ShopWindow> table{{"ItemBuy", &ShopWindow::ItemBuy},
                                                        {"RerollButtonPush", &ShopWindow::RerollButtonPush}};
    return DispatchOwn(table, method, argument);
}

}  // namespace game
