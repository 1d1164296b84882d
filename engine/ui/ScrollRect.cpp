// Positions are computed in the viewport's local space from the content's corners, so the content's
// own anchors and pivot do not matter.
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// How far the content reaches past the view on one axis; 0 when it fits.
float Hidden(float contentLength, float viewLength) {
    // Content 300 long in a view of 200 hides 100; content of 150 hides 0, which callers must
    // check before dividing.
    return std::max(contentLength - viewLength, 0.0f);
}

}  // namespace

RectTransform& ScrollRect::View() const {
    return viewport ? *viewport : RectTransform::Of(gameObject());
}

Rect ScrollRect::ContentInView() const {
    // Content must be set; callers check it. WorldCorners also syncs the Transforms above the
    // content, including a parent viewport, before the view's Transform is used below. Going
    // through world space takes the content's own scale into account.
    std::array<Vector3, 4> corners = content->WorldCorners();
    Transform& view = View().transform();
    Vector2 lowerLeft = view.InverseTransformPoint(corners[0]);
    Vector2 upperRight = view.InverseTransformPoint(corners[2]);
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

Vector2 ScrollRect::NormalizedAt(Rect shown) const {
    Rect view = View().rect();
    float hiddenWidth = Hidden(shown.width, view.width);
    float hiddenHeight = Hidden(shown.height, view.height);
    // With the view's left edge at -100, the content's at -130 and 100 hidden, x is 30 / 100 =
    // 0.3. The vertical axis measures from the top, hence the subtraction from 1.
    float x = hiddenWidth > 0.0f ? (view.xMin() - shown.xMin()) / hiddenWidth : 0.0f;
    float y = hiddenHeight > 0.0f ? 1.0f - (shown.yMax() - view.yMax()) / hiddenHeight : 1.0f;
    return {Mathf::Clamp01(x), Mathf::Clamp01(y)};
}

Vector2 ScrollRect::normalizedPosition() const {
    return content ? NormalizedAt(ContentInView()) : Vector2{0.0f, 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!content) {
        return;
    }
    Vector2 before = normalizedPosition();
    MoveContentTo({Mathf::Clamp01(position.x), Mathf::Clamp01(position.y)});
    // Read back instead of taken from the request, so a switched-off axis or content that fits
    // raises no event.
    Vector2 after = normalizedPosition();
    if (after != before) {
        onValueChanged.Invoke(after);
    }
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, verticalNormalizedPosition()});
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({horizontalNormalizedPosition(), position});
}

void ScrollRect::MoveContentTo(Vector2 position) {
    Rect view = View().rect();
    Rect shown = ContentInView();
    Vector2 shift;
    if (horizontal) {
        // The inverse of NormalizedAt: 0.3 with 100 hidden puts the left edge at -100 - 30 = -130.
        // Content that fits is aligned to the view's left edge, and below to its top.
        float wantedLeft = view.xMin() - position.x * Hidden(shown.width, view.width);
        shift.x = wantedLeft - shown.xMin();
    }
    if (vertical) {
        float wantedTop = view.yMax() + (1.0f - position.y) * Hidden(shown.height, view.height);
        shift.y = wantedTop - shown.yMax();
    }
    // Moving the anchored position shifts the whole rectangle equally, whatever its anchors and
    // pivot.
    content->SetAnchoredPosition(content->anchoredPosition() + shift);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!content || !isActiveAndEnabled()) {
        return;
    }
    // The movement is tried on a copy of the rectangle, and NormalizedAt clamps the outcome. From
    // -130 in the example above, a delta of 50 gives -80, which reads as -0.2 and becomes 0, so
    // the content stops at its left end.
    Rect dragged = ContentInView();
    dragged.x += horizontal ? event.delta.x : 0.0f;
    dragged.y += vertical ? event.delta.y : 0.0f;
    SetNormalizedPosition(NormalizedAt(dragged));
}

}  // namespace engine
