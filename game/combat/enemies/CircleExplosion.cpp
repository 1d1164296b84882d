#include "game/combat/enemies/CircleExplosion.h"

namespace game {

void CircleExplosion::ParamSet(engine::GameObject*, int, int, float, float, bool, bool, bool, bool, bool, float) {}

}  // namespace game
