// The test is a ray from the origin against the difference of the two boxes, clipped slab by slab.
#include "engine/physics/detail/BoxSweep.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::detail {
namespace {

// Growth of the boxes, relative to the coordinates.
constexpr float kBoundsMargin = 1e-4f;

// Narrows [enter, leave], the fractions of the ray from the origin that lie within from..to along one
// axis; false once nothing is left.
bool ClipToSlab(float ray, float from, float to, float& enter, float& leave) {
    if (ray == 0.0f) {
        return from <= 0.0f && to >= 0.0f;
    }
    const float first = from / ray;
    const float second = to / ray;
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
    return enter <= leave;
}

}  // namespace

float ReachMargin(const BoxSweep& sweep, float targetMagnitude) {
    const Vector2 translation = sweep.translation;
    const float scale = std::max(
        {MagnitudeOf(sweep.start), targetMagnitude, std::abs(translation.x), std::abs(translation.y)});
    return kBoundsMargin * (1.0f + scale);
}

namespace {

// Narrows [enter, leave] to the fractions of the sweep at which its box, grown by the reach margin,
// overlaps `target`; false once nothing is left. Inlined, so that Reaches, which every query calls for
// each piece it keeps, holds the fractions in registers.
[[gnu::always_inline]] inline bool ClipToTarget(const BoxSweep& sweep, const ShapeBounds& target,
                                                float& enter, float& leave) {
    const Vector2 translation = sweep.translation;
    const Vector2 margin = Vector2::One() * ReachMargin(sweep, MagnitudeOf(target));
    const Vector2 low = target.min - sweep.start.max - margin;
    const Vector2 high = target.max - sweep.start.min + margin;
    return ClipToSlab(translation.x, low.x, high.x, enter, leave) &&
           ClipToSlab(translation.y, low.y, high.y, enter, leave);
}

}  // namespace

bool Reaches(const BoxSweep& sweep, const ShapeBounds& target) {
    float enter = 0.0f;
    float leave = 1.0f;
    return ClipToTarget(sweep, target, enter, leave);
}

std::optional<float> EntryFraction(const BoxSweep& sweep, const ShapeBounds& target) {
    float enter = 0.0f;
    float leave = 1.0f;
    if (!ClipToTarget(sweep, target, enter, leave)) {
        return std::nullopt;
    }
    return enter;
}

}  // namespace engine::detail
