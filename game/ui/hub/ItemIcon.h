// One icon of the pause window's charm or chip list: a picture of the item that opens the item detail
// window when tapped. Which kind it shows is set in the template of its list.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class ItemIcon : public engine::Behaviour {
public:
    enum class ItemType { SelkaCharm = 0, ZorizaChip = 1 };

    static constexpr float kDetailIconSize = 64.0f;

    ItemType itemtype = ItemType::SelkaCharm;
    int ItemID = 0;
    engine::Ref<engine::Image> image;
    SELKA_FIELDS(itemtype, ItemID)

    void ParamSet(int SetItemID);
    void onTap();
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::ItemIcon::ItemType> {
    static constexpr int value = 2;
};
