// A canvas nested in another draws as a layer of its own, so the walk of a canvas stops at the
// objects that carry their own canvas.
#include "engine/ui/UiRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool StartsAnotherLayer(const GameObject& object, const Canvas& layer) {
    for (const auto& component : object.components()) {
        if (const auto* own = dynamic_cast<const Canvas*>(component.get()); own != nullptr && own != &layer) {
            return true;
        }
    }
    return false;
}

void CollectGraphics(const GameObject& object, const Canvas& layer, std::vector<Graphic*>& out) {
    if (!object.activeSelf() || StartsAnotherLayer(object, layer)) {
        return;
    }
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get());
            graphic != nullptr && graphic->enabled()) {
            out.push_back(graphic);
        }
    }
    for (const GameObject* child : object.children()) {
        CollectGraphics(*child, layer, out);
    }
}

// Main thread only, as all UI: one walk is never nested in another.
std::vector<Canvas*>& CanvasList() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void GraphicsInDrawOrder(std::vector<Graphic*>& ordered) {
    ordered.clear();
    std::vector<Canvas*>& canvases = CanvasList();
    Canvas::EnabledInDrawOrder(canvases);
    for (const Canvas* canvas : canvases) {
        CollectGraphics(canvas->gameObject(), *canvas, ordered);
    }
}

Graphic* RaycastTopmost(Vector2 screenPoint) {
    static std::vector<Graphic*> ordered;
    GraphicsInDrawOrder(ordered);
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        Graphic* graphic = *it;
        if (graphic->IsRaycastable() && graphic->rectTransform().ContainsScreenPoint(screenPoint)) {
            return graphic;
        }
    }
    return nullptr;
}

}  // namespace engine
