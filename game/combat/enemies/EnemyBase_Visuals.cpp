// The enemy core's small visual steps: the sprite turning toward where the enemy goes or aims, the
// blinking invincibility sprites, the idle motes and the room-wide homing buff with its particles.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/EffectManager.h"

namespace game {

namespace {

using AImode = EnemyBase::AImode;

constexpr float kSpriteTurnRate = 10.0f;    // share of the way per second
constexpr float kMotionStepLength = 0.05f;  // sprite travel before its direction of motion is renewed
constexpr float kInvinsibleEffectSize = 0.48f;
constexpr float kInvinsibleEffectSpeed = 10.0f;  // scale units per second
constexpr int kHomingBuff = 1;
constexpr int kNoBuff = 0;
constexpr int kEverSeenArea = 14;
constexpr float kBuffParticleInterval = 0.1f;  // seconds
constexpr int kIdleParticleFrames = 6;

float SearchAim(const EnemyBase& enemy) {
    return BulletCalc::GetAim(enemy.BodyPosition(), enemy.SearchPos);
}

// A chasing enemy faces the heroine while it waits in range and its way of motion otherwise; an attack
// freezes the sprite unless the enemy turns while attacking.
float ChaseAim(EnemyBase& enemy, const engine::Transform& sprite) {
    if (enemy.isAttacking && !enemy.isAttackingRotate) {
        enemy.FixedRotate = true;
    }
    if (enemy.FixedRotate) {
        return sprite.rotation();
    }
    if (!enemy.isAttackWait) {
        return BulletCalc::GetAim(enemy.BeforeFramePos, sprite.position());
    }
    if (!PlayerBase::Instance) {
        return sprite.rotation();
    }
    return BulletCalc::GetAim(enemy.BodyPosition(), PlayerBase::Instance->transform().position());
}

float SpriteAim(EnemyBase& enemy, const engine::Transform& sprite) {
    switch (enemy.aimode) {
        case AImode::Idle:
        case AImode::Search:
            return SearchAim(enemy);
        case AImode::Ditected:
        case AImode::Homing:
            return ChaseAim(enemy, sprite);
    }
    return sprite.rotation();
}

// Other enemies home on the heroine while a homing buffer lives; the area that always shows her
// keeps them homing after it is gone.
void FollowGlobalBuff(EnemyBase& enemy) {
    if (EnemyBase::GlobalBuffID == kHomingBuff) {
        enemy.HomingMode = true;
        if (PlayerBase::Instance) {
            enemy.LastDitectedPos = PlayerBase::Instance->transform().position();
        }
    } else if (EnemyBase::GlobalBuffID == kNoBuff && gun_terms::CurrentAreaElement() != kEverSeenArea) {
        enemy.HomingMode = false;
    }
}

// The timer keeps what it ran past the interval, so the particles come every interval on average
// whatever the frame rate.
void EmitBuffParticles(EnemyBase& enemy) {
    enemy.BuffEffectTimeCount += engine::Time::deltaTime();
    if (enemy.BuffEffectTimeCount < kBuffParticleInterval) {
        return;
    }
    enemy.BuffEffectTimeCount -= kBuffParticleInterval;
    if (EffectManager::Instance) {
        EffectManager::Instance->SimpleParticle_Emit(1, enemy.BodyPosition(), 1, 0.12f, enemy.Element, 0.15f);
    }
}

}  // namespace

// Only the turning depends on the sprite mode; the direction of motion is followed in every mode.
void EnemyBase::RotateMode_Update() {
    if (!OnActive || !SpriteRoot) {
        return;
    }
    engine::Transform& sprite = SpriteRoot->transform();
    if (spritemode == SpriteMode::Rotate) {
        const float aim = SpriteAim(*this, sprite);
        sprite.SetRotation(
            engine::Mathf::NlerpAngle(sprite.rotation(), aim, kSpriteTurnRate * engine::Time::deltaTime()));
    }
    const engine::Vector3 at = sprite.position();
    if ((at - BeforeFramePos).Magnitude() > kMotionStepLength) {
        BeforeFramePos = at;
    }
}

// The sprites blink every frame; they grow while the enemy is invincible and shrink away after.
void EnemyBase::InvinsibleEffect_Update() {
    const float size = InvinsibleTime <= 0.0f ? 0.0f : kInvinsibleEffectSize;
    const float step = kInvinsibleEffectSpeed * engine::Time::deltaTime();
    for (const engine::Ref<engine::SpriteRenderer>& effect : InvinsibleEffect) {
        if (!effect) {
            continue;
        }
        effect->SetEnabled(!effect->enabled());
        engine::Transform& shape = effect->transform();
        shape.SetLocalScale(engine::MoveTowards(shape.localScale(), engine::Vector3{size, size, size}, step));
    }
}

void EnemyBase::BuffEffect_Update() {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    if (!isBuffer) {
        FollowGlobalBuff(*this);
    } else if (BuffTypeID == kHomingBuff) {
        EmitBuffParticles(*this);
    }
}

void EnemyBase::EnemyParticle_Update() {
    ++EffectCount;
    if (EffectCount < kIdleParticleFrames) {
        return;
    }
    EffectCount = 0;
    if (EffectManager::Instance) {
        EffectManager::Instance->SimpleParticle_Emit(2, BodyPosition(), 1, 0.05f, Element, 0.0001f);
    }
}

}  // namespace game
