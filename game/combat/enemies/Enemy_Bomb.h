// The kind component of an ordinary enemy that places delayed circle explosions: it answers the core's "Enemy_Attack" and "Enemy_AttackReset" messages.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Enemy_Bomb : public engine::Behaviour {};

}  // namespace game
