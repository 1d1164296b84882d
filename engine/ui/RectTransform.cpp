// Layout rule: size = (anchorMax - anchorMin) x parent size + sizeDelta, and the pivot sits at the
// anchors' reference point (the anchors' span interpolated by the pivot) plus the anchored position.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Turns anchors, pivot, offset and size delta into a Transform position, and answers size and hit
// queries from the same data. Each setter stores its value and repositions this object alone;
// children are not touched. Sizes are not cached but worked out by recursion through the parents.
// World and screen queries therefore sync the whole chain of ancestors before using the Transform.
Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    anchorMinValue = anchor;
    SyncSelf();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    anchorMaxValue = anchor;
    SyncSelf();
}

// Both anchors are stored before the one sync, so no position is written from a mix of old and
// new. The size delta stays, so the size can change: under a parent 400 wide with delta 100, going
// from 0.5..0.5 to 0..1 widens the rectangle from 100 to 500.
void RectTransform::SetAnchors(Vector2 minimum, Vector2 maximum) {
    anchorMinValue = minimum;
    anchorMaxValue = maximum;
    SyncSelf();
}

void RectTransform::SetPivot(Vector2 pivot) {
    pivotValue = pivot;
    SyncSelf();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPositionValue = position;
    SyncSelf();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDeltaValue = size;
    SyncSelf();
}

// Inverts the formula in size(): with anchors 0..1 under a parent 400 wide, asking for 300 stores
// a delta of -100. Without a parent rectangle the span is zero and the delta is the size itself.
void RectTransform::SetSize(Vector2 size) {
    RectTransform* parent = ParentRect();
    Vector2 span = parent != nullptr ? Scale(anchorMaxValue - anchorMinValue, parent->size()) : Vector2{};
    SetSizeDelta(size - span);
}

// Looks at the direct parent only; a plain object in between cuts the rectangle off from any
// rectangle higher up.
RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject().parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

const Canvas* RectTransform::ScreenCanvasRoot() const {
    const Canvas* own = gameObject().GetComponent<Canvas>();
    // A canvas nested under another rectangle fails this test and is laid out like any other
    // widget.
    bool isRoot = own != nullptr && own->renderMode == RenderMode::ScreenSpace && ParentRect() == nullptr;
    return isRoot ? own : nullptr;
}

Vector2 RectTransform::size() const {
    // The root takes its size from the canvas, so its anchors and size delta have no effect here.
    if (const Canvas* screen = ScreenCanvasRoot()) {
        return screen->referenceResolution;
    }
    if (RectTransform* parent = ParentRect()) {
        return Scale(anchorMaxValue - anchorMinValue, parent->size()) + sizeDeltaValue;
    }
    return sizeDeltaValue;
}

Rect RectTransform::rect() const {
    Vector2 extent = size();
    // The origin is the pivot: size 100 x 40 with pivot (0.5, 0.5) gives a lower-left corner of
    // (-50, -20).
    Vector2 lowerLeft = -Scale(pivotValue, extent);
    return {lowerLeft.x, lowerLeft.y, extent.x, extent.y};
}

std::optional<Vector2> RectTransform::LocalPivotPosition() const {
    if (const Canvas* screen = ScreenCanvasRoot()) {
        // Puts the root's lower-left corner at its parent space's origin, before scale and
        // rotation: 1920 wide with pivot 0.5 gives x = 960, and the left edge lies 960 to the left
        // of that.
        return Scale(pivotValue, screen->referenceResolution);
    }
    RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return std::nullopt;  // a free rectangle stays where its Transform puts it
    }
    Rect parentRect = parent->rect();
    // On one axis, with a parent spanning -200..200, anchors 0..1, pivot 0.25 and anchored
    // position 10, the reference point is 0.25 and the result is -200 + 0.25 x 400 + 10 = -90.
    Vector2 anchorPoint = anchorMinValue + Scale(anchorMaxValue - anchorMinValue, pivotValue);
    return parentRect.min() + Scale(anchorPoint, parentRect.size()) + anchoredPositionValue;
}

void RectTransform::SyncSelf() const {
    if (std::optional<Vector2> local = LocalPivotPosition()) {
        // The layout is flat, so the depth set on the Transform is carried over.
        float depth = transform().localPosition().z;
        transform().SetLocalPosition({local->x, local->y, depth});
    }
}

void RectTransform::SyncTransform() const {
    if (RectTransform* parent = ParentRect()) {
        parent->SyncTransform();
    }
    SyncSelf();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    // Points pass through every Transform above, so stale ancestors would give wrong corners.
    // ScrollRect reads corners 0 and 2 by index, so the order must hold.
    SyncTransform();
    Rect local = rect();
    const Transform& own = transform();
    return {own.TransformPoint(Vector3(local.min())), own.TransformPoint(Vector3(local.xMin(), local.yMax())),
            own.TransformPoint(Vector3(local.max())),
            own.TransformPoint(Vector3(local.xMax(), local.yMin()))};
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    const Canvas* owner = canvas();
    std::optional<Vector2> world = owner != nullptr ? owner->ScreenToWorld(screenPoint) : std::nullopt;
    if (!world) {
        return std::nullopt;
    }
    SyncTransform();
    return Vector2(transform().InverseTransformPoint(Vector3(*world)));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    std::optional<Vector2> local = ScreenPointToLocalPoint(screenPoint);
    // Testing in local space keeps the check right for rotated or scaled widgets. A point that
    // cannot be mapped counts as outside.
    return local && rect().Contains(*local);
}

}  // namespace engine
