#include "game/combat/enemies/WaveBombBullet.h"

namespace game {

void WaveBombBullet::ParamSet(engine::GameObject*, int, float, int, bool, float, bool) {}

}  // namespace game
