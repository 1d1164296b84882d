// A convex piece of a collider in world space, the unit the exact narrow phase works on: up to
// kMaxVertices corners in counter-clockwise order, grown by a radius. One corner is a circle, two a
// two-sided segment, three or more a polygon.
#pragma once

#include <array>
#include <span>

#include "engine/math/Vector2.h"

namespace engine::detail {

struct ConvexShape {
    static constexpr int kMaxVertices = 8;
    std::array<Vector2, kMaxVertices> vertices{};
    int count = 0;
    float radius = 0.0f;
};

struct ShapeBounds {
    Vector2 min;
    Vector2 max;
};

ConvexShape CircleShape(Vector2 center, float radius);
ConvexShape SegmentShape(Vector2 start, Vector2 end);
// A box of full size `size` centred on `center`, turned counter-clockwise by `angleDegrees`.
ConvexShape BoxShape(Vector2 center, Vector2 size, float angleDegrees);
// The corners must be convex and at most kMaxVertices; clockwise input is reversed.
ConvexShape PolygonShape(std::span<const Vector2> corners);

ShapeBounds BoundsOf(const ConvexShape& shape);

}  // namespace engine::detail
