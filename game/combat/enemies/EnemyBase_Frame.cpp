// The enemy core's frame step. The bookkeeping (timers, debuffs, widgets, visuals and the dodge of a
// heroine shot) runs for every enemy and boss; a boss stops there, since its driver moves it, and an
// ordinary enemy goes on to its AI only while active, under player control and not being destroyed.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/MainManager.h"

namespace game {

namespace {

// The first frame step after a shot takes the heroine's shot flag, so a shot makes at most one of the
// room's enemies dodge, whether or not that one can.
void ConsumeHeroineShot(EnemyBase& enemy) {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (heroine == nullptr || !heroine->isPlayerShotFrame) {
        return;
    }
    enemy.Evade();
    heroine->isPlayerShotFrame = false;
}

bool mayAct(const EnemyBase& enemy) {
    return MainManager::Required().isPlayerControllEnabled && !enemy.isDestroy && enemy.OnActive;
}

}  // namespace

void EnemyBase::Update() {
    SetNavPriority_Update();
    RotateObject_Update();
    TimeCount_Update();
    DebuffCount_Update();
    StatusIcon_Update();
    InvinsibleEffect_Update();
    RotateMode_Update();
    BuffEffect_Update();
    if (enemysize == EnemySize::Middle) {
        aimode = AImode::Homing;
    }
    ConsumeHeroineShot(*this);
    if (isBoss) {
        return;
    }
    EnemyParticle_Update();
    if (!mayAct(*this)) {
        return;
    }
    ActiveDelay -= engine::Time::deltaTime();
    if (ActiveDelay > 0.0f) {
        return;
    }
    if (HomingMode) {
        aimode = AImode::Homing;
    }
    if (isUseAI) {
        AI_Update();
    }
}

void EnemyBase::TimeCount_Update() {
    const float deltaTime = engine::Time::deltaTime();
    EvadeDelayCount -= deltaTime;
    InvinsibleTime -= deltaTime;
}

// A small enemy gives way to no one while it attacks; bigger ones keep the priority they were enabled
// with.
void EnemyBase::SetNavPriority_Update() {
    if (enemysize != EnemySize::Small || !NavAgent) {
        return;
    }
    NavAgent->SetAvoidancePriority(isAttacking ? 0 : static_cast<int>(std::floor(NavMoveSpeed * 100.0f)));
}

void EnemyBase::RotateObject_Update() {
    const float deltaTime = engine::Time::deltaTime();
    const size_t parts = std::min(RotateObject.size(), RotateObject_Speed.size());
    for (size_t index = 0; index < parts; ++index) {
        if (engine::GameObject* part = RotateObject[index].get()) {
            engine::Transform& spin = part->transform();
            spin.SetLocalRotation(spin.localRotation() + RotateObject_Speed[index] * deltaTime);
        }
    }
}

}  // namespace game
