// An object without a tile-map collider is left as it is.
#include "game/ui/hub/NavColElaser.h"

#include "engine/core/GameObject.h"
#include "engine/physics/TilemapCollider2D.h"

namespace game {

void NavColElaser::OnEnable() {
    if (auto* collider = GetComponent<engine::TilemapCollider2D>()) {
        collider->SetEnabled(false);
    }
}

}  // namespace game
