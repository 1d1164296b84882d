// One entry of the companion's chip list: the chip's picture, name and rarity frame, its details on a
// tap of the icon, and, in delete mode, a toggle that marks the entry for removal.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/ItemIcon.h"

namespace game {

class ZorizaChipWindowButton : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> RarityFrame;
    engine::Ref<engine::Button> IconButton;
    engine::Ref<engine::GameObject> DeleteButton;
    engine::Ref<engine::GameObject> DeleteCheckIcon;
    // The icon shows the chip's picture and opens its details as every chip icon of the hub does.
    engine::Ref<ItemIcon> ChipIcon;

    bool isDelete = false;
    int ItemID = 0;
    SELKA_FIELDS(isDelete, ItemID)

    void ParamSet(int SetItemID);
    void ButtonPush();
    // Every switch of the mode clears the mark, so only marks set in the current delete mode count.
    void DeleteModeToggle(bool isDeleteMode);
    void DeleteTogglePush();

private:
    void ShowRarity();
};

}  // namespace game
