#include "game/combat/enemies/EnemyBase_Light.h"

namespace game {

void EnemyBase_Light::OnDamage() {}

void EnemyBase_Light::Elase() {}

}  // namespace game
