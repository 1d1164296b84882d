// A beam laser: a warning phase that may aim at the heroine, then a beam to the first wall that hurts her while it is on, then a fade.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class EnemyLaser : public engine::Behaviour {
public:
    void ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, float SetSize, float SetShotTime, float SetShotEndTime, bool SetHoming, float SetHomingSpeed, float SetHomingTime, bool SetPlaySE, int SetElement, engine::GameObject* SetPosHomingObj, engine::GameObject* SetRotateHomingObj, float SetAddRad, bool SetPreLine, float SetRotateSpeed);
};

}  // namespace game
