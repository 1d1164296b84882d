// The full-charge indicator of the heroine's red charge gun.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ChargeEffect : public engine::Behaviour {};

}  // namespace game
