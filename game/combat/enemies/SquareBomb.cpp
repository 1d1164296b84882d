#include "game/combat/enemies/SquareBomb.h"

namespace game {

void SquareBomb::ParamSet(engine::GameObject*, int, int, float, float) {}

}  // namespace game
