/*
 * A coroutine keeps the schedule while Update does the moving. EffectTime raises SpeedDown and
 * Smalling and switches Lens1Effect, and Update reads these each frame to change the cloud and the
 * lens. The link runs back once: the coroutine waits for the cloud's width, which Update is
 * shrinking, before it starts the flash. Awake looks up the cloud and lens before Start launches
 * the schedule.
 */
#include "game/combat/enemies/PoliCrusterEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

void PlaySE(int id, float volume, float pitch) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(id, volume, pitch, false);
    }
}

}  // namespace

// Parts wired before the effect wakes are kept.
void PoliCrusterEffect::Awake() {
    if (!Particle1) {
        Particle1 = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    }
    if (!Lens1) {
        Lens1 = gameObject().GetComponentInChildren<engine::Light2D>(true);
    }
}

void PoliCrusterEffect::Start() {
    StartCoroutine(EffectTime());
}

engine::Routine PoliCrusterEffect::EffectTime() {
    PlaySE(18, 0.0f, 1.0f);
    PlaySE(13, 0.0f, 1.2f);
    PlaySE(10, 0.0f, 1.5f);
    PlaySE(19, 0.0f, 1.4f);
    co_await engine::WaitForSeconds(0.4f);
    SpeedDown = true;
    co_await engine::WaitForSeconds(2.2f);
    PlaySE(17, -0.2f, 4.0f);
    Smalling = true;
    // Ends only because kShrunkScale.x, 0.02, lies below kShrunkCloudX, 0.04. A target width of
    // 0.04 or more would keep the sequence waiting here forever.
    while (isCloudWide()) {
        co_await engine::WaitForEndOfFrame();
    }
    Lens1Effect = kLensBrighten;
    PlaySE(6, 0.0f, 1.7f);
    PlaySE(13, 0.0f, 1.8f);
    co_await engine::WaitForSeconds(0.1f);
    // Starting from dark, 0.1 s at 1.5 per second brightens the lens to about 0.15, short of the
    // 0.3 cap. The 0.13 s that follow can take away about 0.195, enough to bring it back to 0.
    Lens1Effect = kLensDim;
    co_await engine::WaitForSeconds(0.13f);
    SpawnFollowUp();
    co_await engine::WaitForSeconds(1.0f);
    engine::Destroy(&gameObject());
}

bool PoliCrusterEffect::isCloudWide() const {
    return Particle1 && Particle1->transform().localScale().x >= kShrunkCloudX;
}

void PoliCrusterEffect::SpawnFollowUp() {
    if (BossElaseEffect) {
        engine::Instantiate(*BossElaseEffect, transform().position(), 0.0f);
    }
}

void PoliCrusterEffect::Update() {
    const float seconds = engine::Time::deltaTime();
    if (Particle1) {
        SlowCloud(seconds);
        ShrinkCloud(seconds);
    }
    MoveLens(seconds);
}

void PoliCrusterEffect::SlowCloud(float seconds) {
    if (SpeedDown) {
        float& speed = Particle1->main.simulationSpeed;
        speed = engine::Mathf::MoveTowards(speed, 0.0f, kSlowDownSpeed * seconds);
    }
}

// Runs after the slowing, so once both are on the cloud speeds up again.
void PoliCrusterEffect::ShrinkCloud(float seconds) {
    if (!Smalling) {
        return;
    }
    float& speed = Particle1->main.simulationSpeed;
    // SpeedDown stays set, so each frame first loses 3 and then gains 6 per second. From a
    // standstill, 0.02 s frames give 0.12, then 0.12 - 0.06 + 0.12 = 0.18, and so on up to 1.
    speed = engine::Mathf::MoveTowards(speed, 1.0f, kSpeedUpSpeed * seconds);
    engine::Transform& cloud = Particle1->transform();
    cloud.SetLocalScale(engine::MoveTowards(cloud.localScale(), kShrunkScale, kShrinkSpeed * seconds));
    RotateSpeed += seconds;
    cloud.SetLocalRotation(cloud.localRotation() - RotateSpeed);
}

void PoliCrusterEffect::MoveLens(float seconds) {
    if (!Lens1) {
        return;
    }
    if (Lens1Effect == kLensBrighten) {
        Lens1->intensity = engine::Mathf::MoveTowards(Lens1->intensity, kLensBright, kLensSpeed * seconds);
    } else if (Lens1Effect == kLensDim) {
        Lens1->intensity = engine::Mathf::MoveTowards(Lens1->intensity, 0.0f, kLensSpeed * seconds);
    }
}

}  // namespace game
