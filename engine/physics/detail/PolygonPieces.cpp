// Ear clipping on a counter-clockwise copy of the outline; a convex outline skips it.
#include "engine/physics/detail/PolygonPieces.h"

#include <algorithm>

#include "engine/physics/detail/ShapeCast.h"

namespace engine::detail {
namespace {

// Sums the cross products of neighbouring corners, the last paired with the first.
// Counter-clockwise outlines come out positive: the unit square (0,0), (1,0), (1,1), (0,1) gives 0
// + 1 + 1 + 0 = 2.
float TwiceSignedArea(std::span<const Vector2> outline) {
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return area;
}

// Looks only at the turn at each corner, so a five-pointed star drawn in one stroke would pass
// too; the answer means convex only for a ring IsSimple has accepted.
bool IsConvexCounterClockwise(std::span<const Vector2> outline) {
    size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = outline[i];
        Vector2 b = outline[(i + 1) % count];
        Vector2 c = outline[(i + 2) % count];
        if (Cross(b - a, c - b) < 0.0f) {
            return false;
        }
    }
    return true;
}

// Corners on a straight line between their neighbours add nothing and would never be clipped as ears.
std::vector<Vector2> WithoutStraightCorners(const std::vector<Vector2>& ring) {
    std::vector<Vector2> kept;
    size_t count = ring.size();
    for (size_t i = 0; i < count; ++i) {
        // Adding count first keeps the unsigned index from wrapping below zero at the first
        // corner.
        Vector2 before = ring[(i + count - 1) % count];
        Vector2 after = ring[(i + 1) % count];
        if (Cross(ring[i] - before, after - ring[i]) != 0.0f) {
            kept.push_back(ring[i]);
        }
    }
    return kept;
}

// No two edges that are not neighbours on the ring may meet, not even at a single point; ear
// clipping would otherwise cut a crossing outline into pieces that cover the wrong area.
bool IsSimple(const std::vector<Vector2>& ring) {
    size_t count = ring.size();
    auto edge = [&ring, count](size_t i) { return SegmentShape(ring[i], ring[(i + 1) % count]); };
    for (size_t i = 0; i < count; ++i) {
        // Edge 0 also neighbours the last edge, through corner 0. With four corners the pairs
        // tested are 0-2 and 1-3; a triangle has none.
        size_t lastNonNeighbour = i == 0 ? count - 2 : count - 1;
        for (size_t j = i + 2; j <= lastNonNeighbour; ++j) {
            if (Overlaps(edge(i), edge(j))) {
                return false;
            }
        }
    }
    return true;
}

// Needs a, b, c counter-clockwise; a point on the border counts as inside.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

bool IsEar(const std::vector<Vector2>& ring, size_t index) {
    size_t count = ring.size();
    Vector2 a = ring[(index + count - 1) % count];
    Vector2 b = ring[index];
    Vector2 c = ring[(index + 1) % count];
    // A corner that turns right or runs straight is no ear; clipping can leave straight ones
    // behind.
    if (Cross(b - a, c - b) <= 0.0f) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        Vector2 p = ring[i];
        // Compared by value, so another corner at the same position does not block the ear either.
        if (p == a || p == b || p == c) {
            continue;
        }
        if (InsideTriangle(p, a, b, c)) {
            return false;
        }
    }
    return true;
}

// Expects a counter-clockwise ring of at least three corners. Each pass cuts one off, so six
// corners give four triangles.
std::vector<ConvexShape> Triangulate(std::vector<Vector2> ring) {
    std::vector<ConvexShape> pieces;
    while (ring.size() > 3) {
        size_t count = ring.size();
        size_t ear = 0;
        while (ear < count && !IsEar(ring, ear)) {
            ++ear;
        }
        // Without an ear the pieces already cut are dropped too: the caller gets the whole outline
        // or nothing.
        if (ear == count) {
            return {};
        }
        const std::array<Vector2, 3> triangle = {ring[(ear + count - 1) % count], ring[ear],
                                                 ring[(ear + 1) % count]};
        pieces.push_back(PolygonShape(triangle));
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    pieces.push_back(PolygonShape(ring));
    return pieces;
}

}  // namespace

std::vector<ConvexShape> PolygonPieces(std::span<const Vector2> outline) {
    if (outline.size() < 3) {
        return {};
    }
    std::vector<Vector2> ring = WithoutStraightCorners({outline.begin(), outline.end()});
    // The size test must come first, as IsSimple's count - 2 would wrap for a single corner.
    if (ring.size() < 3 || !IsSimple(ring)) {
        return {};
    }
    // The convexity test and the ear test both read a left turn as convex, so the winding is
    // settled before either runs.
    if (TwiceSignedArea(ring) < 0.0f) {
        std::reverse(ring.begin(), ring.end());
    }
    if (ring.size() <= ConvexShape::kMaxVertices && IsConvexCounterClockwise(ring)) {
        return {PolygonShape(ring)};
    }
    return Triangulate(std::move(ring));
}

}  // namespace engine::detail
