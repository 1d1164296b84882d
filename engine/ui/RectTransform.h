// The rectangle of a widget, laid out against its parent's rectangle: anchors (fractions of the parent
// rectangle), an anchored position (offset of the pivot from the anchors' reference point), a size
// delta (added to the anchors' span) and a pivot (fraction of its own size). The object's Transform
// carries scale and rotation; its local position is derived from the rectangle data and rewritten
// whenever the rectangle is read, so the two never disagree.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform final : public Component {
public:
    // The object's rectangle, added when it has none yet.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMinValue; }
    Vector2 anchorMax() const { return anchorMaxValue; }
    Vector2 pivot() const { return pivotValue; }
    Vector2 anchoredPosition() const { return anchoredPositionValue; }
    Vector2 sizeDelta() const { return sizeDeltaValue; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 minimum, Vector2 maximum);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);
    // Sets the size delta so that the rectangle gets this size under its current anchors.
    void SetSize(Vector2 size);

    // Width and height in the object's own units.
    Vector2 size() const;
    // The rectangle in the object's local space, whose origin is the pivot.
    Rect rect() const;
    // Lower-left, upper-left, upper-right and lower-right corners in world space.
    std::array<Vector3, 4> WorldCorners() const;

    // The nearest canvas at or above this object.
    Canvas* canvas() const;
    // The screen point in this rectangle's local space (origin at the pivot); nothing when the
    // canvas cannot map screen points.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Writes the pivot's place under the parent into the Transform, for this rectangle and the ones
    // above it.
    void SyncTransform() const;
    // The same for this rectangle only: its place depends on its parent's rectangle, never on the
    // parent's Transform, so a whole tree is brought in step by syncing each rectangle once.
    void SyncSelf() const;

private:
    RectTransform* ParentRect() const;
    const Canvas* ScreenCanvasRoot() const;
    std::optional<Vector2> LocalPivotPosition() const;

    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    Vector2 anchoredPositionValue;
    Vector2 sizeDeltaValue{100.0f, 100.0f};
};

}  // namespace engine
