// A small preview of one reward pair (item code and value): icon, category and rarity frames and the
// amount; pushing it opens the detail of what it shows. It changes nothing in the run.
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
    static constexpr float kGunIconSize = 192.0f;
    static constexpr float kDetailIconSize = 64.0f;

    int ItemTypeID = 0;
    int ItemID = 0;
    engine::Ref<engine::Image> CategoryFrame;
    engine::Ref<engine::Image> RarityFrame;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::RectTransform> IconRect;
    engine::Ref<engine::Text> CountText;
    engine::Ref<GunsStatus> gunstatus;  // the gun a gun preview shows in detail, set by the owner
    SELKA_FIELDS(ItemTypeID, ItemID)

    // A code the preview does not know keeps the template's icon and shows no amount.
    void ParamSet(int SetItemType, int SetItemID);
    // Opens nothing for a code without a detail, nor for a gun preview without its gun.
    void ButtonPush();

private:
    void ShowIcon(int code, int value);
    void ShowRarity(int code, int value);
    void OpenGunDetail();
};

}  // namespace game
