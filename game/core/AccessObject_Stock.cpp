// The stock of the gun box, the charm and chip boxes and the shop. Every draw goes through the run's
// seeded streams in a fixed order, so a seeded run offers the same stock box by box.
#include "game/core/AccessObject.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/run/map/ShopWindow.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {
namespace {

// The common skill-tree node whose level adds rerolls and free rerolls.
constexpr size_t kRerollNode = 6;

constexpr int kBoxOfferCount = 3;
// The one offer of a Zezodi box.
constexpr int kZezodiCharm = 161;
// A box with nothing left to draw pays out cursed scrap instead, typed apart from charms and chips.
constexpr int kCursedScrapOffer = 2;
constexpr int kScrapMin = 15;
constexpr int kScrapEnd = 30;

constexpr size_t kShopSlotCount = ShopWindow::ShopItemCount;
constexpr int kShopElementCount = 2;
// A ware's price is its slot's base times the ware's factor: rarity + 1 for charms and chips, the
// amount for heals and crystals, 1 for the rest.
constexpr std::array<int, kShopSlotCount> kShopBasePrice = {100, 100, 75, 75, 1, 20, 2, 100};
constexpr int kHealMin = 30;
constexpr int kHealEnd = 50;
constexpr int kCrystalMin = 20;
constexpr int kCrystalEnd = 40;
constexpr size_t kShopDiscountNode = 2;
constexpr int kDiscountCharm = 92;
constexpr size_t kDiscountCharmMod = 114;
// Areas of this element put the ware on sale at a far deeper cut.
constexpr int kDeepSaleElement = 13;
constexpr int kDeepSalePercent = 80;
constexpr int kSalePercent = 30;

struct ShopWare {
    int ware = 0;
    int priceFactor = 1;
    bool isDrawFailed = false;
};

// A drawn charm or chip joins its own exclusion list, so the shop never offers it twice; a failed
// draw is priced as rarity 0.
ShopWare DrawnWare(int type, int rarityBonus, std::vector<int>& excluded) {
    const int id = ItemManager::Required().GetItemID(type, rarityBonus, excluded, 0);
    if (id == ItemManager::kNoItem) {
        return {0, 1, true};
    }
    excluded.push_back(id);
    const int rarity =
        type == ItemManager::kCharm ? SelkaItemStatus::RarityCheck(id) : ZorizaItemStatus::RarityCheck(id);
    return {id, rarity + 1, false};
}

ShopWare RolledAmount(int min, int end) {
    const int amount = ItemManager::Required().GetItemRand(min, end);
    return {amount, amount, false};
}

ShopWare StockSlot(size_t slot, int rarityBonus, std::vector<int>& charms, std::vector<int>& chips) {
    switch (slot) {
        case 0:
        case 1:
            return DrawnWare(ItemManager::kCharm, rarityBonus, charms);
        case 2:
        case 3:
            return DrawnWare(ItemManager::kChip, rarityBonus, chips);
        case 4:
            return RolledAmount(kHealMin, kHealEnd);
        case 6:
            return RolledAmount(kCrystalMin, kCrystalEnd);
        default:
            return {};
    }
}

float ShopDiscountPercent() {
    const int level = SkillTreeStatus::Required().CommonSkillTree[kShopDiscountNode];
    float percent = static_cast<float>(SkillTreeStatus::CoSkill_ShopDiscount * level);
    if (PlayerBase::HeldByHeroine(kDiscountCharm)) {
        percent += SelkaItemStatus::SelkaMods[kDiscountCharmMod];
    }
    return percent;
}

// Worked from the whole percent in double, so that a whole result such as 57% of 100 is never
// floored one unit short by a binary fraction.
int Discounted(int price, float percent) {
    return static_cast<int>(std::floor((100.0 - static_cast<double>(percent)) * price / 100.0));
}

int SalePercent() {
    const std::vector<int>& elements = InGameDataManager::Required().AreaElement_List;
    return !elements.empty() && elements.front() == kDeepSaleElement ? kDeepSalePercent : kSalePercent;
}

}  // namespace

int AccessObject::GetRerollMaxCount() const {
    return SkillTreeStatus::Required().CommonSkillTree[kRerollNode] + MainManager::RerollBaseCount;
}

int AccessObject::GetFreeRerollMaxCount() const {
    const int level = SkillTreeStatus::Required().CommonSkillTree[kRerollNode];
    if (level < 0 || static_cast<size_t>(level) >= SkillTreeStatus::CoSkill_FreeRerollCount.size()) {
        engine::Log::Warning("AccessObject: no free rerolls for level " + std::to_string(level));
        return 0;
    }
    return SkillTreeStatus::CoSkill_FreeRerollCount[static_cast<size_t>(level)];
}

