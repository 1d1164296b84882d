#include "game/core/MapPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void MapPlacement::Awake() {
    transform().SetLocalPosition({x, y, 0.0f});
}

void MapWall::Awake() {
    gameObject().AddComponent<engine::BoxCollider2D>()->SetSize({width, height});
    // The placeholder look of the wall, the size of its box, so that the room can be seen.
    auto* look = gameObject().AddComponent<engine::SpriteRenderer>();
    look->sprite = kWallSprite;
    look->size = {width, height};
}

}  // namespace game
