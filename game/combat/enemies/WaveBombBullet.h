// A bullet that flies to the first surface ahead and starts two ground waves where it lands, showing where they will run while it flies.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class WaveBombBullet : public engine::Behaviour {
public:
    void ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, float SetSpeed, int SetElement, bool SetLineEnabled, float SetWaveDelayTime, bool SetSoundEnabled);
};

}  // namespace game
