/*
 * Shows the picture of a charm or chip and, on a tap, gathers the item's sprite, frame colour,
 * title, text and rarity for the hub's item detail window. The two kinds differ in catalogue list,
 * text source, frame colour and rarity check, and itemtype chooses between them in both methods.
 * ParamSet stores the id that onTap reads later, so an icon tapped before it is filled asks for
 * whatever id its field holds.
 */
#include "game/ui/hub/ItemIcon.h"

#include <string>

#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/CatalogueProbe.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/TextCalc.h"

namespace game {
namespace {

constexpr int kButtonSoundPreset = 0;
constexpr size_t kCharmFrameColor = 2;
constexpr size_t kChipFrameColor = 3;
constexpr int kChipTitleColumn = 0;

// The parts of the detail window's call that depend on the item, so that onTap makes one call for
// both kinds.
struct Detail {
    std::string icon;
    engine::Color frame;
    std::string title;
    std::string text;
    int rarity;
};

// The chip's description reads its shot stats from the catalogue copy, not from the equipped chip.
Detail ChipDetail(int id) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    std::string title = texts.GetChipText(id, kChipTitleColumn);
    CatalogueProbe chip(catalogue.ObjList_ZorizaTip, id);
    const GunsStatus* status = chip.Get<GunsStatus>();
    const GreenGun* green = chip.Get<GreenGun>();
    // A catalogue chip lacking either component gets an empty description; its title, icon and
    // rarity are still filled.
    std::string text = status && green ? TextCalc::GetZorizaChipText(id, *status, *green) : std::string();
    return {ItemResourceStorage::SpriteAt(catalogue.ZorizaTip, id),
            ColorStorage::ItemImageColor[kChipFrameColor], std::move(title), std::move(text),
            ZorizaItemStatus::RarityCheck(id)};
}

// Title and description come from the same function: true asks for the title, false for the
// description.
Detail CharmDetail(int id) {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    std::string title = texts.GetCharmText(id, true);
    std::string text = texts.GetCharmText(id, false);
    return {ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().SelkaCharm, id),
            ColorStorage::ItemImageColor[kCharmFrameColor], std::move(title), std::move(text),
            SelkaItemStatus::RarityCheck(id)};
}

}  // namespace

void ItemIcon::ParamSet(int SetItemID) {
    // Stored before the image check, so an icon without an image still opens its own item on a
    // tap.
    ItemID = SetItemID;
    if (!image) {
        return;
    }
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    image->sprite = ItemResourceStorage::SpriteAt(
        itemtype == ItemType::ZorizaChip ? catalogue.ZorizaTip : catalogue.SelkaCharm, ItemID);
}

// The tips are emptied first: the text service adds the tips of this item as it expands its text.
void ItemIcon::onTap() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kButtonSoundPreset);
    }
    FlavorWindow::TipsList.clear();
    Detail detail = itemtype == ItemType::ZorizaChip ? ChipDetail(ItemID) : CharmDetail(ItemID);
    MainUI_Root::Required().FlavorWindow_Open(std::move(detail.icon), detail.frame, std::move(detail.title),
                                              std::move(detail.text), detail.rarity, false, kDetailIconSize,
                                              FlavorWindow::WindowMode::Basic);
}

}  // namespace game
