// Switches off the tile-map collider of its object whenever it is enabled, leaving a map that is only
// drawn.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class NavColElaser : public engine::Behaviour {
protected:
    void OnEnable() override;
};

}  // namespace game
