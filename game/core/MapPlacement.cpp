#include "game/core/MapPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

void MapPlacement::Awake() {
    transform().SetLocalPosition({x, y, 0.0f});
}

void MapWall::Awake() {
    gameObject().AddComponent<engine::BoxCollider2D>()->SetSize({width, height});
}

}  // namespace game
