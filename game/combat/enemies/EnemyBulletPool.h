// The scene's pool of enemy bullets, reached through `Instance`: every enemy and boss bullet is one of
// its objects, made in advance, reused in creation order and never destroyed by the pool.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"

namespace game {

class EnemyBulletPool : public engine::Behaviour, public engine::Singleton<EnemyBulletPool> {
public:
    // Fires one bullet from `position` at `rad` degrees.
    void BulletInstant(engine::GameObject* SetShotEnemy, engine::Vector2 position, float rad, int SetBulletSpriteID,
                       int SetAttack, int SetEffectCount, float SetSpeed, float SetAddSpeed, float SetRotateSpeed,
                       float SetAddRotateSpeed, float SetElaseDistance, bool SetDelayMove,
                       float SetDelay_StopDistance, float SetDelay_StopTime, float SetDelay_Speed,
                       float SetDelay_AddSpeed, float SetDelay_RotateSpeed, float SetDelay_AddRotateSpeed,
                       float SetDelay_Rad, bool SetWallHit, int SetElement);
    // Takes every bullet back: at once with `QuickPool`, else each through its erase fade.
    void AllPooling(bool QuickPool);
};

}  // namespace game
