// The countdown is scaled once, when the component starts, and runs only while the enemy is still
// idle, so an enemy the encounter switched on first is left alone.
#include "game/combat/enemies/EnemyBase_AutoActive.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/SelkaItemStatus.h"

namespace game {

namespace {

constexpr size_t kActivationColumn = 1;
constexpr int kWeakEnemiesCharm = 143;  // enemies start short of a share of their life
constexpr int kWeakEnemiesEntry = 163;

}  // namespace

void EnemyBase_AutoActive::Awake() {
    enemybase = GetComponent<EnemyBase>();
}

void EnemyBase_AutoActive::Start() {
    ActiveTimeCount *= EnemyBase::CausalityFactor(GameSetting::Required().CausalityLv, kActivationColumn);
    if (enemybase && PlayerBase::HeldByHeroine(kWeakEnemiesCharm)) {
        enemybase->OnTrueDamagePer(
            static_cast<int>(std::floor(SelkaItemStatus::SelkaMods[kWeakEnemiesEntry])));
    }
}

void EnemyBase_AutoActive::Update() {
    if (!enemybase || enemybase->OnActive) {
        return;
    }
    ActiveTimeCount -= engine::Time::deltaTime();
    if (ActiveTimeCount <= 0.0f) {
        enemybase->OnActive = true;
    }
}

}  // namespace game
