// A wall block as rooms build theirs: a box collider of `size` at `centre`, tagged "Ground" on the
// ground layer, which is what bullets, attacks and sight lines stop at.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"

namespace game::testing_walls {

inline engine::GameObject& GroundWall(engine::Vector2 centre, engine::Vector2 size) {
    engine::GameObject& wall = *engine::GameObject::Create("Wall");
    wall.SetTag("Ground");
    wall.SetLayer(engine::LayerMask::kGroundLayer);
    wall.transform().SetPosition(centre);
    wall.AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return wall;
}

}  // namespace game::testing_walls
