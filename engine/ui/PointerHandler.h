// What a component answers to the pointer. The event system sends a press and the drags and release
// that follow it to the handler that took the press, and a click when the release lands on it again.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
    Vector2 position;       // screen pixels, y up
    Vector2 pressPosition;  // where the press went down
    Vector2 delta;          // movement since the previous frame
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
};

}  // namespace engine
