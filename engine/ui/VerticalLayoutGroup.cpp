// A child's offset down is the heights of the children above it plus one spacing per gap.
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::ArrangeChildren() {
    float innerWidth = rectTransform().size().x - padding.left - padding.right;
    float offsetDown = 0.0f;
    for (RectTransform* child : ArrangedChildren()) {
        if (controlChildWidth) {
            child->SetSizeDelta({innerWidth, child->sizeDelta().y});
        }
        PlaceAt(*child, 0.0f, offsetDown);
        offsetDown += child->size().y + spacing;
    }
}

}  // namespace engine
