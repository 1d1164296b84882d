// The run's area map. The hub so far needs only to know whether the map is showing, since a pause
// closed over the map leaves time and control to it.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class MapWindow : public engine::Behaviour {};

}  // namespace game
