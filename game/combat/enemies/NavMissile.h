// A missile carried by a navigation agent around walls to the heroine. Its flight comes later; for
// now it keeps the hits its light target hands it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace game {

class NavMissile : public engine::Behaviour {
public:
    int Life = 1;

    SELKA_FIELDS(Life)

    // One accepted hit.
    void OnDamage();
};

}  // namespace game
