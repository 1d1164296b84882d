// One row of the list view: an item's picture beside its description.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ItemView_Obj : public engine::Behaviour {
public:
    enum class ItemType { SelkaCharm = 0, ZorizaChip = 1 };

    ItemType itemtype = ItemType::SelkaCharm;
    int ItemID = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    SELKA_FIELDS(itemtype, ItemID)

    void ParamSet(ItemType SetType, int SetID);
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::ItemView_Obj::ItemType> {
    static constexpr int value = 2;
};
