// Every group rolls all four offers whether or not they are shown, so the seeded streams advance the
// same whatever the skill levels.
#include "game/run/map/ScrapObjWindowGroup.h"

#include "game/run/map/AccessPointWindow.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TextNumbers.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/ScrapObjWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {
namespace {

constexpr size_t kCharmSlot = 2;
constexpr size_t kChipSlot = 3;
constexpr int kTakenText = 29;
constexpr int kGunNameColumn = 0;
constexpr int kChipNameColumn = 0;

// What sets one slot's roll apart. The sprite list is a pointer to member, so the table can be
// constexpr and the catalogue is looked up only when a slot is rolled.
struct SlotRoll {
    int itemType;  // of ItemManager's rolls
    int fallback;  // the offer when the draw finds nothing left
    std::vector<std::string> ItemResourceStorage::*sprites;
};
// Indexed by slot number, so the entries must stay in slot order: red gun, blue gun, charm, chip.
constexpr SlotRoll kSlotRolls[ScrapObjWindowGroup::kSlotCount] = {
    {ItemManager::kRedGun, 0, &ItemResourceStorage::GunSprite_Red_Image},
    {ItemManager::kBlueGun, 0, &ItemResourceStorage::GunSprite_Blue_Image},
    {ItemManager::kCharm, ScrapObjWindowGroup::kFallbackCharm, &ItemResourceStorage::SelkaCharm},
    {ItemManager::kChip, 0, &ItemResourceStorage::ZorizaTip},
};

// An index past the end and an unset Ref both come back as null, so callers need one check and a
// part that is not wired is simply skipped.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

int OfferCountLevel() {
    return SkillTreeStatus::Required().CommonSkillTree[ScrapObjWindowGroup::kOfferCountSkill];
}

// Catalogue gun `id` of `element` in the heroine's holder of that element, in place of what it held. A
// gun the catalogue lacks is refused, and she keeps the gun she has.
bool ReplaceGun(size_t element, int id) {
    PlayerBase* heroine = PlayerBase::Instance.get();
    engine::GameObject* holder =
        heroine && element < heroine->GunHolder.size() ? heroine->GunHolder[element].get() : nullptr;
    const std::vector<engine::Template>* guns = ScrapObjWindowButton::GunTemplates(static_cast<int>(element));
    if (!holder || !guns || id < 0 || static_cast<size_t>(id) >= guns->size()) {
        engine::Log::Warning("ScrapObjWindowGroup: no holder or gun template " + IntegerText(id) +
                             " for element " + IntegerText(static_cast<int>(element)) + "; her gun stays");
        return false;
    }
    // The old gun goes only after every reason to refuse has been ruled out, so a refused take
    // cannot leave the holder empty.
    engine::DestroyChildren(holder);
    engine::GameObject* gun = engine::Instantiate((*guns)[static_cast<size_t>(id)], holder);
    // The heroine's own reference has to move to the new gun as well, or it would still refer to
    // the one just destroyed.
    heroine->GunsStatus[element] = gun->GetComponent<GunsStatus>();
    return true;
}

// The line of a granted offer names it; its icon belongs to that line alone, empty for a gun, so that
// no icon slides onto the line above it.
struct TakenOffer {
    std::string name;
    std::string icon;
};

// Nothing when the offer is declined (a gun with the switch off) or refused.
std::optional<TakenOffer> TakeOffer(size_t slot, int id, bool isWeaponGet) {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    switch (slot) {
        case 0:
        case 1:
            // The switch is tested first, so a declined gun never reaches ReplaceGun and logs no
            // warning.
            if (!isWeaponGet || !ReplaceGun(slot, id)) {
                return std::nullopt;
            }
            return TakenOffer{texts.GetGunName(static_cast<int>(slot), id, kGunNameColumn, 0), {}};
        case kCharmSlot:
            GrantCharm(id);
            ReloadPauseItemIcons();
            return TakenOffer{texts.GetCharmText(id, true),
                              ItemResourceStorage::SpriteAt(catalogue.SelkaCharm, id)};
        case kChipSlot:
            GrantChip(id);
            ReloadPauseItemIcons();
            return TakenOffer{texts.GetChipText(id, kChipNameColumn),
                              ItemResourceStorage::SpriteAt(catalogue.ZorizaTip, id)};
        default:
            return std::nullopt;
    }
}

}  // namespace

void ScrapObjWindowGroup::OnEnable() {
    // Showing the group again applies the current skill level to the order already drawn, without
    // a new roll.
    ItemActiveCheck();
}

void ScrapObjWindowGroup::ItemGroupSet() {
    // Keep this order: both steps draw through ItemManager, so swapping them could change what a
    // seed yields.
    ShuffleOrder();
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        RollSlot(slot);
    }
    ItemActiveCheck();
}

void ScrapObjWindowGroup::ShuffleOrder() {
    ActivateOrderList.clear();
    // The shuffle draws without replacement. From 0, 1, 2, 3 a draw of 1 puts slot 1 first and
    // leaves 0, 2, 3; a draw of 2 then puts slot 3 second. The last slot left still costs a draw,
    // so the number of draws equals the number of buttons.
    std::vector<int> remaining;
    for (size_t slot = 0; slot < ButtonObj.size(); ++slot) {
        remaining.push_back(static_cast<int>(slot));
    }
    ItemManager& items = ItemManager::Required();
    while (!remaining.empty()) {
        const int last = static_cast<int>(remaining.size()) - 1;
        // The bound passed is one past the last index, and the clamp keeps the result a valid
        // index into the remaining slots.
        const int draw = std::clamp(items.GetItemRand(0, last + 1), 0, last);
        ActivateOrderList.push_back(remaining[static_cast<size_t>(draw)]);
        remaining.erase(remaining.begin() + draw);
    }
}

