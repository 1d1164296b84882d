// A line laser from a fixed muzzle whose far end sweeps from one point to another and then launches a wave bullet.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace game {

class ArtirayLaser : public engine::Behaviour {
public:
    void ParamSet(engine::GameObject* SetShotEnemy, int SetAttack, int SetElement, float SetExplosionVec, float SetExplosionTime, engine::Vector2 SetStartPos, engine::Vector2 SetEndPos, bool SetSoundEnabled);
};

}  // namespace game
