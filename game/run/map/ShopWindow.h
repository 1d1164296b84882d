// The shop of a room: eight wares for cursed scrap and a reroll.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class AccessObject;

class ShopWindow : public engine::Behaviour {
public:
    static constexpr int ShopItemCount = 8;
    void WindowOpen(AccessObject* SetAccessObject);
};

}  // namespace game
