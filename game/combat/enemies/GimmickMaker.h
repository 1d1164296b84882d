// A collectable marker of a boss fight: the heroine's touch removes it, and at the boss's call every remaining marker flies to a point. It does no damage.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GimmickMaker : public engine::Behaviour {};

}  // namespace game
