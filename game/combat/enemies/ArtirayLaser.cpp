#include "game/combat/enemies/ArtirayLaser.h"

namespace game {

void ArtirayLaser::ParamSet(engine::GameObject*, int, int, float, float, engine::Vector2, engine::Vector2, bool) {}

}  // namespace game
