#include "game/combat/enemies/InvisibleDelayBomb.h"

namespace game {

void InvisibleDelayBomb::ParamSet(engine::GameObject*, int, int, float, float, bool) {}

}  // namespace game
