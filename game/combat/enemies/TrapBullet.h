// A spinning trap that grows to its size, stays armed for a while and is used up by the heroine's first touch.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class TrapBullet : public engine::Behaviour {
public:
    void ParamSet(engine::GameObject* SetRootEnemy, int SetElement, int SetAttack, float SetSize, float SetActiveTime);
};

}  // namespace game
