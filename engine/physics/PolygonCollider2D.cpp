// The local pieces are mapped corner by corner, so rotation, scale and mirroring all carry over.
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/detail/PolygonPieces.h"

namespace engine {

// Cuts an outline into convex local pieces once, then maps them through WorldPoint whenever the
// physics world asks for world shapes. The cut is judged before either field changes, so a refused
// outline leaves the previous one in force.
bool PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
    std::vector<detail::ConvexShape> cut = detail::PolygonPieces(points);
    if (cut.empty()) {
        Log::Error("PolygonCollider2D on '" + name() +
                   "': the outline needs three corners and may not cross itself");
        return false;
    }
    outline.assign(points.begin(), points.end());
    localPieces = std::move(cut);
    ShapeChanged();
    return true;
}

void PolygonCollider2D::BuildWorldPieces(std::vector<detail::ConvexShape>& out) const {
    for (const detail::ConvexShape& piece : localPieces) {
        std::array<Vector2, detail::ConvexShape::kMaxVertices> corners;
        for (int i = 0; i < piece.count; ++i) {
            corners[i] = WorldPoint(piece.vertices[i]);
        }
        // A mirroring scale turns the corner order clockwise; PolygonShape reverses it back.
        out.push_back(detail::PolygonShape(std::span(corners.data(), piece.count)));
    }
}

}  // namespace engine
