// What every renderer has: the enabled switch (from Behaviour), its place in the drawing order and its
// material. The shared material is drawn until material() makes this renderer's own copy.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;  // higher draws later, on top, within its sorting layer
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own copy of its material, made on first use from the shared one (and again after
    // another shared material is assigned).
    Material& material();

protected:
    Renderer() = default;

private:
    std::shared_ptr<Material> ownMaterial;
};

}  // namespace engine
