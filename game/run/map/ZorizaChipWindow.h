// The companion's chip list, opened by activation.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class AccessObject;

class ZorizaChipWindow : public engine::Behaviour {
public:
    void WindowClose();
};

}  // namespace game
