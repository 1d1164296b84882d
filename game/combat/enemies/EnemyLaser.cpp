#include "game/combat/enemies/EnemyLaser.h"

namespace game {

void EnemyLaser::ParamSet(engine::GameObject*, int, float, float, float, bool, float, float, bool, int, engine::GameObject*, engine::GameObject*, float, bool, float) {}

}  // namespace game
