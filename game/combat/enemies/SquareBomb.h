// A square that counts down, is dangerous for a while and sets the next square of its row.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class SquareBomb : public engine::Behaviour {
public:
    void ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, int SetElement, float SetWaitTime, float SetActiveTime);
};

}  // namespace game
