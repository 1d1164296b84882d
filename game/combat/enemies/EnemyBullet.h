// One pooled enemy bullet: it flies by itself in the physics step, hurts the heroine's hit box or stops
// at a wall, and fades back into its pool.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class EnemyBullet : public engine::Behaviour {
public:
    // The shot's description, in the order of EnemyBulletPool::BulletInstant without its position and angle.
    void ParamSet(engine::GameObject* SetShotEnemy, int SetBulletSpriteID, int SetAttack, int SetEffectCount,
                  float SetSpeed, float SetAddSpeed, float SetRotateSpeed, float SetAddRotateSpeed,
                  float SetElaseDistance, bool SetDelayMove, float SetDelay_StopDistance, float SetDelay_StopTime,
                  float SetDelay_Speed, float SetDelay_AddSpeed, float SetDelay_RotateSpeed,
                  float SetDelay_AddRotateSpeed, float SetDelay_Rad, bool SetWallHit, int SetElement);
};

}  // namespace game
