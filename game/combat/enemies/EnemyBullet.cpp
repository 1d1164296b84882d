#include "game/combat/enemies/EnemyBullet.h"

namespace game {

void EnemyBullet::ParamSet(engine::GameObject*, int, int, int, float, float, float, float, float, bool, float, float,
                           float, float, float, float, float, bool, int) {}

}  // namespace game
