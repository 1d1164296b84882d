// The scene's pool of enemy bullets, reached through `Instance`: every enemy and boss bullet is one of
// its objects, made in advance, reused in creation order and never destroyed by the pool; a bullet
// that other code destroyed is replaced by a new one at the next request.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "game/flow/PooledInstances.h"

namespace game {

class EnemyBullet;

class EnemyBulletPool : public engine::Behaviour, public engine::Singleton<EnemyBulletPool> {
public:
    static constexpr int kPrePoolCount = 500;
    static constexpr engine::Vector2 kPrePoolPosition{-10000.0f, -10000.0f};

    std::shared_ptr<const engine::Template> Bullet;
    // Animation frames by element, for sprite ids 0 and 1 (elements 0 to 4) and 2 (elements 0 and 1).
    std::vector<std::string> Element0_Sprite_0, Element1_Sprite_0, Element2_Sprite_0, Element3_Sprite_0,
        Element4_Sprite_0;
    std::vector<std::string> Element0_Sprite_1, Element1_Sprite_1, Element2_Sprite_1, Element3_Sprite_1,
        Element4_Sprite_1;
    std::vector<std::string> Element0_Sprite_2, Element1_Sprite_2;
    // Every bullet the pool made, in creation order.
    PooledInstances ObjList;

    SELKA_FIELDS(Bullet, Element0_Sprite_0, Element1_Sprite_0, Element2_Sprite_0, Element3_Sprite_0,
                 Element4_Sprite_0, Element0_Sprite_1, Element1_Sprite_1, Element2_Sprite_1,
                 Element3_Sprite_1, Element4_Sprite_1, Element0_Sprite_2, Element1_Sprite_2)

    // Fires one bullet from `position` at `rad` degrees.
    void BulletInstant(engine::GameObject* SetShotEnemy, engine::Vector2 position, float rad,
                       int SetBulletSpriteID, int SetAttack, int SetEffectCount, float SetSpeed,
                       float SetAddSpeed, float SetRotateSpeed, float SetAddRotateSpeed,
                       float SetElaseDistance, bool SetDelayMove, float SetDelay_StopDistance,
                       float SetDelay_StopTime, float SetDelay_Speed, float SetDelay_AddSpeed,
                       float SetDelay_RotateSpeed, float SetDelay_AddRotateSpeed, float SetDelay_Rad,
                       bool SetWallHit, int SetElement);
    // Takes every bullet back: at once with `QuickPool`, else each through its erase fade.
    void AllPooling(bool QuickPool);
    // Back under the pool, switched off; a missing object is ignored.
    void BulletPooling(engine::GameObject* bullet);
    void BulletParamSet(EnemyBullet& bullet, engine::GameObject* SetShotEnemy, int SetBulletSpriteID,
                        int SetAttack, int SetEffectCount, float SetSpeed, float SetAddSpeed,
                        float SetRotateSpeed, float SetAddRotateSpeed, float SetElaseDistance,
                        bool SetDelayMove, float SetDelay_StopDistance, float SetDelay_StopTime,
                        float SetDelay_Speed, float SetDelay_AddSpeed, float SetDelay_RotateSpeed,
                        float SetDelay_AddRotateSpeed, float SetDelay_Rad, bool SetWallHit, int SetElement);
    void PrePooling();

    // The frames of a look, or null for a pair that names no list (sprite id 2 of elements 2 to 4, or
    // numbers out of range).
    const std::vector<std::string>* SpriteListOf(int element, int spriteID) const;

protected:
    void Awake() override;

private:
    // An active bullet object at the point, turned by rad degrees; null without a bullet template.
    engine::GameObject* TakeBullet(engine::Vector2 position, float rad);
    // A shot can select every list, so an empty one is content missing: each is named in an error line.
    void CheckSpriteLists() const;
};

}  // namespace game
