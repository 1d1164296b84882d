// A wave never leaves its surface: a wall across its next step or a missing floor under it stops it
// where it is, and a stopped wave lingers before it returns to the pool.
#include "game/combat/enemies/WaveBomb.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/combat/player/ElementColors.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr int kStepSound = 16;
constexpr engine::Vector2 kStepBurstOffset{0.0f, 0.06f};
constexpr int kStepBurstCount = 3;
constexpr float kStepBurstSize = 0.24f;
constexpr engine::Vector2 kHitBox{0.16f, 0.16f};
constexpr float kWallProbeLift = 0.05f;     // the wall test starts this far off the surface
constexpr float kGroundProbeDepth = 0.04f;  // ground counts while it lies this close below a step

}  // namespace

// The particle only bursts at steps, so it never emits by itself.
void WaveBomb::Awake() {
    Particle = &template_parts::PartWith<engine::ParticleSystem>(gameObject(), "Particle");
    Particle->emission.enabled = false;
}

void WaveBomb::OnEnable() {
    Count_SE = kSoundedSteps;
    Volume_SE = kFirstStepVolume;
    isElase = false;
    ElaseTimeCount = ElaseTime;
}

void WaveBomb::ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, int SetElement, MoveVec SetMoveVec,
                        float SetDelayTime, bool SetSoundEnabled) {
    RootEnemy = SetRootEnemy;
    Attack = SetAttack;
    Element = SetElement;
    DelayTime = SetDelayTime;
    DelayTimeCount = SetDelayTime;
    SoundEnabled = SetSoundEnabled;
    MoveMagin = SetMoveVec == MoveVec::Right ? MoveMaginSet : -MoveMaginSet;
    StepEffect();
}

void WaveBomb::FixedUpdate() {
    if (attack_hits::OwnerGone(RootEnemy, true)) {
        attack_hits::ReturnToPool(gameObject());
        return;
    }
    const float step = engine::Time::deltaTime();
    if (!isElase) {
        DelayTimeCount -= step;
        if (DelayTimeCount <= 0.0f) {
            Move();
            DelayTimeCount = DelayTime;
        }
        return;
    }
    ElaseTimeCount -= step;
    if (ElaseTimeCount <= 0.0f) {
        attack_hits::ReturnToPool(gameObject());
    }
}

void WaveBomb::Move() {
    const engine::Transform& place = transform();
    const engine::Vector2 from = place.position();
    const engine::Vector2 up = place.up();
    const engine::Vector2 candidate = from + place.right() * MoveMagin;
    if (engine::Physics2D::Linecast(from + up * kWallProbeLift, candidate, GroundLayer)) {
        Stop();
        return;
    }
    transform().SetPosition(candidate);
    if (engine::Physics2D::Linecast(candidate, candidate - up * kGroundProbeDepth, GroundLayer)) {
        StepEffect();
    } else {
        Stop();
    }
}

void WaveBomb::StepEffect() {
    const engine::Vector2 at = transform().position();
    if (SoundEnabled && Count_SE > 0 && SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kStepSound, Volume_SE, 1.0f, true);
    }
    const engine::Color colour = ElementColor(ColorStorage::Element_ExplosionColorList_1, Element);
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->ExplosionEffect_Emit(at + kStepBurstOffset, kStepBurstCount, kStepBurstSize, 0, colour);
    }
    Particle->main.startColor = colour;
    Particle->Emit(1);
    if (engine::Physics2D::OverlapBox(at, kHitBox, 0.0f, PlayerHitBoxLayer) != nullptr) {
        attack_hits::HurtHeroine(Attack, Element);
    }
    Volume_SE -= kStepVolumeDrop;
    Count_SE -= 1;
}

}  // namespace game
