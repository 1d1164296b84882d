// Screen-space canvases need no camera: their units are the screen's pixels.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Canvas::rectTransform() {
    return RectTransform::Of(gameObject());
}

std::optional<Vector2> Canvas::ScreenToWorld(Vector2 screenPoint) const {
    if (renderMode == RenderMode::ScreenSpace) {
        return screenPoint;
    }
    if (screenToWorld) {
        return screenToWorld(screenPoint);
    }
    if (const Camera* camera = Camera::main()) {
        return Vector2(camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}));
    }
    return std::nullopt;
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());  // the rectangle its widgets are laid out in
}

void Canvas::LateUpdate() {
    rectTransform().SyncTransform();  // the rectangles above the canvas, if any, once
    gameObject().GetComponentsInChildren(syncedRects);
    for (RectTransform* rect : syncedRects) {
        rect->SyncSelf();
    }
}

}  // namespace engine
