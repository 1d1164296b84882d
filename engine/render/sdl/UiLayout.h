// Where a widget lands on the logical screen: the four corners of its rectangle in screen pixels, y
// down. A screen-space canvas stretches its reference resolution over the whole screen; a world-space
// canvas is seen through its camera (the main camera unless it names one).
#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// Corners in the widget's own order: lower-left, upper-left, upper-right, lower-right.
struct ScreenQuad {
    std::array<Vector2, 4> corners;

    Vector2 lowerLeft() const { return corners[0]; }
    Vector2 upperLeft() const { return corners[1]; }
    Vector2 upperRight() const { return corners[2]; }
    Vector2 lowerRight() const { return corners[3]; }
};

// Nothing when the widget is under no canvas, or under a world-space canvas with no camera to see it.
std::optional<ScreenQuad> ScreenQuadOf(const RectTransform& rect, Vector2 screenSize);

}  // namespace engine
