// The link from an enemy's collider object to the enemy core it belongs to, so that a bullet touching
// any collider of a many-part body reaches the one core.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class BulletBase;
class EnemyBase;
class GunsStatus;

// Final, so that every player hit finds the link among a target's components by exact type.
class EnemyObj final : public engine::Behaviour {
public:
    engine::Ref<EnemyBase> enemybase;

protected:
    // A template cannot hold a reference, so an unset link takes the nearest core above the collider.
    void Awake() override;
};

// A player hit on an object tagged "Enemy": the intake of the core its link names, or, without a
// link, one counted hit of its light target; an object with neither takes nothing.
void DamageEnemyObject(engine::GameObject& target, GunsStatus& status, BulletBase& bulletbase, int Damage,
                       engine::Vector2 HitPos, bool isCritical);

}  // namespace game
