// Both queries work on the Minkowski difference (target minus moving), which turns them into the
// distance from the origin to, and a ray from the origin against, one grown convex polygon.
#include "engine/physics/detail/ShapeCast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/detail/BoxSweep.h"

namespace engine::detail {
namespace {

constexpr int kMaxDifferenceVertices = 2 * ConvexShape::kMaxVertices;
// Slack along an edge, relative to its length, so a ray through a corner of an ungrown polygon is
// not lost between the two edges that meet there.
constexpr float kEdgeSlack = 1e-5f;
// How far from the grown surface, relative to the coordinates, a start still counts as touching it.
constexpr float kTouchTolerance = 1e-4f;

struct Difference {
    std::array<Vector2, kMaxDifferenceVertices> vertices{};
    int count = 0;
    float radius = 0.0f;
};

// Counter-clockwise hull without collinear corners (monotone chain); fewer than three corners when the
// points are collinear or equal.
int ConvexHull(std::span<Vector2> points, std::array<Vector2, kMaxDifferenceVertices>& hull) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::array<Vector2, 2 * ConvexShape::kMaxVertices * ConvexShape::kMaxVertices + 1> chain{};
    int size = 0;
    auto push = [&chain, &size](Vector2 point, int floor) {
        while (size >= floor + 2 &&
               Cross(chain[size - 1] - chain[size - 2], point - chain[size - 2]) <= 0.0f) {
            --size;
        }
        chain[size++] = point;
    };
    for (Vector2 point : points) {
        push(point, 0);
    }
    int lowerSize = size;
    for (int i = static_cast<int>(points.size()) - 2; i >= 0; --i) {
        push(points[i], lowerSize - 1);
    }
    int count = std::max(1, size - 1);  // the chain ends where it started
    if (count == 2 && chain[0] == chain[1]) {
        count = 1;
    }
    std::copy(chain.begin(), chain.begin() + count, hull.begin());
    return count;
}

Difference MinkowskiDifference(const ConvexShape& target, const ConvexShape& moving) {
    Difference difference;
    difference.radius = target.radius + moving.radius;
    if (moving.count == 1) {
        difference.count = target.count;
        for (int i = 0; i < target.count; ++i) {
            difference.vertices[i] = target.vertices[i] - moving.vertices[0];
        }
        return difference;
    }
    std::array<Vector2, ConvexShape::kMaxVertices * ConvexShape::kMaxVertices> sums{};
    int sumCount = 0;
    for (int i = 0; i < target.count; ++i) {
        for (int j = 0; j < moving.count; ++j) {
            sums[sumCount++] = target.vertices[i] - moving.vertices[j];
        }
    }
    difference.count = ConvexHull(std::span(sums.data(), sumCount), difference.vertices);
    return difference;
}

float DistanceToSegment(Vector2 point, Vector2 start, Vector2 end) {
    Vector2 edge = end - start;
    float lengthSquared = edge.SqrMagnitude();
    float along =
        lengthSquared > 0.0f ? std::clamp(Dot(point - start, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (start + edge * along - point).Magnitude();
}

bool ContainsOrigin(const Difference& difference) {
    for (int i = 0; i < difference.count; ++i) {
        Vector2 start = difference.vertices[i];
        Vector2 end = difference.vertices[(i + 1) % difference.count];
        if (Cross(end - start, -start) < 0.0f) {
            return false;
        }
    }
    return true;
}

float DistanceFromOrigin(const Difference& difference) {
    if (difference.count >= 3 && ContainsOrigin(difference)) {
        return 0.0f;
    }
    if (difference.count == 1) {
        return difference.vertices[0].Magnitude();
    }
    float nearest = std::numeric_limits<float>::max();
    int edges = difference.count == 2 ? 1 : difference.count;
    for (int i = 0; i < edges; ++i) {
        nearest = std::min(nearest, DistanceToSegment({}, difference.vertices[i],
                                                      difference.vertices[(i + 1) % difference.count]));
    }
    return nearest;
}

// Whether the origin lies outside the difference's bounds, on some axis, by more than its radius and a
// margin far above the rounding of DistanceFromOrigin, which then cannot find it within the radius: the
// distance to a polygon is no less than to its bounds. Most candidates start clear of the target, and
// this spares them the distance to every edge.
bool StartsClear(const Difference& difference) {
    Vector2 low = difference.vertices[0];
    Vector2 high = low;
    for (int i = 1; i < difference.count; ++i) {
        low = {std::min(low.x, difference.vertices[i].x), std::min(low.y, difference.vertices[i].y)};
        high = {std::max(high.x, difference.vertices[i].x), std::max(high.y, difference.vertices[i].y)};
    }
    const float scale =
        std::max({1.0f, std::abs(low.x), std::abs(low.y), std::abs(high.x), std::abs(high.y)});
    const float reach = difference.radius + kTouchTolerance * scale;
    return low.x > reach || low.y > reach || high.x < -reach || high.y < -reach;
}

// Whether the two shapes touch or overlap where they stand.
bool ReachesOrigin(const Difference& difference) {
    return !StartsClear(difference) && DistanceFromOrigin(difference) <= difference.radius;
}

// An edge's length and its outward unit normal, to the right of the edge; no normal for an edge of no
// length.
struct EdgeFrame {
    float length;
    Vector2 normal;
};

// Within this size a float's square is neither rounded to zero nor beyond the largest float.
constexpr float kLeastSquarable = 1e-18f;
constexpr float kMostSquarable = 1e18f;

bool IsSquarable(float value) {
    const float size = std::abs(value);
    return size > kLeastSquarable && size < kMostSquarable;
}

// An edge along an axis, as every edge of an upright box is, gets the very length and normal the root
// and the divisions give, without them: the rounded root of a float's rounded square is its size, and
// a float over its size is one.
EdgeFrame FrameOf(Vector2 edge) {
    if (edge.x == 0.0f && IsSquarable(edge.y)) {
        return {std::abs(edge.y), {edge.y > 0.0f ? 1.0f : -1.0f, -edge.x}};
    }
    if (edge.y == 0.0f && IsSquarable(edge.x)) {
        return {std::abs(edge.x), {edge.y, edge.x > 0.0f ? -1.0f : 1.0f}};
    }
    const float length = edge.Magnitude();
    if (length <= 0.0f) {
        return {length, {}};
    }
    return {length, {edge.y / length, -edge.x / length}};
}

// A start that only touches the grown polygon, moving away from or along every face it touches, is
// no contact: a shape resting on a wall casts off it freely, as one just clear of it would, while one
// that presses into the wall or starts inside it still overlaps from the start.
bool LeavesTouchingSurface(const Difference& difference, Vector2 translation) {
    if (difference.count < 3 || translation.SqrMagnitude() == 0.0f) {
        return false;
    }
    float scale = 1.0f;
    for (int i = 0; i < difference.count; ++i) {
        scale = std::max({scale, std::abs(difference.vertices[i].x), std::abs(difference.vertices[i].y)});
    }
    const float touching = difference.radius - kTouchTolerance * scale;
    bool touches = false;
    for (int i = 0; i < difference.count; ++i) {
        const Vector2 start = difference.vertices[i];
        const auto [length, normal] = FrameOf(difference.vertices[(i + 1) % difference.count] - start);
        if (length <= 0.0f) {
            continue;
        }
        if (-Dot(start, normal) < touching) {
            continue;
        }
        if (Dot(translation, normal) < 0.0f) {
            return false;
        }
        touches = true;
    }
    return touches;
}

struct RayContact {
    float fraction = std::numeric_limits<float>::max();
    Vector2 normal;
};

// The ray from the origin along `ray` entering the band grown outward from the edge start->end; its
// outward side is to the right of the edge.
void CastAgainstEdge(Vector2 ray, Vector2 start, Vector2 end, float radius, RayContact& best) {
    const Vector2 edge = end - start;
    const auto [length, normal] = FrameOf(edge);
    if (length <= 0.0f) {
        return;
    }
    float approach = Dot(ray, normal);
    if (approach >= 0.0f) {
        return;
    }
    float height = -Dot(start, normal);
    float fraction = (radius - height) / approach;
    if (fraction < 0.0f || fraction > 1.0f || fraction >= best.fraction) {
        return;
    }
    float along = Dot(ray * fraction - start, edge) / length;
    float slack = kEdgeSlack * length;
    if (along < -slack || along > length + slack) {
        return;
    }
    best = {fraction, normal};
}

// Measured from the ray's closest approach to the centre rather than through the quadratic's
// discriminant, which loses the small radii of bullets to cancellation.
void CastAgainstDisk(Vector2 ray, Vector2 center, float radius, RayContact& best) {
    float lengthSquared = ray.SqrMagnitude();
    float closest = Dot(center, ray) / lengthSquared;
    float missSquared = (center - ray * closest).SqrMagnitude();
    float radiusSquared = radius * radius;
    if (missSquared > radiusSquared) {
        return;
    }
    float fraction = closest - std::sqrt((radiusSquared - missSquared) / lengthSquared);
    if (fraction < 0.0f || fraction > 1.0f || fraction >= best.fraction) {
        return;
    }
    best = {fraction, (ray * fraction - center) / radius};
}

RayContact CastRay(const Difference& difference, Vector2 ray) {
    RayContact best;
    if (difference.count == 2) {
        CastAgainstEdge(ray, difference.vertices[0], difference.vertices[1], difference.radius, best);
        CastAgainstEdge(ray, difference.vertices[1], difference.vertices[0], difference.radius, best);
    } else if (difference.count >= 3) {
        for (int i = 0; i < difference.count; ++i) {
            CastAgainstEdge(ray, difference.vertices[i], difference.vertices[(i + 1) % difference.count],
                            difference.radius, best);
        }
    }
    if (difference.radius > 0.0f) {
        for (int i = 0; i < difference.count; ++i) {
            CastAgainstDisk(ray, difference.vertices[i], difference.radius, best);
        }
    }
    return best;
}

// The one or two corners of a piece furthest along `direction`: a corner, or a face seen edge-on.
struct SupportFeature {
    std::array<Vector2, 2> points{};
    int count = 0;
};

SupportFeature Support(const ConvexShape& shape, Vector2 direction, Vector2 offset) {
    float furthest = -std::numeric_limits<float>::max();
    for (int i = 0; i < shape.count; ++i) {
        furthest = std::max(furthest, Dot(shape.vertices[i], direction));
    }
    float tolerance = 1e-5f * (1.0f + std::abs(furthest));
    SupportFeature feature;
    for (int i = 0; i < shape.count && feature.count < 2; ++i) {
        if (Dot(shape.vertices[i], direction) >= furthest - tolerance) {
            feature.points[feature.count++] = shape.vertices[i] + offset + direction * shape.radius;
        }
    }
    return feature;
}

// Where the swept piece, moved by `offset`, touches the target whose surface faces along `normal`:
// the touching corner, or the middle of the stretch two touching faces share.
Vector2 ContactPoint(const ConvexShape& moving, Vector2 offset, const ConvexShape& target, Vector2 normal) {
    SupportFeature movingSide = Support(moving, -normal, offset);
    if (movingSide.count == 1) {
        return movingSide.points[0];
    }
    SupportFeature targetSide = Support(target, normal, {});
    if (targetSide.count == 1) {
        return targetSide.points[0];
    }
    Vector2 tangent{-normal.y, normal.x};
    auto span = [tangent](const SupportFeature& feature) {
        float a = Dot(feature.points[0], tangent);
        float b = Dot(feature.points[1], tangent);
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    auto [movingLow, movingHigh] = span(movingSide);
    auto [targetLow, targetHigh] = span(targetSide);
    float middle = 0.5f * (std::max(movingLow, targetLow) + std::min(movingHigh, targetHigh));
    Vector2 onFace = targetSide.points[0];
    return onFace + tangent * (middle - Dot(onFace, tangent));
}

}  // namespace

bool Overlaps(const ConvexShape& a, const ConvexShape& b) {
    Difference difference = MinkowskiDifference(b, a);
    return ReachesOrigin(difference);
}

std::optional<CastContact> CastShape(const ConvexShape& moving, Vector2 translation,
                                     const ConvexShape& target) {
    return CastShape(moving, SweepOf(moving, translation), target);
}

std::optional<CastContact> CastShape(const ConvexShape& moving, const BoxSweep& sweep,
                                     const ConvexShape& target) {
    // The box test turns away at a few products the targets a long cast only passes by.
    if (!Reaches(sweep, BoundsOf(target))) {
        return std::nullopt;
    }
    const Vector2 translation = sweep.translation;
    Difference difference = MinkowskiDifference(target, moving);
    if (ReachesOrigin(difference)) {
        if (LeavesTouchingSurface(difference, translation)) {
            return std::nullopt;
        }
        CastContact overlap;
        overlap.startsOverlapping = true;
        return overlap;
    }
    if (translation.SqrMagnitude() == 0.0f) {
        return std::nullopt;
    }
    RayContact contact = CastRay(difference, translation);
    if (contact.fraction > 1.0f) {
        return std::nullopt;
    }
    Vector2 offset = translation * contact.fraction;
    return CastContact{contact.fraction, contact.normal,
                       ContactPoint(moving, offset, target, contact.normal)};
}

}  // namespace engine::detail
