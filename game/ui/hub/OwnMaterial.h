// The private material copy of a renderer, held by the component that animates it: a shared handle, so
// the copy lives as long as the renderer or its animator does and never dangles for either.
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

inline std::shared_ptr<engine::Material> OwnMaterial(engine::Renderer& renderer) {
    renderer.material();  // makes the copy, which the renderer then draws as its shared material
    return renderer.sharedMaterial;
}

}  // namespace game
