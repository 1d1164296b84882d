/*
 * Answers, for an entry's type and id, what it looks like, how rare it is and what taking it
 * gives, so that the list row, the detail window and the take agree. For charms and chips the id
 * picks from the catalogues; for scrap it is an amount, which only the name and the grant use.
 * DetailOf builds on EntryIcon and EntryRarity, and TakenLine on EntryName. A new type needs a
 * case in each switch and a place in IsKnownType.
 */
#include "game/run/map/DropListEntry.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/TextNumbers.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/CatalogueProbe.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/TextCalc.h"

namespace game::drop_list {
namespace {

using access_window::InterfaceText;

constexpr int kScrapTokenSprite = 0;
constexpr int kScrapDetailText = 59;
constexpr int kTakenText = 29;
constexpr int kChipTitleColumn = 0;
constexpr size_t kCharmFrameColor = 2;
constexpr size_t kChipFrameColor = 3;
constexpr engine::Color kScrapFrameColor{1.0f, 1.0f, 1.0f, 1.0f};

// The chip's description reads its shot stats from the catalogue copy of the chip.
std::string ChipDescription(int chipID) {
    CatalogueProbe chip(ItemResourceStorage::Required().ObjList_ZorizaTip, chipID);
    // The text function takes both parts by reference, so a chip lacking either gets an empty
    // description instead of a null dereference.
    const GunsStatus* status = chip.Get<GunsStatus>();
    const GreenGun* green = chip.Get<GreenGun>();
    return status && green ? TextCalc::GetZorizaChipText(chipID, *status, *green) : std::string();
}

// The member pointer picks which HUD part to refresh; without a battle HUD the refresh is skipped
// and the grant still stands.
void ReloadHud(void (BattleUI::*reload)()) {
    if (BattleUI* hud = BattleUI::Instance.get()) {
        (hud->*reload)();
    }
}

}  // namespace

// DropListButton asks this before writing a row, since EntryIcon and EntryName return empty
// strings for other types and would blank it.
bool IsKnownType(int itemType) {
    return itemType == kCharmEntry || itemType == kChipEntry || itemType == kScrapEntry;
}

std::string EntryIcon(int itemType, int itemID) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    switch (itemType) {
        case kCharmEntry:
            return ItemResourceStorage::SpriteAt(catalogue.SelkaCharm, itemID);
        case kChipEntry:
            return ItemResourceStorage::SpriteAt(catalogue.ZorizaTip, itemID);
        case kScrapEntry:
            return ItemResourceStorage::SpriteAt(catalogue.TokenSprite, kScrapTokenSprite);
        default:
            return "";
    }
}

std::string EntryName(int itemType, int itemID) {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    switch (itemType) {
        case kCharmEntry:
            return texts.GetCharmText(itemID, true);
        case kChipEntry:
            return texts.GetChipText(itemID, kChipTitleColumn);
        case kScrapEntry:
            // An entry of 30 scrap reads as the scrap text, a space and "30"; TakenLine puts the
            // taken text and a colon before that.
            return InterfaceText(kCursedScrapText) + " " + IntegerText(itemID);
        default:
            return "";
    }
}

int EntryRarity(int itemType, int itemID) {
    switch (itemType) {
        case kCharmEntry:
            return SelkaItemStatus::RarityCheck(itemID);
        case kChipEntry:
            return ZorizaItemStatus::RarityCheck(itemID);
        // Scrap and unknown types both end here, so rarity 0 does not tell them apart.
        default:
            return 0;
    }
}

std::optional<EntryDetail> DetailOf(int itemType, int itemID) {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    std::string icon = EntryIcon(itemType, itemID);
    const int rarity = EntryRarity(itemType, itemID);
    switch (itemType) {
        case kCharmEntry:
            return EntryDetail{std::move(icon), ColorStorage::ItemImageColor[kCharmFrameColor],
                               texts.GetCharmText(itemID, true), texts.GetCharmText(itemID, false), rarity};
        case kChipEntry:
            // The description is worked out from the chip's stats, where a charm's is read as a
            // text.
            return EntryDetail{std::move(icon), ColorStorage::ItemImageColor[kChipFrameColor],
                               texts.GetChipText(itemID, kChipTitleColumn), ChipDescription(itemID), rarity};
        case kScrapEntry:
            // The amount is left out of both texts, so the detail of 10 scrap and of 50 reads the
            // same.
            return EntryDetail{std::move(icon), kScrapFrameColor, InterfaceText(kCursedScrapText),
                               InterfaceText(kScrapDetailText), rarity};
        default:
            return std::nullopt;
    }
}

std::string TakenLine(int itemType, int itemID) {
    return InterfaceText(kTakenText) + ":" + EntryName(itemType, itemID);
}

bool Grant(int itemType, int itemID) {
    switch (itemType) {
        case kCharmEntry:
            GrantCharm(itemID);
            return true;
        case kChipEntry:
            GrantChip(itemID);
            return true;
        case kScrapEntry:
            MainManager::Scrap_Cursed_Add(itemID);
            // Redrawn after the amount is added, so that the HUD reads the new total.
            ReloadHud(&BattleUI::MoneyReload);
            return true;
        default:
            engine::Log::Warning("DropListEntry: no entry type " + IntegerText(itemType) + " to grant");
            return false;
    }
}

}  // namespace game::drop_list
