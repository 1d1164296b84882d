#include "game/combat/enemies/Enemy_ShotType.h"

#include "game/combat/enemies/EnemyBase.h"

namespace game {

void Enemy_ShotType::Awake() {
    enemybase = GetComponent<EnemyBase>();
}

// No projectile kind exists yet to fire, so the core's timer simply runs on to its next attack.
void Enemy_ShotType::Enemy_Attack() {}

void Enemy_ShotType::Enemy_AttackReset() {
    if (enemybase) {
        enemybase->isAttacking = false;
    }
}

engine::MessageResult Enemy_ShotType::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<Enemy_ShotType> table{
        {"Enemy_Attack", &Enemy_ShotType::Enemy_Attack},
        {"Enemy_AttackReset", &Enemy_ShotType::Enemy_AttackReset}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
