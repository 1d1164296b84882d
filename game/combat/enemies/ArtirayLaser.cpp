// The line laser steps only while the game runs: paused, it neither sweeps nor notices its owner.
#include "game/combat/enemies/ArtirayLaser.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/combat/enemies/LaserSparks.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

constexpr float kStartWidth = 0.026f;
constexpr float kSweepRate = 3.0f;       // sweeps per second
constexpr float kNarrowingRate = 0.03f;  // width lost per second
constexpr float kLingerReach = 0.05f;    // how near the far end must come to the end point
constexpr int kLineParticles = 3;
constexpr int kSweepSparks = 5;
constexpr float kSweepSparkSize = 0.12f;
constexpr float kSweepSparkRadius = 0.03f;
constexpr float kWaveSpeed = 1.0f;
constexpr float kWaveStepDelay = 0.01f;  // seconds
constexpr int kTrailSound = 26;

engine::Vector3 OnPlane(engine::Vector2 point) {
    return {point.x, point.y, 0.0f};
}

// Callers give elements 0 to 4; anything else takes the nearest table entry.
size_t ColourIndex(int element) {
    return static_cast<size_t>(
        std::clamp(element, 0, static_cast<int>(ArtirayLaser::ElementStartColor.size()) - 1));
}

}  // namespace

void ArtirayLaser::Awake() {
    LineRen = GetComponent<engine::LineRenderer>();
    if (LineRen) {
        LineRen->SetPositionCount(2);
    }
}

void ArtirayLaser::ParamSet(engine::GameObject* SetShotEnemy, int SetAttack, int SetElement,
                            float SetExplosionVec, float ExplotionTime, engine::Vector2 SetHitStartPos,
                            engine::Vector2 SetHitEndPos, bool SetSoundEnabled) {
    ShotEnemy = SetShotEnemy;
    Attack = SetAttack;
    Element = SetElement;
    ExplosionTimeCount = ExplotionTime;
    ExplosionVec = SetExplosionVec;
    SoundEnabled = SetSoundEnabled;
    StartPos = transform().position();
    HitStartPos = SetHitStartPos;
    HitEndPos = SetHitEndPos;
    LineSetLerp = 0.0f;
    if (LineRen) {
        LineRen->startColor = ElementStartColor[ColourIndex(Element)];
        LineRen->endColor = ElementEndColor[ColourIndex(Element)];
        LineRen->startWidth = kStartWidth;
        LineRen->endWidth = kStartWidth;
    }
}

void ArtirayLaser::Update() {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    // Once back in the pool it has nothing left to draw or launch.
    if (attack_hits::OwnerGone(ShotEnemy, true)) {
        attack_hits::ReturnToPool(gameObject());
        return;
    }
    Sweep();
}

// The line narrows from the start, so it is gone after about 0.87 s whether or not it has launched.
void ArtirayLaser::Sweep() {
    const float frame = engine::Time::deltaTime();
    const engine::Vector2 farEnd = engine::Lerp(HitStartPos, HitEndPos, LineSetLerp);
    if (LineRen) {
        LineRen->SetPosition(0, OnPlane(StartPos));
        LineRen->SetPosition(1, OnPlane(farEnd));
        LineRen->startWidth = engine::Mathf::MoveTowards(LineRen->startWidth, 0.0f, kNarrowingRate * frame);
        LineRen->endWidth = engine::Mathf::MoveTowards(LineRen->endWidth, 0.0f, kNarrowingRate * frame);
    }
    LineSetLerp = engine::Mathf::MoveTowards(LineSetLerp, 1.0f, kSweepRate * frame);
    if (EffectManager::Instance) {
        EffectManager::Instance->SimpleParticle_Emit(kLineParticles, farEnd, kSweepSparks, kSweepSparkSize,
                                                     Element, kSweepSparkRadius);
    }
    if (engine::Distance(farEnd, HitEndPos) > kLingerReach) {
        return;
    }
    ExplosionTimeCount -= frame;
    if (ExplosionTimeCount <= 0.0f) {
        Launch();
    }
}

void ArtirayLaser::Launch() {
    if (EnemyAttackManager::Instance) {
        EnemyAttackManager::Instance->WaveBombBullet(ShotEnemy.get(), HitStartPos, ExplosionVec, Attack,
                                                     kWaveSpeed, Element, false, kWaveStepDelay, false);
    }
    TrailToEnd();
    attack_hits::ReturnToPool(gameObject());
}

// One sound for the whole trail: it plays on a single voice, so each spark's sound would only have
// cut off the one before.
void ArtirayLaser::TrailToEnd() const {
    if (!EffectManager::Instance) {
        return;
    }
    if (SoundEnabled && SoundPool::Instance && engine::Distance(StartPos, HitEndPos) > 0.0f) {
        SoundPool::Instance->PlaySoundID(kTrailSound, 0.0f, 1.0f, true);
    }
    laser_sparks::EmitAlong(StartPos, HitEndPos, Element);
}

void ArtirayLaser::OnDisable() {
    if (LineRen) {
        LineRen->SetPosition(0, OnPlane({}));
        LineRen->SetPosition(1, OnPlane({}));
    }
}

}  // namespace game
