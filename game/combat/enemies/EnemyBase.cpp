// The enemy core's wiring from its template: the aim pivot is the child named for it.
#include "game/combat/enemies/EnemyBase.h"

#include "engine/core/Transform.h"

namespace game {

// A pivot set by code before the core wakes is kept.
void EnemyBase::Awake() {
    if (RadObj) {
        return;
    }
    if (engine::Transform* pivot = transform().Find(PartNames::RadObj)) {
        RadObj = &pivot->gameObject();
    }
}

}  // namespace game
