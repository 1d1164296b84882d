// A hit during the straight flight only deflects the missile; the explosion at no life left comes
// with the flight.
#include "game/combat/enemies/EnemyHomingMissile.h"

namespace game {

void EnemyHomingMissile::ParamSet(engine::GameObject*, int, int, float, float, float, float, float, float,
                                  int, float) {}

void EnemyHomingMissile::OnDamage() {
    if (HomingWaitTime >= 0.0f) {
        return;
    }
    --Life;
}

}  // namespace game