void AccessObject::SetUp_GunBox(bool isElementChange) {
    if (isElementChange) {
        isAccessEnabled = true;
        InGameDataManager& record = InGameDataManager::Required();
        Element = record.NextWeaponElement;
        record.NextWeaponElement = record.NextWeaponElement == 0 ? 1 : 0;
    }
    for (const engine::Ref<engine::GameObject>& stored : StorageList) {
        if (stored) {
            engine::Destroy(stored.get());
        }
    }
    StorageList.clear();
    GunBoxTint();
    engine::GameObject* gun =
        ItemManager::Required().GetRandomGun(Element, RarityBonus(), 0, ItemManager::kNoFixedGun);
    if (!gun) {
        return;
    }
    if (const GunsStatus* status = gun->GetComponent<GunsStatus>()) {
        ItemID = status->GunID;
    }
    gun->transform().SetParent(StorageRoot ? &StorageRoot->transform() : nullptr, false);
    StorageList.push_back(gun);
    GunImage_Reload();
}

void AccessObject::GunBoxTint() {
    if (AddObject.empty() || !AddObject[0] || Element < 0 ||
        static_cast<size_t>(Element) >= ColorStorage::ElementTrail_StartColor.size()) {
        return;
    }
    if (auto* tint = AddObject[0]->GetComponent<engine::SpriteRenderer>()) {
        tint->color = ColorStorage::ElementTrail_StartColor[static_cast<size_t>(Element)];
    }
}

void AccessObject::StorageReload_Gun() {
    StorageList.clear();
    if (!StorageRoot) {
        return;
    }
    for (engine::GameObject* child : StorageRoot->children()) {
        if (!child->isDestroyed()) {
            StorageList.push_back(child);
        }
    }
    if (StorageList.empty()) {
        engine::Log::Warning("AccessObject: the gun box holds no gun");
        return;
    }
    if (const GunsStatus* status = StorageList.front()->GetComponent<GunsStatus>()) {
        ItemID = status->GunID;
    }
    GunImage_Reload();
}

void AccessObject::GunImage_Reload() {
    if (!ItemSprite || (Element != 0 && Element != 1)) {
        return;
    }
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    const std::vector<std::string>& sprites =
        Element == 0 ? catalogue.GunSprite_Red_Image : catalogue.GunSprite_Blue_Image;
    if (ItemID >= 0 && static_cast<size_t>(ItemID) < sprites.size()) {
        ItemSprite->sprite = sprites[static_cast<size_t>(ItemID)];
    }
}

int AccessObject::RarityBonus() const {
    return EventID.empty() ? 0 : EventID[0];
}

void AccessObject::SetUp_CharmBox() {
    ItemID_List.clear();
    ItemTypeID_List.clear();
    isAccessEnabled = true;
    if (forcesettingitem == ForceSettingItem::Zezodi) {
        ItemTypeID_List.push_back(ItemManager::kCharm);
        ItemID_List.push_back(kZezodiCharm);
        return;
    }
    ItemManager& rolls = ItemManager::Required();
    for (int offer = 0; offer < kBoxOfferCount; ++offer) {
        // Scrap amounts stay in the exclusion list too: the list is every number the box offers.
        const int id = rolls.GetItemID(Element, RarityBonus(), ItemID_List, 0);
        if (id == ItemManager::kNoItem) {
            ItemTypeID_List.push_back(kCursedScrapOffer);
            ItemID_List.push_back(rolls.GetItemRand(kScrapMin, kScrapEnd));
        } else {
            ItemTypeID_List.push_back(Element);
            ItemID_List.push_back(id);
        }
    }
}

void AccessObject::SetUp_Shop(bool isReroll) {
    ItemManager& rolls = ItemManager::Required();
    if (!isReroll) {
        isAccessEnabled = true;
    }
    Element = rolls.GetItemRand(0, kShopElementCount);
    ItemID_List.clear();
    ItemTypeID_List.clear();
    ItemCost_List.clear();
    // A reroll keeps the sale slot and every sold-out flag: a ware already bought stays sold out.
    if (!isReroll) {
        isSoldOut_List.clear();
        SellListID = rolls.GetItemRand(0, static_cast<int>(kShopSlotCount));
    }
    isSoldOut_List.resize(kShopSlotCount, false);
    StockShopSlots();
    if (SellListID >= 0 && static_cast<size_t>(SellListID) < ItemCost_List.size()) {
        int& price = ItemCost_List[static_cast<size_t>(SellListID)];
        price -= price * SalePercent() / 100;
    }
}

void AccessObject::StockShopSlots() {
    std::vector<int> charms;
    std::vector<int> chips;
    const float discount = ShopDiscountPercent();
    for (size_t slot = 0; slot < kShopSlotCount; ++slot) {
        const ShopWare ware = StockSlot(slot, RarityBonus(), charms, chips);
        ItemTypeID_List.push_back(static_cast<int>(slot));
        ItemID_List.push_back(ware.ware);
        ItemCost_List.push_back(Discounted(kShopBasePrice[slot] * ware.priceFactor, discount));
        if (ware.isDrawFailed) {
            isSoldOut_List[slot] = true;
        }
    }
}

}  // namespace game
