// The exact narrow phase: overlap of two convex pieces and the first contact of one piece swept
// along a straight line against another. Touching counts as overlapping, at any size.
#pragma once

#include <optional>

#include "engine/physics/detail/BoxSweep.h"
#include "engine/physics/detail/ConvexShape.h"

namespace engine::detail {

struct CastContact {
    float fraction = 0.0f;           // of the translation, in [0, 1]
    Vector2 normal;                  // unit, out of the target toward the moving piece
    Vector2 point;                   // on the target's surface
    bool startsOverlapping = false;  // then fraction is 0 and normal and point are left to the caller
};

bool Overlaps(const ConvexShape& a, const ConvexShape& b);

// The first contact of `moving` translated by up to `translation` with `target`, if any.
std::optional<CastContact> CastShape(const ConvexShape& moving, Vector2 translation,
                                     const ConvexShape& target);
// The same, for a cast against many targets: `sweep` must be SweepOf(moving, translation).
std::optional<CastContact> CastShape(const ConvexShape& moving, const BoxSweep& sweep,
                                     const ConvexShape& target);

}  // namespace engine::detail
