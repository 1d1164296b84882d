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
    return std::max(contentLength - viewLength, 0.0f);
}

}  // namespace

RectTransform& ScrollRect::View() {
    return viewport ? *viewport : RectTransform::Of(gameObject());
}

Rect ScrollRect::ContentInView() {
    std::array<Vector3, 4> corners = content->WorldCorners();
    Transform& view = View().transform();
    Vector2 lowerLeft = view.InverseTransformPoint(corners[0]);
    Vector2 upperRight = view.InverseTransformPoint(corners[2]);
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Vector2 clamped{Mathf::Clamp01(position.x), Mathf::Clamp01(position.y)};
    MoveContentTo(clamped);
    if (clamped == normalized) {
        return;
    }
    normalized = clamped;
    onValueChanged.Invoke(normalized);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, normalized.y});
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({normalized.x, position});
}

void ScrollRect::MoveContentTo(Vector2 position) {
    if (!content) {
        return;
    }
    Rect view = View().rect();
    Rect shown = ContentInView();
    Vector2 shift;
    if (horizontal) {
        float wantedLeft = view.xMin() - position.x * Hidden(shown.width, view.width);
        shift.x = wantedLeft - shown.xMin();
    }
    if (vertical) {
        float wantedTop = view.yMax() + (1.0f - position.y) * Hidden(shown.height, view.height);
        shift.y = wantedTop - shown.yMax();
    }
    content->SetAnchoredPosition(content->anchoredPosition() + shift);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!content || !isActiveAndEnabled()) {
        return;
    }
    Rect view = View().rect();
    Rect shown = ContentInView();
    Vector2 wanted = normalized;
    float hiddenWidth = Hidden(shown.width, view.width);
    float hiddenHeight = Hidden(shown.height, view.height);
    if (horizontal && hiddenWidth > 0.0f) {
        wanted.x = (view.xMin() - (shown.xMin() + event.delta.x)) / hiddenWidth;
    }
    if (vertical && hiddenHeight > 0.0f) {
        wanted.y = 1.0f - (shown.yMax() + event.delta.y - view.yMax()) / hiddenHeight;
    }
    SetNormalizedPosition(wanted);
}

}  // namespace engine
