// A missile carried by a navigation agent around walls to the heroine, exploding on contact or when
// shot down.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace game {

class NavMissile : public engine::Behaviour {
public:
    // Navigation missiles in flight now.
    static inline int ActiveCount = 0;

    int Life = 1;

    SELKA_FIELDS(Life)

    void ParamSet(engine::GameObject* SetShotEnemy, engine::Vector3 SetPos, int SetAttack, int SetElement,
                  float SetBulletSpeed, float SetExplosionSize, int SetLife, float SetSize);
    // One accepted hit.
    void OnDamage();
};

}  // namespace game
