// The base of layouts that place the active children of an object inside its rectangle, from the
// upper-left corner, within a padding. A layout arranges once per frame (after Update) and on request;
// it owns its children's anchors, so it sets them to the upper-left corner.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class LayoutGroup : public Behaviour {
public:
    Padding padding;

    virtual void ArrangeChildren() = 0;

protected:
    LayoutGroup() = default;
    void LateUpdate() override { ArrangeChildren(); }

    RectTransform& rectTransform();
    // Shown children not being destroyed, in sibling order, anchored to the upper-left corner.
    std::vector<RectTransform*> ArrangedChildren();
    // Puts a child's upper-left corner at an offset (x right, y down) from the padded upper-left
    // corner of this rectangle.
    void PlaceAt(RectTransform& child, float offsetRight, float offsetDown);
};

}  // namespace engine
