#include "game/combat/enemies/EXEffect.h"

namespace game {

void EXEffect::ColorChange(engine::Color, engine::Color, engine::GameObject*, bool) {}

}  // namespace game
