// One entry of the charm and chip box window: a charm, a chip or an amount of cursed scrap, at its
// position in the box's lists. A tap shows it in the shared item detail window as something to take;
// the box window takes the entry its hub holds as the last tapped.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DropListButton : public engine::Behaviour {
public:
    static constexpr float kDetailIconSize = 64.0f;

    // Wired by the entry's template.
    engine::Ref<engine::Image> ItemIconImage;
    engine::Ref<engine::Text> ItemNameText;
    engine::Ref<engine::Image> RarityFrame;

    int ItemTypeID = 0;
    // The id of a charm or chip, or the amount of cursed scrap.
    int ItemID = 0;
    int ButtonID = 0;
    SELKA_FIELDS(ItemTypeID, ItemID, ButtonID)

    void ParamSet(int SetItemTypeID, int SetItemID, int SetButtonID);
    void ButtonPush();

private:
    void ShowRarity();
};

}  // namespace game
