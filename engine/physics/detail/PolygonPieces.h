// Splits a simple polygon outline into convex pieces of at most ConvexShape::kMaxVertices corners,
// which together cover exactly the outline's inside.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/detail/ConvexShape.h"

namespace engine::detail {

// A convex outline within the corner limit stays one piece; any other is cut into triangles.
// Fewer than three corners, or an outline that is not simple, gives no pieces.
std::vector<ConvexShape> PolygonPieces(std::span<const Vector2> outline);

}  // namespace engine::detail
