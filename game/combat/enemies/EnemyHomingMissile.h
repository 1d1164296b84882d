// A missile that flies straight for a while and then homes on the heroine, turning harder and flying
// faster as it goes, exploding on contact, on a wall or when shot down. After its explosion it lingers
// half a second, still counted as active, so the factory's limit sees it until it is back in the pool.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/enemies/AttackHits.h"

namespace game {

namespace detail {

inline int& HomingMissileActiveCount() {
    static engine::ProcessLocal<int> count(engine::ProcessState::Lifetime::Runtime);
    return count.Get();
}

}  // namespace detail

class EnemyHomingMissile : public engine::Behaviour {
public:
    // A template cannot hold references, so the marker rig is found by these names when created; the
    // sprite and trail are the ones on the missile's own object.
    struct PartNames {
        static constexpr const char* MakerRoot = "MakerRoot";
        static constexpr const char* Maker = "Maker";
    };

    // Its contact hurts only after this long on screen without a break.
    static constexpr float kOnScreenSecondsBeforeContact = 1.0f;

    // Homing missiles active now, counting those still lingering after their explosion.
    static inline int& ActiveCount = detail::HomingMissileActiveCount();

    engine::Ref<engine::GameObject> MakerRoot;  // the off-screen marker's pivot, placed on the heroine
    engine::Ref<engine::GameObject> Maker;
    engine::Ref<engine::SpriteRenderer> Ren;
    engine::Ref<engine::TrailRenderer> TrailRen;
    engine::Ref<engine::GameObject> ShotEnemy;
    int Life = 3;
    int Attack = 10;
    int BulletElement = 0;
    float HomingWaitTime = 0.0f;  // seconds of straight flight left
    float HomingPower = 1.0f;     // turning: interpolation factor per second
    float HomingPowerAdd = 0.1f;  // per second
    float HomingPowerMax = 3.0f;
    float BulletSpeed = 1.0f;     // world units per second
    float BulletSpeedAdd = 0.1f;  // per second
    float FirstSpeed = 0.0f;
    float FirstHomingPower = 0.0f;
    float ExplosionSize = 0.32f;
    engine::LayerMask HitLayer = attack_hits::kPlayerHitLayer;
    engine::LayerMask WallLayer = attack_hits::kGroundLayer;
    bool isElase = false;  // exploded, waiting to go back to the pool
    float ElaseTimeCount = 0.0f;
    engine::Vector2 BeforePos;
    float EffectTimeCount = 0.0f;  // seconds to the next exhaust spark
    float InVisibleTime = 0.0f;    // seconds it must still stay on screen before its contact hurts

    SELKA_FIELDS(Life, Attack, HomingPowerMax, ExplosionSize)

    void ParamSet(engine::GameObject* SetShotEnemy, int SetAttack, int SetElement, float SetBulletSpeed,
                  float SetBulletSpeed_Add, float SetHomingWaitTime, float SetHomingPower,
                  float SetHomingPowerAdd, float SetExplosionSize, int SetLife, float SetSize);
    // One accepted hit from the heroine's bullets: it slows the missile and resets its turning, and
    // once the straight flight is over it also costs a life.
    void OnDamage();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Explode();
    void TrackVisibility(float dt);
    void Fly(float dt);
    // False when something on HitLayer blocks this frame's step, which then is not taken.
    bool ContactAllowsStep(float step);
    void Turn(float dt);
    void EmitSpark(float dt);
    void Grow(float dt);
    void PlaceMarker();
};

}  // namespace game
