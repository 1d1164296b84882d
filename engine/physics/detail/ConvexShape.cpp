// Construction and bounds of convex pieces; every constructor leaves the corners counter-clockwise.
#include "engine/physics/detail/ConvexShape.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/math/Mathf.h"

namespace engine::detail {

// Fills fixed-size pieces from a segment, a turned box or a list of corners, leaving the radius at
// zero. PolygonShape alone checks the winding: with positive sides, BoxShape's corners start in
// order and turning keeps it.
ConvexShape SegmentShape(Vector2 start, Vector2 end) {
    ConvexShape shape;
    shape.vertices[0] = start;
    shape.vertices[1] = end;
    shape.count = 2;
    return shape;
}

ConvexShape BoxShape(Vector2 center, Vector2 size, float angleDegrees) {
    Vector2 half = size * 0.5f;
    const std::array<Vector2, 4> corners = {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y},
                                            Vector2{half.x, half.y}, Vector2{-half.x, half.y}};
    ConvexShape shape;
    for (int i = 0; i < 4; ++i) {
        shape.vertices[i] = center + Mathf::Rotate(corners[i], angleDegrees);
    }
    shape.count = 4;
    return shape;
}

ConvexShape PolygonShape(std::span<const Vector2> corners) {
    SELKA_ASSERT(corners.size() <= ConvexShape::kMaxVertices,
                 "a convex piece has at most kMaxVertices corners");
    ConvexShape shape;
    shape.count = static_cast<int>(corners.size());
    // The assertion guards this copy: a ninth corner would land past the array's end.
    std::copy(corners.begin(), corners.end(), shape.vertices.begin());
    // Twice the signed area. Corners (0,0), (0,1), (1,0) give 0 - 1 + 0 = -1, so they run
    // clockwise and are reversed.
    float twiceArea = 0.0f;
    for (int i = 0; i < shape.count; ++i) {
        twiceArea += Cross(shape.vertices[i], shape.vertices[(i + 1) % shape.count]);
    }
    if (twiceArea < 0.0f) {
        std::reverse(shape.vertices.begin(), shape.vertices.begin() + shape.count);
    }
    return shape;
}

}  // namespace engine::detail
