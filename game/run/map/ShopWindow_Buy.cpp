// Buying the ware shown in the confirmation pane. The price is checked before anything is spent, and a
// ware the shop cannot hand over is not sold, so scrap is never paid for nothing.
#include <string>

#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/TextNumbers.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/ShopStock.h"
#include "game/run/map/ShopWare.h"
#include "game/run/map/ShopWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {
namespace {

using namespace shop_ware;

constexpr int kBoughtText = 83;

void PopUp(const std::string& text, const std::string& icon) {
    if (MainUI_Root* hub = MainUI_Root::Instance.get()) {
        hub->MiniPopOpen(text, icon, false, true);
    }
}

void ShortOfScrap() {
    PopUp(access_window::InterfaceText(kShortText),
          ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, kCursedScrapIcon));
}

bool IsElement(int element, size_t count) {
    return element >= 0 && static_cast<size_t>(element) < count;
}

// The heal and the shield go to the heroine, and the crystals and the gauge level to the shop's
// element in the run record; without either there is nothing to hand over.
bool CanHandOver(int slot, int element) {
    InGameDataManager& record = InGameDataManager::Required();
    switch (slot) {
        case kHealSlot:
        case kShieldSlot:
            return PlayerBase::Instance != nullptr;
        case kCrystalSlot:
            return IsElement(element, record.ElementCrystal.size());
        case kGaugeSlot:
            return IsElement(element, record.AddLv_ElementValue.size());
        default:
            return true;
    }
}

void HandOver(int slot, int ware, int element) {
    InGameDataManager& record = InGameDataManager::Required();
    switch (slot) {
        case kHealSlot:
            PlayerBase::Instance->LifeHealing(static_cast<float>(ware), true, false);
            return;
        case kShieldSlot:
            PlayerBase::Instance->ShieldAdd(1, true, true);
            return;
        case kCrystalSlot:
            record.ElementCrystal[static_cast<size_t>(element)] += ware;
            return;
        case kGaugeSlot:
            ++record.AddLv_ElementValue[static_cast<size_t>(element)];
            return;
        default:
            break;
    }
    if (slot < kFirstChipSlot) {
        GrantCharm(ware);
    } else {
        GrantChip(ware);
    }
}

// Counted once from the shields held, so a charm that empties the shields cannot keep the loop going.
void ShieldRefill() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine || !PlayerBase::HeldByHeroine(ShopWindow::kShieldRefillCharm)) {
        return;
    }
    const int missing = heroine->GetMaxShield() - InGameDataManager::Required().ShieldCount;
    for (int shield = 0; shield < missing; ++shield) {
        heroine->ShieldAdd(1, false, false);
    }
}

}  // namespace

void ShopWindow::BuyComfirm() {
    AccessObject* shop = TargetAccessObj.get();
    const int slot = LastSelectedListID;
    if (!shop || shop_stock::IsSold(*shop, slot) || !CanHandOver(slot, shop->Element)) {
        engine::Log::Warning("ShopWindow: slot " + IntegerText(slot) + " cannot be sold");
        FillButton::PushEnabled = true;
        return;
    }
    InGameDataManager& record = InGameDataManager::Required();
    const int price = shop_stock::Price(*shop, slot);
    if (record.Scrap_Cursed < price) {
        ShortOfScrap();
        FillButton::PushEnabled = true;
        return;
    }
    record.Scrap_Cursed -= price;
    ScrapCountReload();
    const int ware = shop_stock::Ware(*shop, slot);
    HandOver(slot, ware, shop->Element);
    ShieldRefill();
    const Gain gain = GainOf(slot, ware, shop->Element);
    PopUp(access_window::InterfaceText(kBoughtText) + ":" + gain.name, gain.icon);
    shop->isSoldOut_List[static_cast<size_t>(slot)] = true;
    SoldOutReload();
    ScrapCountReload();
    CheckWindowClose();
    if (shop_stock::IsAllSold(*shop)) {
        SetShown(RerollButton, false);
        AchieveManager::Achieve_Get(kSoldOutAchievement);
    }
    if (BattleUI* hud = BattleUI::Instance.get()) {
        hud->MoneyReload();
    }
    FillButton::PushEnabled = true;
}

}  // namespace game
