// The private material copy: once made, the renderer draws it instead of the shared one.
#include "engine/render/Renderer.h"

namespace engine {

Material& Renderer::material() {
    if (!ownMaterial || sharedMaterial != ownMaterial) {
        ownMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        sharedMaterial = ownMaterial;
    }
    return *ownMaterial;
}

}  // namespace engine
