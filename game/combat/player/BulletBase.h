// A player bullet as the hit code sees it. For now it carries only the critical factor it copies from
// its gun when fired; the rest of the bullet comes with the guns.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class BulletBase : public engine::Behaviour {
public:
    float CriticalDamage = 1.5f;
};

}  // namespace game
