// Each pair of neighbouring points is one two-sided segment piece.
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Log.h"

namespace engine {

// Fewer than two points leave the old chain as it was and the world is not told; accepted points
// are copied into the chain before the rebuild reads it.
bool EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
    if (points.size() < 2) {
        Log::Error("EdgeCollider2D on '" + name() + "': a chain needs at least two points");
        return false;
    }
    chain.assign(points.begin(), points.end());
    ShapeChanged();
    return true;
}

void EdgeCollider2D::BuildWorldPieces(std::vector<detail::ConvexShape>& out) const {
    // Starting at 1 pairs each point with its predecessor: four points give three pieces, an empty
    // chain none.
    for (size_t i = 1; i < chain.size(); ++i) {
        out.push_back(detail::SegmentShape(WorldPoint(chain[i - 1]), WorldPoint(chain[i])));
    }
}

}  // namespace engine
