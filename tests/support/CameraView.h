// What the camera shows with its default look, worked out from the screen rather than read from the
// game: it sits at the origin with an orthographic size of 3.2 (half the view's height) on the 9:16
// portrait screen, so the view reaches 3.2 x 9 / 16 = 1.8 units to either side.
#pragma once

#include <cmath>

namespace testsupport {

constexpr double kViewHalfHeight = 3.2;
constexpr double kViewHalfWidth = kViewHalfHeight * 9.0 / 16.0;

// On the view's edge counts as inside.
inline bool InsideCameraView(double x, double y) {
    return std::abs(x) <= kViewHalfWidth && std::abs(y) <= kViewHalfHeight;
}

}  // namespace testsupport
