// A missile that flies straight for a while and then homes on the heroine, exploding on contact, on a
// wall or when shot down.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

class EnemyHomingMissile : public engine::Behaviour {
public:
    // Homing missiles active now, counting those still lingering after their explosion.
    static inline int ActiveCount = 0;

    int Life = 3;
    float HomingWaitTime = 0.0f;  // seconds of straight flight left

    SELKA_FIELDS(Life)

    void ParamSet(engine::GameObject* SetShotEnemy, int SetAttack, int SetElement, float SetBulletSpeed,
                  float SetBulletSpeed_Add, float SetHomingWaitTime, float SetHomingPower,
                  float SetHomingPowerAdd, float SetExplosionSize, int SetLife, float SetSize);
    // One accepted hit from the heroine's bullets.
    void OnDamage();
};

}  // namespace game
