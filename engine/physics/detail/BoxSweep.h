// A bounding box moved along a straight line: the coarse stand-in for a swept piece, with which both
// the broad phase and the narrow phase turn away targets a cast cannot reach before any exact test.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/physics/detail/ConvexShape.h"

namespace engine::detail {

struct BoxSweep {
    ShapeBounds start;
    Vector2 translation;
};

inline BoxSweep SweepOf(const ConvexShape& shape, Vector2 translation) {
    return {BoundsOf(shape), translation};
}

// The box covering the swept box at every point of its move.
inline ShapeBounds CoveredBounds(const BoxSweep& sweep) {
    const ShapeBounds& start = sweep.start;
    const Vector2 translation = sweep.translation;
    return {{std::min(start.min.x, start.min.x + translation.x),
             std::min(start.min.y, start.min.y + translation.y)},
            {std::max(start.max.x, start.max.x + translation.x),
             std::max(start.max.y, start.max.y + translation.y)}};
}

// Whether the swept box can meet `target`: grown by far more than the slack and rounding of the
// exact tests, so it never turns away a target they would find.
bool Reaches(const BoxSweep& sweep, const ShapeBounds& target);

// The least fraction of the sweep at which its box, grown as for Reaches, meets `target`, if it ever
// does: no exact contact with a piece within `target` comes at a smaller fraction.
std::optional<float> EntryFraction(const BoxSweep& sweep, const ShapeBounds& target);

// That growth, for a target none of whose coordinates is further than `targetMagnitude` from zero.
float ReachMargin(const BoxSweep& sweep, float targetMagnitude);

}  // namespace engine::detail
