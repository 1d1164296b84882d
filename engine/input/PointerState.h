// The single pointer (mouse button 0 or the first finger) as one frame sees it, in screen pixels, y up.
// Began and Ended each last exactly one frame; a press and release fed in one frame read as both.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class PointerPhase { None, Began, Moved, Stationary, Ended };

struct PointerState {
    bool isHeld = false;      // down at the end of this frame's events
    bool wentDown = false;    // a press arrived this frame
    bool wentUp = false;      // a release arrived this frame
    Vector2 position;         // last known position, also while not pressed (the mouse hovers)
    Vector2 pressPosition;    // where the latest press went down
    Vector2 releasePosition;  // where the latest release went up, even when a press followed it
    Vector2 delta;            // movement since the previous frame while touching
    PointerPhase phase = PointerPhase::None;

    bool isTouching() const { return phase != PointerPhase::None; }
};

}  // namespace engine
