// The picture of a trash box's gun offer: it holds the rolled gun, and a tap shows that gun's details
// as the catalogue makes it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace game {

class ScrapObjWindowButton : public engine::Behaviour {
public:
    int ItemTypeID = 0;  // 0 red gun, 1 blue gun
    int ItemID = 0;
    SELKA_FIELDS(ItemTypeID, ItemID)

    void ButtonPush();

    // The catalogue's gun templates of element 0 (red) or 1 (blue); null for any other.
    static const std::vector<engine::Template>* GunTemplates(int element);
};

}  // namespace game
