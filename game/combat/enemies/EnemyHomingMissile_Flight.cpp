// The homing missile's frame step. Its turning rate grows to a cap while its speed grows without one;
// once homing, anything on its hit layer ahead of it holds it in place, and the heroine's hit box
// there is struck only after the missile has been on screen a full second.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/combat/enemies/EnemyHomingMissile.h"
#include "game/combat/enemies/EnemyMissiles.h"
#include "game/combat/player/BulletCalc.h"
#include "game/flow/EffectManager.h"

namespace game {

namespace {

constexpr float kContactRadius = 0.08f;
constexpr float kWallRadius = 0.02f;
constexpr float kSparkInterval = 0.05f;  // seconds
constexpr int kSparkSystem = 3;
constexpr int kSparkCount = 1;
constexpr float kSparkSize = 0.12f;
constexpr float kSparkRadius = 0.03f;
constexpr float kMarkerSideReach = 1.7f;  // x distance from the camera beyond which the marker shows
constexpr float kMarkerDistance = 2.5f;   // from the heroine

}  // namespace

// The visibility count runs first, so it also advances in the frame the missile explodes. A lost
// owner sets `isElase` through `Explode`, and the same frame drops into the linger branch: the
// missile neither flies nor grows again, and it goes back to the pool once the count set in
// `OnEnable` has run out.
void EnemyHomingMissile::Update() {
    const float dt = engine::Time::deltaTime();
    TrackVisibility(dt);
    if (attack_hits::OwnerGone(ShotEnemy, true)) {
        Explode();
    }
    if (isElase) {
        ElaseTimeCount -= dt;
        if (ElaseTimeCount <= 0.0f) {
            attack_hits::ReturnToPool(gameObject());
        }
        return;
    }
    Fly(dt);
    Grow(dt);
    // Tested after the move, at the new position, and during the straight flight too. If contact
    // has already exploded the missile this frame, the second `Explode` returns at once.
    if (engine::Physics2D::OverlapCircle(transform().position(), kWallRadius, WallLayer) != nullptr) {
        Explode();
    }
    PlaceMarker();
}

// One frame off screen restarts the full second. A missile without a sprite renderer counts as off
// screen, so its contact never hurts.
void EnemyHomingMissile::TrackVisibility(float dt) {
    if (Ren && Ren->isVisible()) {
        InVisibleTime -= dt;
    } else {
        InVisibleTime = kOnScreenSecondsBeforeContact;
    }
}

void EnemyHomingMissile::Fly(float dt) {
    enemy_missiles::FlightLook(Ren.get(), TrailRen.get(), BulletElement);
    BeforePos = transform().position();
    const float step = BulletSpeed * dt;
    // A blocked frame skips the turn and the spark as well as the step, but `Grow` still runs
    // afterwards.
    if (HomingWaitTime <= 0.0f && !ContactAllowsStep(step)) {
        return;
    }
    Turn(dt);
    transform().Translate(engine::Vector3(transform().up() * step));
    EmitSpark(dt);
}

bool EnemyHomingMissile::ContactAllowsStep(float step) {
    const engine::RaycastHit2D hit = engine::Physics2D::CircleCast(transform().position(), kContactRadius,
                                                                   transform().up(), step, HitLayer);
    if (!hit) {
        return true;
    }
    // Other objects, or the hit box met too early, block the step without damage or explosion.
    if (hit.collider->CompareTag("PlayerHitBox") && InVisibleTime <= 0.0f) {
        attack_hits::HurtHeroine(Attack, BulletElement);
        Explode();
    }
    return false;
}

// The frame that uses up the wait still flies straight; contact and turning both begin on the next
// one.
void EnemyHomingMissile::Turn(float dt) {
    if (HomingWaitTime > 0.0f) {
        HomingWaitTime -= dt;
        return;
    }
    if (attack_hits::HeroineExists()) {
        const float aim = BulletCalc::GetAim(transform().position(), attack_hits::HeroinePosition());
        // At power 3 and a frame of 0.02 s the factor is 0.06.
        transform().SetRotation(engine::Mathf::NlerpAngle(transform().rotation(), aim, dt * HomingPower));
    }
}

void EnemyHomingMissile::EmitSpark(float dt) {
    EffectTimeCount -= dt;
    if (EffectTimeCount > 0.0f) {
        return;
    }
    EffectTimeCount = kSparkInterval;
    if (EffectManager::Instance) {
        EffectManager::Instance->SimpleParticle_Emit(kSparkSystem, transform().position(), kSparkCount,
                                                     kSparkSize, BulletElement, kSparkRadius);
    }
}

void EnemyHomingMissile::Grow(float dt) {
    BulletSpeed += BulletSpeedAdd * dt;
    HomingPower = engine::Mathf::Clamp(HomingPower + HomingPowerAdd * dt, 0.0f, HomingPowerMax);
}

void EnemyHomingMissile::PlaceMarker() {
    const engine::Camera* camera = engine::Camera::main();
    if (!MakerRoot || !Maker || camera == nullptr) {
        return;
    }
    const engine::Vector2 missile = transform().position();
    // Only x counts: with the camera at x 0, a missile at x 5 shows the marker, while one far
    // above at x 1 does not.
    Maker->SetActive(std::abs(missile.x - camera->transform().position().x) > kMarkerSideReach);
    const engine::Vector2 heroine = attack_hits::HeroinePosition();
    const float aim = BulletCalc::GetAim(heroine, missile);
    MakerRoot->transform().SetPosition(heroine);
    MakerRoot->transform().SetRotation(aim);
    Maker->transform().SetPosition(heroine + engine::Mathf::DirectionFromAngle(aim) * kMarkerDistance);
}

}  // namespace game
