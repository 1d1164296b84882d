#include "game/run/map/ItemFlavorButton.h"

namespace game {

void ItemFlavorButton::ParamSet(int SetItemType, int SetItemID) {
    ItemTypeID = SetItemType;
    ItemID = SetItemID;
}

void ItemFlavorButton::ButtonPush() {}

}  // namespace game
