// A light target counts hits: each counted hit costs one life and may start a delay during which
// further hits are ignored; the last one switches the target off, and enabling it again gives back
// every hit. The kinds' own reactions join later.
#include "game/combat/enemies/EnemyBase_Light.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/SelkaItemStatus.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

constexpr int kExplosionCount = 3;
constexpr int kExplosionSound = 4;
constexpr float kExplosionSoundVolume = 1.1f;
constexpr int kWeakBitsCharm = 143;  // boss satellites start short of some of their hits

}  // namespace

void EnemyBase_Light::OnEnable() {
    Life = Life_Max;
    // Divided by 100 rather than scaled by 0.01, which in single precision falls short of whole
    // hits (ten hits would lose one instead of two).
    if (objecttype == ObjectType::BossBit && PlayerBase::HeldByHeroine(kWeakBitsCharm)) {
        Life -= static_cast<int>(
            std::floor(SelkaItemStatus::SelkaMods[163] * static_cast<float>(Life_Max) / 100.0f));
    }
}

void EnemyBase_Light::Update() {
    LifeDownDelayCount -= engine::Time::deltaTime();
}

void EnemyBase_Light::OnDamage() {
    if (LifeDownDelayCount > 0.0f || isInvinsible) {
        return;
    }
    --Life;
    LifeDownDelayCount = LifeDownDelay;
    if (Life > 0) {
        return;
    }
    if (isExplosion) {
        if (EffectManager::Instance) {
            EffectManager::Instance->ExplosionEffect_Emit(transform().position(), kExplosionCount,
                                                          ExplosionSize, 0, engine::Color::White());
        }
        if (SoundPool::Instance) {
            SoundPool::Instance->PlaySoundID(kExplosionSound, kExplosionSoundVolume,
                                             engine::Random::Global().Range(0.8f, 1.2f));
        }
    }
    Elase();
}

void EnemyBase_Light::Elase() {
    engine::GameObject& root = RootObj ? *RootObj : gameObject();
    root.SetActive(false);
}

}  // namespace game
