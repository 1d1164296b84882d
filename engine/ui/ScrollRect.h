// A viewport onto a larger content rectangle. The normalized position says which part shows, each
// axis clamped to 0..1: horizontally 0 shows the content's left edge, vertically 1 shows its top.
// Dragging moves the content with the pointer and never past its ends. The content is expected to be
// a child of the viewport, so both measure in the same units.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Behaviour, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return normalized; }
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalized.x; }
    float verticalNormalizedPosition() const { return normalized.y; }
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    void OnDrag(const PointerEventData& event) override;

private:
    RectTransform& View();
    Rect ContentInView();
    void MoveContentTo(Vector2 position);

    Vector2 normalized{0.0f, 1.0f};
};

}  // namespace engine
