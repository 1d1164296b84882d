// The boss driver beside the enemy core of every humanoid boss: the enemy core hands it the battle's
// start, each gauge break and the defeat. The patterns of each boss arrive with the boss scripts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyBase;

class Boss_Humanoid_Common : public engine::Behaviour {
public:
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
};

}  // namespace game
