// The driver's hand-overs: each leaves the boss's body and animator as the next part of the fight
// expects them to be.
#include "game/combat/bosses/Boss_Humanoid_Common.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/combat/enemies/EnemyBase.h"

namespace game {

void Boss_Humanoid_Common::Awake() {
    enemybase = GetComponent<EnemyBase>();
    // ResetGravity later writes this value back, so it has to be read before anything changes the
    // body's gravity; with no body the default of 1 stays.
    if (const engine::Rigidbody2D* body = Body()) {
        contentGravityScale = body->gravityScale();
    }
}

void Boss_Humanoid_Common::BattleStartAction() {
    PlayState("BattleStart");
}

void Boss_Humanoid_Common::BattleStart() {
    if (enemybase) {
        enemybase->OnActive = true;
    }
}

void Boss_Humanoid_Common::PhaseChange() {
    // Without an enemy core the log shows phase 0, and the resets below still run.
    engine::Log::Info("PhaseChange:" + std::to_string(enemybase ? enemybase->PhaseCount : 0));
    ResetGravity();
    StopAllCoroutines();
}

void Boss_Humanoid_Common::BossDestroy() {
    engine::Log::Info("BossDestroy");
    ResetGravity();
    StopAllCoroutines();
    if (engine::Rigidbody2D* body = Body()) {
        // Clearing the velocity first makes the throw the same however the body was moving, since
        // a force only adds to the motion already there.
        body->SetVelocity({0.0f, 0.0f});
        body->AddForce(kDefeatPush);
    }
    PlayState("Destroy");
}

engine::Rigidbody2D* Boss_Humanoid_Common::Body() const {
    // Looked up anew at each call rather than cached, so every caller has to check the result for
    // null.
    return gameObject().GetComponentInChildren<engine::Rigidbody2D>(true);
}

engine::Animator* Boss_Humanoid_Common::Animated() const {
    return gameObject().GetComponentInChildren<engine::Animator>(true);
}

void Boss_Humanoid_Common::PlayState(const char* stateName) const {
    if (engine::Animator* animator = Animated()) {
        animator->Play(stateName);
    }
}

void Boss_Humanoid_Common::ResetGravity() const {
    if (engine::Rigidbody2D* body = Body()) {
        body->SetGravityScale(contentGravityScale);
    }
}

}  // namespace game
