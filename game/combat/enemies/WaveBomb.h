// One ground wave: it steps along the surface it started on, hurting the heroine at each step, until the surface ends or a wall blocks it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class WaveBomb : public engine::Behaviour {
public:
    enum class MoveVec { Right = 0, Left = 1 };

    void ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, int SetElement, MoveVec SetMoveVec, float SetDelayTime, bool SetSoundEnabled);
};

}  // namespace game
