// One ground wave: it steps along the surface it started on, hurting the heroine at each step, until the
// surface ends or a wall blocks it. Its up vector points away from the surface and its right vector runs
// along it; it moves in the physics step.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/enemies/AttackHits.h"

namespace game {

class WaveBomb : public engine::Behaviour {
public:
    enum class MoveVec { Right = 0, Left = 1 };

    // Step sounds per wave, and the added volume of the first; each later one is this much quieter.
    static constexpr int kSoundedSteps = 10;
    static constexpr float kFirstStepVolume = -0.2f;
    static constexpr float kStepVolumeDrop = 0.03f;

    int Attack = 15;
    int Element = 0;
    engine::Ref<engine::GameObject> RootEnemy;
    engine::LayerMask GroundLayer = attack_hits::kGroundLayer;
    engine::LayerMask PlayerHitBoxLayer = attack_hits::kPlayerHitLayer;
    engine::Ref<engine::ParticleSystem> Particle;
    float DelayTime = 0.1f;       // seconds between steps
    float DelayTimeCount = 0.0f;  // seconds to the next step
    float MoveMagin = 0.0f;       // signed step along the right vector
    float MoveMaginSet = 0.12f;
    bool isElase = false;  // stopped
    float ElaseTime = 1.5f;
    float ElaseTimeCount = 0.0f;
    bool SoundEnabled = false;
    int Count_SE = kSoundedSteps;
    float Volume_SE = kFirstStepVolume;
    SELKA_FIELDS(Attack, Element, DelayTime, MoveMaginSet, ElaseTime)

    // The first step's effect and hit happen here, at the starting point.
    void ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, int SetElement, MoveVec SetMoveVec,
                  float SetDelayTime, bool SetSoundEnabled);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Move();
    void StepEffect();
    void Stop() { isElase = true; }
};

}  // namespace game
