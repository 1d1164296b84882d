// The kind component of an ordinary enemy that lunges at the heroine: it answers the core's
// "Enemy_Attack" and "Enemy_AttackReset" messages. Its wind-up, lunge and hit are not built
// yet; until then an attack never starts, so a reset only has the core's flag to clear.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyBase;

class Enemy_MeleeType : public engine::Behaviour {
public:
    // The core on the same object; null on an object without one, and then the messages do nothing.
    engine::Ref<EnemyBase> enemybase;

    void Enemy_Attack();
    void Enemy_AttackReset();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
};

}  // namespace game
