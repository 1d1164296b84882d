// A template builds an object tree; Instantiate makes the tree live in one batch, so every component
// of the new objects has run Awake and OnEnable before it returns and before any of them starts.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Template {
    std::string name;
    // Fills in the root (components, fields, children); the root already has the template's name.
    std::function<void(GameObject& root)> build;
};

// Keeps the template's own local placement under parent.
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
// Places the new root at a world position and rotation.
GameObject* Instantiate(const Template& source, Vector3 position, float rotation,
                        GameObject* parent = nullptr);

}  // namespace engine
