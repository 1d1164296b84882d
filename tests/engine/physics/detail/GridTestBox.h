// A named box collider placed in the world, the usual piece of the broad phase's tests.
#pragma once

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine::detail {

inline BoxCollider2D* GridTestBox(std::string name, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(std::move(name));
    object->transform().SetPosition(position);
    BoxCollider2D* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
}

}  // namespace engine::detail
