// A light target counts hits: each counted hit costs one life and may start a delay during which
// further hits are ignored, and the last one destroys it. Its kind adds the rest: a missile takes
// every hit in its own component, a part of a multi-part enemy shrinks with its life and grows back
// when re-enabled, and the dark mist swells, drifts toward the heroine and hurts her on touch.
#include "game/combat/enemies/EnemyBase_Light.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/combat/bosses/Boss_4_Envi.h"
#include "game/combat/enemies/EnemyHomingMissile.h"
#include "game/combat/enemies/NavMissile.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/SelkaItemStatus.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

using ObjectType = EnemyBase_Light::ObjectType;

constexpr int kExplosionCount = 3;
constexpr int kExplosionSound = 4;
constexpr float kExplosionSoundVolume = 1.1f;
constexpr int kWeakBitsCharm = 143;  // boss satellites start short of some of their hits

constexpr float kPartGrowSpeed = 0.1f;  // scale per second
constexpr int kPartBurstSystem = 2;
constexpr int kPartBurstCount = 5;
constexpr float kPartBurstSize = 0.08f;
constexpr int kPartBurstElement = 3;
constexpr float kPartBurstRadius = 0.08f;

constexpr float kMistGrowSpeed = 1.0f;  // scale per second
constexpr float kMistContactDelay = 2.0f;
constexpr float kMistContactReach = 0.08f;
constexpr float kMistContactDamage = 25.0f;
constexpr int kMistElement = 0;
constexpr float kMistBaseSpeed = 0.05f;
constexpr float kMistSpeedPerLevel = 0.005f;
constexpr int kMistBurstCount = 1;
constexpr float kMistBurstSize = 0.24f;
constexpr int kMistBurstType = 1;
constexpr engine::Color kMistBurstColor{0.2f, 0.2f, 0.2f, 1.0f};

// Moves the x and y scale together toward size along the straight line; depth scale stays 0.
void ScaleToward(engine::Transform& transform, float size, float maxStep) {
    const engine::Vector3 scale = transform.localScale();
    const engine::Vector2 next =
        engine::MoveTowards(engine::Vector2{scale.x, scale.y}, engine::Vector2{size, size}, maxStep);
    transform.SetLocalScale({next.x, next.y, 0.0f});
}

void StepDarkMist(EnemyBase_Light& mist, float dt) {
    engine::Transform& transform = mist.transform();
    ScaleToward(transform, 1.0f, kMistGrowSpeed * dt);
    mist.ContactAttackDelay -= dt;
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (heroine == nullptr) {
        return;
    }
    const engine::Vector2 target = heroine->transform().position();
    transform.SetPosition(engine::MoveTowards(engine::Vector2(transform.position()), target,
                                              EnemyBase_Light::GetDarkMistMoveSpeed() * dt));
    if (mist.ContactAttackDelay <= 0.0f &&
        engine::Distance(engine::Vector2(transform.position()), target) <= kMistContactReach) {
        heroine->DamageHit(kMistContactDamage, PlayerBase::DamageType::EnemyAttack, kMistElement);
    }
}

// The part shows the life it had before this hit, so it shrinks one hit late.
void ShrinkPart(EnemyBase_Light& part) {
    part.TargetSize = part.Life_Max > 0 ? part.BaseScaleSize * static_cast<float>(part.Life) /
                                              static_cast<float>(part.Life_Max)
                                        : 0.0f;
}

void PassHitOn(EnemyBase_Light& light) {
    switch (light.objecttype) {
        case ObjectType::MetaEnemyParts:
            ShrinkPart(light);
            break;
        case ObjectType::NavMissile:
            if (light.navmissile) {
                light.navmissile->OnDamage();
            }
            break;
        case ObjectType::Missile:
            if (light.missile) {
                light.missile->OnDamage();
            }
            break;
        case ObjectType::BossBit:
        case ObjectType::DarkMist:
            break;
    }
}

