// The charm and chip box window: the offers of the box that opened it, one button per offer, and its reroll.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class AccessObject;

class ItemGetWindow : public engine::Behaviour {
public:
    void ListReload(std::vector<int> SetItemType, std::vector<int> SetItemID, AccessObject* SetAccessObject);
    void GetButtonPush();
};

}  // namespace game
