// A timed ring tethered to the heroine that fires a double ring of enemy bullets when its time runs out.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class InCircleGimick : public engine::Behaviour {};

}  // namespace game
