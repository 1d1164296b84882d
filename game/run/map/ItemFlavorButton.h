// A small preview of one reward pair (item code and value): icon, category and rarity frames and the
// amount; pushing it opens the detail of what it shows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class GunsStatus;

class ItemFlavorButton : public engine::Behaviour {
public:
    int ItemTypeID = 0;
    int ItemID = 0;
    engine::Ref<engine::Image> CategoryFrame;
    engine::Ref<engine::Image> RarityFrame;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::RectTransform> IconRect;
    engine::Ref<engine::Text> CountText;
    engine::Ref<GunsStatus> gunstatus;  // the gun a gun preview shows in detail
    SELKA_FIELDS(ItemTypeID, ItemID)

    void ParamSet(int SetItemType, int SetItemID);
    void ButtonPush();
};

}  // namespace game
