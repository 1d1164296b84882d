// A warning circle that grows over its wait and then explodes, optionally setting a cross of delayed bombs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class CircleExplosion : public engine::Behaviour {
public:
    void ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, int SetElement, float Set_WaitTime, float Set_Size, bool SetSoundPlay, bool SetCameraShake, bool SetLineActive, bool SetQuickCircle, bool SetExa, float SetExaDelay);
};

}  // namespace game
