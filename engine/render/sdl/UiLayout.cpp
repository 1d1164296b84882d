// The layout itself is the engine's (RectTransform::WorldCorners): this only carries its corners from
// canvas or world units to screen pixels, so the picture and the pointer agree on where a widget is.
#include "engine/render/sdl/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Nested canvases lay out inside the outermost one, whose reference resolution covers the screen.
const Canvas* RootCanvas(const RectTransform& rect) {
    const Canvas* root = rect.canvas();
    while (root != nullptr) {
        const GameObject* above = root->gameObject().parent();
        const Canvas* outer = above != nullptr ? above->GetComponentInParent<Canvas>() : nullptr;
        if (outer == nullptr) {
            break;
        }
        root = outer;
    }
    return root;
}

Vector2 FromCanvasUnits(Vector3 corner, Vector2 referenceResolution, Vector2 screenSize) {
    return {corner.x / referenceResolution.x * screenSize.x,
            screenSize.y - corner.y / referenceResolution.y * screenSize.y};
}

Vector2 FromViewport(Vector3 viewport, Vector2 screenSize) {
    return {viewport.x * screenSize.x, (1.0f - viewport.y) * screenSize.y};
}

}  // namespace

std::optional<ScreenQuad> ScreenQuadOf(const RectTransform& rect, Vector2 screenSize) {
    const Canvas* root = RootCanvas(rect);
    if (root == nullptr) {
        return std::nullopt;
    }
    const Camera* camera = root->worldCamera ? root->worldCamera.get() : Camera::main();
    bool isScreenSpace = root->renderMode == RenderMode::ScreenSpace;
    if (!isScreenSpace && camera == nullptr) {
        return std::nullopt;
    }
    std::array<Vector3, 4> world = rect.WorldCorners();
    ScreenQuad quad;
    for (size_t i = 0; i < world.size(); ++i) {
        quad.corners[i] = isScreenSpace ? FromCanvasUnits(world[i], root->referenceResolution, screenSize)
                                        : FromViewport(camera->WorldToViewportPoint(world[i]), screenSize);
    }
    return quad;
}

}  // namespace engine
