// A missile that flies straight for a while and then homes on the heroine. Its flight comes later;
// for now it keeps the hits its light target hands it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace game {

class EnemyHomingMissile : public engine::Behaviour {
public:
    int Life = 3;
    float HomingWaitTime = 0.0f;  // seconds of straight flight left

    SELKA_FIELDS(Life)

    // One accepted hit from the heroine's bullets.
    void OnDamage();
};

}  // namespace game
