// Screen-space canvases need no camera: their units are the screen's pixels. The enabled list follows
// OnEnable and OnDisable, which the runtime calls in pairs; a canvas also leaves it when it dies, so no
// list entry outlives its canvas whatever tears it down.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

uint64_t nextCreationNumber = 0;

// Never destroyed, so that a canvas that dies late in the program's exit still finds it.
std::vector<Canvas*>& EnabledCanvases() {
    static auto* enabled = new std::vector<Canvas*>();
    return *enabled;
}

}  // namespace

Canvas::Canvas() : creationNumber(nextCreationNumber++) {}

Canvas::~Canvas() {
    std::erase(EnabledCanvases(), this);
}

void Canvas::EnabledInDrawOrder(std::vector<Canvas*>& ordered) {
    ordered = EnabledCanvases();
    std::sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->creationNumber < b->creationNumber;
    });
}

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

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

void Canvas::LateUpdate() {
    rectTransform().SyncTransform();  // the rectangles above the canvas, if any, once
    gameObject().GetComponentsInChildren(syncedRects);
    for (RectTransform* rect : syncedRects) {
        rect->SyncSelf();
    }
}

}  // namespace engine
