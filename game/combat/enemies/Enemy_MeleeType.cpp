#include "game/combat/enemies/Enemy_MeleeType.h"

#include "game/combat/enemies/EnemyBase.h"

namespace game {

void Enemy_MeleeType::Awake() {
    enemybase = GetComponent<EnemyBase>();
}

// No lunge exists yet, so the core's timer simply runs on to its next attack.
void Enemy_MeleeType::Enemy_Attack() {}

void Enemy_MeleeType::Enemy_AttackReset() {
    if (enemybase) {
        enemybase->isAttacking = false;
    }
}

engine::MessageResult Enemy_MeleeType::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<Enemy_MeleeType> table{
        {"Enemy_Attack", &Enemy_MeleeType::Enemy_Attack},
        {"Enemy_AttackReset", &Enemy_MeleeType::Enemy_AttackReset}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
