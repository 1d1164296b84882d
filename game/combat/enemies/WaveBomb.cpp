#include "game/combat/enemies/WaveBomb.h"

namespace game {

void WaveBomb::ParamSet(engine::GameObject*, int, int, MoveVec, float, bool) {}

}  // namespace game
