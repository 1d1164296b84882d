// A bounding box moved along a straight line: the coarse stand-in for a swept piece, with which both
// the broad phase and the narrow phase turn away targets a cast cannot reach before any exact test.
#pragma once

#include "engine/physics/detail/ConvexShape.h"

namespace engine::detail {

struct BoxSweep {
    ShapeBounds start;
    Vector2 translation;
};

BoxSweep SweepOf(const ConvexShape& shape, Vector2 translation);

// The box covering the swept box at every point of its move.
ShapeBounds CoveredBounds(const BoxSweep& sweep);

// Whether the swept box can meet `target`: grown by far more than the slack and rounding of the
// exact tests, so it never turns away a target they would find.
bool Reaches(const BoxSweep& sweep, const ShapeBounds& target);

// That growth, for a target none of whose coordinates is further than `targetMagnitude` from zero.
float ReachMargin(const BoxSweep& sweep, float targetMagnitude);

}  // namespace engine::detail
