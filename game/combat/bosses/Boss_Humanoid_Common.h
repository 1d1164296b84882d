// The boss driver beside the enemy core of every humanoid boss: the enemy core hands it the battle's
// start, each gauge break and the defeat. The patterns of each boss arrive with the boss scripts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

namespace game {

class EnemyBase;

class Boss_Humanoid_Common : public engine::Behaviour {
public:
    // The throw a defeated boss's body gets, as a force.
    static constexpr engine::Vector2 kDefeatPush{100.0f, 200.0f};

    engine::Ref<EnemyBase> enemybase;

    // The intro: the animator's "BattleStart" state and the script's set-up routine.
    void BattleStartAction();
    // The boss may act from here on, beginning with its first pattern.
    void BattleStart();
    // After a gauge break: the next phase starts from a clean slate.
    void PhaseChange();
    // At the defeat: everything running stops and the body is thrown.
    void BossDestroy();

protected:
    void Awake() override;

private:
    // The boss's physics body and animator, anywhere in its tree; null when it has none.
    engine::Rigidbody2D* Body() const;
    engine::Animator* Animated() const;
    void PlayState(const char* stateName) const;
    // Patterns may change the body's gravity; every hand-over puts back the template's own.
    void ResetGravity() const;

    float contentGravityScale = 1.0f;
};

}  // namespace game