void ScrapObjWindowGroup::RollSlot(size_t slot) {
    // Gun rolls pass ID 0 as an exclusion, while kSlotRolls names the same ID as their fallback,
    // so it stands in when the draw returns kNoItem.
    static const std::vector<int> kGunExclusions{0};
    static const std::vector<int> kNoExclusions;
    const SlotRoll& rule = kSlotRolls[slot];
    int id = ItemManager::Required().GetItemID(rule.itemType, 0,
                                               slot < kGunSlots ? kGunExclusions : kNoExclusions, 0);
    if (id == ItemManager::kNoItem) {
        id = rule.fallback;
    }
    // Guns and icons live in separate lists that both start at zero: slots 0 and 1 index
    // ItemButton directly, and slots 2 and 3 become ItemIcon 0 and 1. The ID stored here is the
    // one OfferedID reads back when the group is taken.
    if (slot < kGunSlots) {
        if (ScrapObjWindowButton* gun = At(ItemButton, slot)) {
            gun->ItemID = id;
        }
    } else if (::game::ItemIcon* icon = At(ItemIcon, slot - kGunSlots)) {
        icon->ItemID = id;
    }
    if (engine::Image* picture = At(Image_ItemIcon, slot)) {
        picture->sprite = ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().*rule.sprites, id);
    }
    // The rarity lookup takes its kinds in slot order.
    ShowRarity(slot, ItemManager::GetItemRarity(static_cast<int>(slot), id));
}

void ScrapObjWindowGroup::ShowRarity(size_t slot, int rarity) const {
    engine::Image* frame = At(Image_RarityFrame, slot);
    if (!frame) {
        return;
    }
    access_window::ShowRarityFrame(*frame, rarity);
}

// Hides every slot, then shows the first level + 1 entries of the order. With the order 2, 0, 3, 1
// and level 1, the charm and the red gun appear. Before the first roll the order is empty, so
// nothing is shown.
void ScrapObjWindowGroup::ItemActiveCheck() {
    for (const engine::Ref<engine::GameObject>& slot : ButtonObj) {
        SetShown(slot, false);
    }
    const size_t shown =
        std::min(ActivateOrderList.size(), static_cast<size_t>(std::max(OfferCountLevel() + 1, 0)));
    for (size_t entry = 0; entry < shown; ++entry) {
        const int slot = ActivateOrderList[entry];
        if (slot >= 0 && static_cast<size_t>(slot) < ButtonObj.size()) {
            SetShown(ButtonObj[static_cast<size_t>(slot)], true);
        }
    }
}

void ScrapObjWindowGroup::WeaponGetToggle(bool isEnabled) {
    // Below this level a group shows only part of its order, so switching both gun slots on could
    // reveal an offer beyond its count. From this level on both guns belong to the shown offers.
    if (OfferCountLevel() < kWeaponSwitchLevel) {
        return;
    }
    for (size_t slot = 0; slot < kGunSlots && slot < ButtonObj.size(); ++slot) {
        SetShown(ButtonObj[slot], isEnabled);
    }
}

// Gives -1 when the slot's part is not wired, which TakeSlot logs and skips.
int ScrapObjWindowGroup::OfferedID(size_t slot) const {
    if (slot < kGunSlots) {
        const ScrapObjWindowButton* gun = At(ItemButton, slot);
        return gun ? gun->ItemID : -1;
    }
    const ::game::ItemIcon* icon = At(ItemIcon, slot - kGunSlots);
    return icon ? icon->ItemID : -1;
}

bool ScrapObjWindowGroup::IsSlotShown(size_t slot) const {
    const engine::GameObject* button = At(ButtonObj, slot);
    // The button's own active flag is the record of what is on offer; a take goes by it instead of
    // working out order and level again.
    return button && button->activeSelf();
}

// Only while the window is open: a take that had closed it already must not grant a second time.
void ScrapObjWindowGroup::GetButtonPush() {
    ScrapObjWindow* window = Window.get();
    if (!window || !window->isOpen) {
        return;
    }
    TakenList taken;
    // Offers are granted in slot order, not in the shuffled one, so guns come before the charm and
    // the chip in the pop-up.
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        if (IsSlotShown(slot)) {
            TakeSlot(slot, *window, taken);
        }
    }
    // The window closes before the pop-up opens, which also clears the way for the isOpen check
    // above to turn away another push.
    window->ItemGetClose();
    MainUI_Root::Required().MiniPopOpen_List(std::move(taken.lines), std::move(taken.icons), true, true);
}

void ScrapObjWindowGroup::TakeSlot(size_t slot, const ScrapObjWindow& window, TakenList& taken) const {
    const int id = OfferedID(slot);
    if (id < 0) {
        engine::Log::Warning("ScrapObjWindowGroup: slot " + IntegerText(static_cast<int>(slot)) +
                             " holds no offer");
        return;
    }
    if (std::optional<TakenOffer> offer = TakeOffer(slot, id, window.isWeaponGet)) {
        // Line and icon are added as a pair, so the same index in both lists means the same offer.
        taken.lines.push_back(access_window::InterfaceText(kTakenText) + ":" + offer->name);
        taken.icons.push_back(std::move(offer->icon));
    }
}

}  // namespace game
