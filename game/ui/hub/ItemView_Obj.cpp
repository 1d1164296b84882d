/*
 * Fills one list row from an item's kind and id: the kind chooses the sprite list and the text
 * source, the id the entry in both.
 */
#include "game/ui/hub/ItemView_Obj.h"

#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"

namespace game {
namespace {

constexpr int kChipDescriptionColumn = 1;

}  // namespace

void ItemView_Obj::ParamSet(ItemType SetType, int SetID) {
    itemtype = SetType;
    ItemID = SetID;
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    const bool chip = itemtype == ItemType::ZorizaChip;
    // Both parts are overwritten on each fill, so a pooled row shows nothing of its former item.
    if (image) {
        image->sprite =
            ItemResourceStorage::SpriteAt(chip ? catalogue.ZorizaTip : catalogue.SelkaCharm, ItemID);
    }
    if (text) {
        text->SetText(chip ? texts.GetChipText(ItemID, kChipDescriptionColumn)
                           : texts.GetCharmText(ItemID, false));
    }
}

}  // namespace game
