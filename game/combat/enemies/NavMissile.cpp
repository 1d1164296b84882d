// The explosion at no life left comes with the flight.
#include "game/combat/enemies/NavMissile.h"

namespace game {

void NavMissile::OnDamage() {
    --Life;
}

}  // namespace game
