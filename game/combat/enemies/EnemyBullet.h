// One pooled enemy bullet: it flies by itself in the physics step, hurts the heroine's hit box or stops
// at a wall, and fades back into its pool. Everything a shot needs is set by ParamSet, so a reused
// bullet carries nothing over from its previous flight but its look when the new shot names none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/enemies/AttackHits.h"

namespace game {

class EnemyBullet : public engine::Behaviour {
public:
    // The drawing order cycles through the renderer's 16-bit signed sorting range: past the top it
    // starts again at the bottom, so the count never overflows however long the program runs.
    static constexpr int kLowestRenOrder = -32768;
    static constexpr int kHighestRenOrder = 32767;
    // A second movement turning by this many degrees aims at the heroine instead.
    static constexpr float kAimAtHeroine = 999.0f;
    static constexpr float kElaseSeconds = 0.5f;
    static constexpr float kHitRadius = 0.02f;
    static constexpr float kWallLineLength = 10.0f;
    static constexpr int kStepsPerFrame = 5;  // physics steps each animation frame is shown

    engine::Ref<engine::GameObject> ShotEnemy;
    engine::Ref<engine::SpriteRenderer> Ren;
    int Attack = 10;
    std::shared_ptr<engine::Material> DefaultMat;
    engine::Ref<engine::TrailRenderer> TrailRen;
    engine::LayerMask WallLayer = attack_hits::kGroundLayer;
    engine::LayerMask HitLayer{attack_hits::kPlayerHitLayer.value | attack_hits::kGroundLayer.value};
    std::vector<std::string> SpriteList;
    static inline int RenOrder = 0;
    int BulletElement = 0;
    int BulletSpriteID = 0;
    bool isElase = false;
    float ElaseTimeCount = 0.0f;
    float Speed = 0.0f;
    float AddSpeed = 0.0f;
    float RotateSpeed = 0.0f;
    float AddRotateSpeed = 0.0f;
    float ElaseDistance = 10.0f;
    bool DelayMove = false;
    float Delay_StopDistance = 0.0f;
    float Delay_StopTime = 0.0f;
    float Delay_Speed = 0.0f;
    float Delay_AddSpeed = 0.0f;
    float Delay_RotateSpeed = 0.0f;
    float Delay_AddRotateSpeed = 0.0f;
    float Delay_Rad = 0.0f;
    float MoveDistance = 0.0f;
    bool DelayWait = false;
    bool DelayEnd = false;
    bool WallHit = true;
    float MovingSpeed = 0.0f;
    bool ColliderEnabled = true;
    static constexpr engine::Color ElaseColor{0, 0, 0, 0};
    float SpriteAnimCount = 0.0f;
    int SpriteAnimNum = 0;

    // The shot's description, in the order of EnemyBulletPool::BulletInstant without its position and angle.
    void ParamSet(engine::GameObject* SetShotEnemy, int SetBulletSpriteID, int SetAttack, int SetEffectCount,
                  float SetSpeed, float SetAddSpeed, float SetRotateSpeed, float SetAddRotateSpeed,
                  float SetElaseDistance, bool SetDelayMove, float SetDelay_StopDistance,
                  float SetDelay_StopTime, float SetDelay_Speed, float SetDelay_AddSpeed,
                  float SetDelay_RotateSpeed, float SetDelay_AddRotateSpeed, float SetDelay_Rad,
                  bool SetWallHit, int SetElement);
    // Ends the flight once: a large bullet of a living shooter leaves a trap, then the bullet turns
    // invisible and goes back to the pool after its fade.
    void BulletElase();
    void EffectEmit(int SetEmitCount);

    // The order the next shot is drawn at after `order`.
    static int NextRenOrder(int order) { return order >= kHighestRenOrder ? kLowestRenOrder : order + 1; }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void SpriteSetting();
    void TrailRen_SetUp();
    // True once the bullet went back to the pool.
    bool ElaseCountCheck_Update(float dt);
    void ColCheck();
    void StopAtWall(engine::Vector2 circleStop);
    void BulletMove(float dt);
    void MoveForward(float step, float turn);
    void DelayMoveCheck(float dt);
    void SpriteAnim();
    void WallHitCheck();
    void Return();
};

}  // namespace game
