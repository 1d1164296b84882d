/*
 * Turns a slot number, its ware and an element into the pictures and texts of the shop: the slot's
 * look, the lines of the confirmation pane, and the picture and line of a gain. LookOf, PaneOf and
 * GainOf share one split: charm and chip slots are handled first, then a switch covers heal,
 * shield and crystal, and any other slot number falls to the gauge. The ware is an item ID for
 * charms and chips, an amount for heal and crystal, and unused for shield and gauge. Nothing is
 * stored between calls.
 */
#include "game/run/map/ShopWare.h"

#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/TextNumbers.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/ui/hub/CatalogueProbe.h"
#include "game/ui/hub/TextCalc.h"

namespace game::shop_ware {
namespace {

using access_window::InterfaceText;

constexpr int kCharmKindText = 70;
constexpr int kChipKindText = 71;
constexpr int kGoodsKindText = 72;
constexpr int kHealNameText = 73;
constexpr int kHealText = 74;
constexpr int kShieldNameText = 75;
constexpr int kShieldText = 76;
constexpr int kCrystalKindText = 77;
constexpr int kFirstCrystalNameText = 57;  // element 0; element 1 follows it
constexpr int kFirstCrystalText = 78;
constexpr int kGaugeNameText = 80;
constexpr int kGaugeText = 81;

constexpr int kHealIcon = 0;
// The shield has two pictures: this one goes with its gain, kShieldIcon with its slot in the shop.
constexpr int kShieldGainIcon = 1;
constexpr int kFirstCrystalIcon = 2;  // element 0; element 1 follows it
constexpr int kShieldIcon = 10;
// Stepped by element like the crystal icons, giving 13 or 14, although the gauge's texts are the
// same for both elements.
constexpr int kFirstGaugeIcon = 13;

constexpr int kChipNameColumn = 0;

// A negative slot is neither a charm nor a chip, so it ends in the default branch of the switches.
bool IsCharmOrChip(int slot) {
    return slot >= 0 && slot < kHealSlot;
}

// Meant for slots that have passed IsCharmOrChip; by itself it would also answer true for a
// negative slot.
bool IsCharm(int slot) {
    return slot < kFirstChipSlot;
}

// Anything but element 1 reads as element 0, so a stray element still shows a ware of the shop.
int ElementStep(int element) {
    return element == 1 ? 1 : 0;
}

std::string Icon(int index) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, index);
}

std::string Amount(int ware) {
    // Starts with a space because it is appended to a name; LookOf writes its count without one.
    return " x" + IntegerText(ware);
}

std::string ItemSprite(int slot, int ware) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    return ItemResourceStorage::SpriteAt(IsCharm(slot) ? catalogue.SelkaCharm : catalogue.ZorizaTip, ware);
}

std::string ItemTitle(int slot, int ware) {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    return IsCharm(slot) ? texts.GetCharmText(ware, true) : texts.GetChipText(ware, kChipNameColumn);
}

// The chip's stats are read from its catalogue template, not from a chip the companion carries.
std::string ChipDescription(int ware) {
    const CatalogueProbe chip(ItemResourceStorage::Required().ObjList_ZorizaTip, ware);
    const GunsStatus* status = chip.Get<GunsStatus>();
    const GreenGun* green = chip.Get<GreenGun>();
    // The text needs both parts, so if either is not found the description is empty.
    return status && green ? TextCalc::GetZorizaChipText(ware, *status, *green) : std::string();
}

std::string CrystalName(int element) {
    return InterfaceText(kFirstCrystalNameText + ElementStep(element));
}

}  // namespace

SlotLook LookOf(int slot, int ware, int element) {
    // Only charms and chips have a rarity, looked up by their ID. Among the goods, heal and
    // crystal show a count, so a ware of 3 reads "x3".
    if (IsCharmOrChip(slot)) {
        return {ItemSprite(slot, ware),
                IsCharm(slot) ? SelkaItemStatus::RarityCheck(ware) : ZorizaItemStatus::RarityCheck(ware), ""};
    }
    switch (slot) {
        case kHealSlot:
            return {Icon(kHealIcon), std::nullopt, "x" + IntegerText(ware)};
        case kShieldSlot:
            return {Icon(kShieldIcon), std::nullopt, ""};
        case kCrystalSlot:
            // Element 1 gives icon 2 + 1 = 3, while element 0 and a stray element such as 5 give
            // icon 2.
            return {Icon(kFirstCrystalIcon + ElementStep(element)), std::nullopt, "x" + IntegerText(ware)};
        default:
            return {Icon(kFirstGaugeIcon + ElementStep(element)), std::nullopt, ""};
    }
}

PaneLines PaneOf(int slot, int ware, int element) {
    if (IsCharmOrChip(slot)) {
        // The flag of GetCharmText selects the part: ItemTitle passes true for the name, and false
        // here gives the description.
        return IsCharm(slot)
                   ? PaneLines{InterfaceText(kCharmKindText), ItemTitle(slot, ware),
                               ExcelSheetManager::Required().GetCharmText(ware, false)}
                   : PaneLines{InterfaceText(kChipKindText), ItemTitle(slot, ware), ChipDescription(ware)};
    }
    switch (slot) {
        case kHealSlot:
            return {InterfaceText(kGoodsKindText), InterfaceText(kHealNameText) + Amount(ware),
                    InterfaceText(kHealText)};
        case kShieldSlot:
            return {InterfaceText(kGoodsKindText), InterfaceText(kShieldNameText),
                    InterfaceText(kShieldText)};
        case kCrystalSlot:
            // Only element 0's name line carries the amount.
            return {InterfaceText(kCrystalKindText),
                    ElementStep(element) == 0 ? CrystalName(element) + Amount(ware) : CrystalName(element),
                    InterfaceText(kFirstCrystalText + ElementStep(element))};
        default:
            return {InterfaceText(kGoodsKindText), InterfaceText(kGaugeNameText),
                    ExcelSheetManager::Required().LanguageTextSearch(kGaugeText, true)};
    }
}

Gain GainOf(int slot, int ware, int element) {
    // Picture and title come from the same helpers as the slot and the pane, so the gain matches
    // what the player chose.
    if (IsCharmOrChip(slot)) {
        return {ItemSprite(slot, ware), ItemTitle(slot, ware)};
    }
    switch (slot) {
        case kHealSlot:
            return {Icon(kHealIcon), InterfaceText(kHealNameText) + Amount(ware)};
        case kShieldSlot:
            return {Icon(kShieldGainIcon), InterfaceText(kShieldNameText)};
        case kCrystalSlot:
            // Unlike in PaneOf, the amount follows the crystal's name for both elements: a ware of
            // 5 adds " x5".
            return {Icon(kFirstCrystalIcon + ElementStep(element)), CrystalName(element) + Amount(ware)};
        default:
            return {Icon(kFirstGaugeIcon + ElementStep(element)), InterfaceText(kGaugeNameText)};
    }
}

}  // namespace game::shop_ware
