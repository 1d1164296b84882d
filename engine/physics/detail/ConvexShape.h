// A convex piece of a collider in world space, the unit the exact narrow phase works on: up to
// kMaxVertices corners in counter-clockwise order, grown by a radius. One corner is a circle, two a
// two-sided segment, three or more a polygon.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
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

// Inline, as the one shape built for each of a step's many bullet casts.
inline ConvexShape CircleShape(Vector2 center, float radius) {
    ConvexShape shape;
    shape.vertices[0] = center;
    shape.count = 1;
    shape.radius = radius;
    return shape;
}
ConvexShape SegmentShape(Vector2 start, Vector2 end);
// A box of full size `size` centred on `center`, turned counter-clockwise by `angleDegrees`.
ConvexShape BoxShape(Vector2 center, Vector2 size, float angleDegrees);
// The corners must be convex and at most kMaxVertices; clockwise input is reversed.
ConvexShape PolygonShape(std::span<const Vector2> corners);

// The largest size of a coordinate of the box, the measure of the rounding in tests on it.
inline float MagnitudeOf(const ShapeBounds& bounds) {
    return std::max(
        {std::abs(bounds.min.x), std::abs(bounds.min.y), std::abs(bounds.max.x), std::abs(bounds.max.y)});
}

// Inline: every cast takes the bounds of its own shape and of each candidate.
inline ShapeBounds BoundsOf(const ConvexShape& shape) {
    ShapeBounds bounds{shape.vertices[0], shape.vertices[0]};
    for (int i = 1; i < shape.count; ++i) {
        bounds.min = {std::min(bounds.min.x, shape.vertices[i].x),
                      std::min(bounds.min.y, shape.vertices[i].y)};
        bounds.max = {std::max(bounds.max.x, shape.vertices[i].x),
                      std::max(bounds.max.y, shape.vertices[i].y)};
    }
    Vector2 grow{shape.radius, shape.radius};
    return {bounds.min - grow, bounds.max + grow};
}

}  // namespace engine::detail
