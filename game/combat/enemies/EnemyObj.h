// The link from an enemy's collider object to the enemy core it belongs to, so that a bullet touching
// any collider of a many-part body reaches the one core.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyBase;

class EnemyObj : public engine::Behaviour {
public:
    engine::Ref<EnemyBase> enemybase;
};

}  // namespace game
