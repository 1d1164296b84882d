// The explosion at no life left comes with the flight.
#include "game/combat/enemies/NavMissile.h"

namespace game {

void NavMissile::ParamSet(engine::GameObject*, engine::Vector3, int, int, float, float, int, float) {}

void NavMissile::OnDamage() {
    --Life;
}

}  // namespace game
