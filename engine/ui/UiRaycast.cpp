// A canvas nested in another draws as a layer of its own, so the walk of a canvas stops at the
// objects that carry their own canvas.
#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void CollectGraphics(const GameObject& object, const Canvas& layer, std::vector<Graphic*>& out) {
    if (!object.activeSelf()) {
        return;
    }
    if (const Canvas* own = object.GetComponent<Canvas>(); own != nullptr && own != &layer) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled()) {
            out.push_back(graphic);
        }
    }
    for (const GameObject* child : object.children()) {
        CollectGraphics(*child, layer, out);
    }
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder() {
    std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->enabled(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> ordered;
    for (const Canvas* canvas : canvases) {
        CollectGraphics(canvas->gameObject(), *canvas, ordered);
    }
    return ordered;
}

Graphic* RaycastTopmost(Vector2 screenPoint) {
    std::vector<Graphic*> ordered = GraphicsInDrawOrder();
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        Graphic* graphic = *it;
        if (graphic->IsRaycastable() && graphic->rectTransform().ContainsScreenPoint(screenPoint)) {
            return graphic;
        }
    }
    return nullptr;
}

}  // namespace engine
