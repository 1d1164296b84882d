// A self-running destruction sequence: when created it plays a set of sounds, slows the particle cloud,
// shrinks and spins it away, flashes the lens flare, spawns its follow-up effect and destroys itself.
// The cloud is the first particle system in its tree and the flare the first 2D light, whose intensity
// stands for the flare's brightness. Without a cloud the sequence does not wait for one to shrink.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class PoliCrusterEffect : public engine::Behaviour {
public:
    // Values of Lens1Effect.
    static constexpr int kLensSteady = 0;
    static constexpr int kLensBrighten = 1;  // toward kLensBright
    static constexpr int kLensDim = 2;       // toward 0
    static constexpr float kLensBright = 0.3f;
    static constexpr float kLensSpeed = 1.5f;      // brightness per second
    static constexpr float kSlowDownSpeed = 3.0f;  // simulation speed per second, toward 0
    static constexpr float kSpeedUpSpeed = 6.0f;   // simulation speed per second, toward 1
    static constexpr float kShrinkSpeed = 0.8f;    // scale units per second
    static constexpr float kShrunkCloudX = 0.04f;  // the flash waits until the cloud is narrower
    static constexpr engine::Vector3 kShrunkScale{0.02f, 0.02f, 1.0f};

    engine::Ref<engine::ParticleSystem> Particle1;
    engine::Ref<engine::Light2D> Lens1;
    int Lens1Effect = kLensSteady;
    std::shared_ptr<const engine::Template> BossElaseEffect;  // spawned where the sequence ends
    bool Smalling = false;
    bool SpeedDown = false;
    float RotateSpeed = 0.0f;  // degrees per frame the cloud turns clockwise; grows by one per second
    SELKA_FIELDS(BossElaseEffect, RotateSpeed)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine EffectTime();
    bool isCloudWide() const;
    void SlowCloud(float seconds);
    void ShrinkCloud(float seconds);
    void MoveLens(float seconds);
    void SpawnFollowUp();
};

}  // namespace game
