// Children are anchored to the upper-left corner of the parent, so an offset from that corner is
// their anchored position corrected for their own pivot.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& LayoutGroup::rectTransform() {
    return RectTransform::Of(gameObject());
}

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() {
    const Vector2 upperLeft{0.0f, 1.0f};
    std::vector<RectTransform*> arranged;
    for (GameObject* child : gameObject().children()) {
        if (child->activeSelf() && !child->isDestroyed()) {
            RectTransform& rect = RectTransform::Of(*child);
            rect.SetAnchors(upperLeft, upperLeft);
            arranged.push_back(&rect);
        }
    }
    return arranged;
}

void LayoutGroup::PlaceAt(RectTransform& child, float offsetRight, float offsetDown) {
    Vector2 size = child.size();
    Vector2 pivot = child.pivot();
    child.SetAnchoredPosition({padding.left + offsetRight + pivot.x * size.x,
                               -(padding.top + offsetDown) - (1.0f - pivot.y) * size.y});
}

}  // namespace engine
