#include "game/combat/enemies/TrapBullet.h"

namespace game {

void TrapBullet::ParamSet(engine::GameObject*, int, int, float, float) {}

}  // namespace game
