// An unseen bomb that blasts after its delay.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class InvisibleDelayBomb : public engine::Behaviour {
public:
    void ParamSet(engine::GameObject* SetRootEnemy, int SetElement, int SetAttack, float SetDelay, float SetBombSize, bool SetIsSE);
};

}  // namespace game