void ExplodeAt(engine::Vector2 position, float size) {
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(position, kExplosionCount, size, 0,
                                                      engine::Color::White());
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kExplosionSound, kExplosionSoundVolume,
                                         engine::Random::Global().Range(0.8f, 1.2f));
    }
}

void VanishingBurst(EnemyBase_Light& light) {
    EffectManager* effects = EffectManager::Instance.get();
    const engine::Vector2 position = light.transform().position();
    if (light.objecttype == ObjectType::MetaEnemyParts) {
        light.TargetSize = 0.0f;
        light.transform().SetLocalScale(engine::Vector3::Zero());
        if (effects != nullptr) {
            effects->SimpleParticle_Emit(kPartBurstSystem, position, kPartBurstCount, kPartBurstSize,
                                         kPartBurstElement, kPartBurstRadius);
        }
    } else if (light.objecttype == ObjectType::DarkMist && effects != nullptr) {
        effects->ExplosionEffect_Emit(position, kMistBurstCount, kMistBurstSize, kMistBurstType,
                                      kMistBurstColor);
    }
}

}  // namespace

float EnemyBase_Light::GetDarkMistMoveSpeed() {
    return kMistBaseSpeed + kMistSpeedPerLevel * static_cast<float>(GameSetting::Required().CausalityLv);
}

void EnemyBase_Light::Awake() {
    BaseScaleSize = TargetSize = transform().localScale().x;
    if (objecttype == ObjectType::MetaEnemyParts) {
        RootObj = &gameObject();
    }
    if (objecttype == ObjectType::Missile) {
        missile = GetComponent<EnemyHomingMissile>();
    }
    // A template cannot hold a reference, so an unset link takes the nav missile the target is part of.
    if (objecttype == ObjectType::NavMissile && !navmissile) {
        navmissile = GetComponentInParent<::game::NavMissile>();
    }
}

void EnemyBase_Light::OnEnable() {
    if (objecttype == ObjectType::DarkMist) {
        ++DarkMistCount;
        transform().SetLocalScale(engine::Vector3::Zero());
        ContactAttackDelay = kMistContactDelay;
        Life_Max = Boss_4_Envi::DarkMistLife;
    }
    Life = Life_Max;
    if (objecttype == ObjectType::MetaEnemyParts) {
        TargetSize = BaseScaleSize;
    }
    // Divided by 100 rather than scaled by 0.01, which in single precision falls short of whole
    // hits (ten hits would lose one instead of two).
    if (objecttype == ObjectType::BossBit && PlayerBase::HeldByHeroine(kWeakBitsCharm)) {
        Life -= static_cast<int>(
            std::floor(SelkaItemStatus::SelkaMods[163] * static_cast<float>(Life_Max) / 100.0f));
    }
}

void EnemyBase_Light::OnDisable() {
    if (objecttype == ObjectType::DarkMist) {
        --DarkMistCount;
    }
}

void EnemyBase_Light::Update() {
    const float dt = engine::Time::deltaTime();
    LifeDownDelayCount -= dt;
    if (objecttype == ObjectType::MetaEnemyParts) {
        ScaleToward(transform(), TargetSize, kPartGrowSpeed * dt);
    } else if (objecttype == ObjectType::DarkMist) {
        StepDarkMist(*this, dt);
    }
}

void EnemyBase_Light::OnDamage() {
    if (LifeDownDelayCount > 0.0f) {
        return;
    }
    PassHitOn(*this);
    if (isInvinsible) {
        return;
    }
    --Life;
    LifeDownDelayCount = LifeDownDelay;
    if (Life > 0) {
        return;
    }
    if (isExplosion) {
        ExplodeAt(transform().position(), ExplosionSize);
    }
    Elase();
}

void EnemyBase_Light::Elase() {
    VanishingBurst(*this);
    engine::GameObject& root = RootObj ? *RootObj : gameObject();
    root.SetActive(false);
}

}  // namespace game
