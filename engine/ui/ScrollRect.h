// A viewport onto a larger content rectangle. The normalized position says which part shows, each
// axis clamped to 0..1: horizontally 0 shows the content's left edge, vertically 1 shows its top.
// An axis whose content fits in the view reads 0 horizontally and 1 vertically. Dragging moves the
// content with the pointer and never past its ends. The content is expected to be a child of the
// viewport, so both measure in the same units.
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

    // Read from where the content is, so it follows any other move of the content too.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    void OnDrag(const PointerEventData& event) override;

private:
    RectTransform& View() const;
    Rect ContentInView() const;
    // The normalized position at which the content would stand at `shown` in the view.
    Vector2 NormalizedAt(Rect shown) const;
    void MoveContentTo(Vector2 position);
};

}  // namespace engine
