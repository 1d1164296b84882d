// Every convex piece becomes its outline as segments; axis-aligned rectangles and circles are filled.
#include "engine/nav/NavGridFromColliders.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

// Gathers the enabled, non-trigger colliders on the wanted layers and hands their world-space
// pieces to NavGrid::Build as boxes and segments. AddPiece picks the form, using this exact test
// of the four edges: a rectangle turned even slightly becomes an outline. All pieces are collected
// before the grid is built, and Build's failures pass straight to the caller.
bool IsAxisAlignedRectangle(const detail::ConvexShape& piece) {
    if (piece.count != 4) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        Vector2 edge =
            piece.vertices[static_cast<size_t>((i + 1) % 4)] - piece.vertices[static_cast<size_t>(i)];
        if (edge.x != 0.0f && edge.y != 0.0f) {
            return false;
        }
    }
    return true;
}

void AddPiece(const detail::ConvexShape& piece, std::vector<NavBox>& boxes,
              std::vector<NavSegment>& segments) {
    detail::ShapeBounds bounds = detail::BoundsOf(piece);
    if (piece.count == 1 || IsAxisAlignedRectangle(piece)) {
        boxes.push_back({(bounds.min + bounds.max) * 0.5f, bounds.max - bounds.min});
        return;
    }
    for (int i = 0; i < piece.count; ++i) {
        int next = (i + 1) % piece.count;
        // Two vertices make one edge; going on would add it again reversed. Three or more wrap
        // round to close the outline.
        if (piece.count == 2 && next == 0) {
            break;
        }
        segments.push_back(
            {piece.vertices[static_cast<size_t>(i)], piece.vertices[static_cast<size_t>(next)]});
    }
}

}  // namespace

IoResult<NavGrid> BuildNavGridFromColliders(const NavGridSettings& settings, LayerMask walls) {
    // Must come before worldPieces is read, so that transforms moved since the last physics step
    // count.
    Physics2D::SyncTransforms();
    std::vector<NavBox> boxes;
    std::vector<NavSegment> segments;
    for (Collider2D* collider : FindObjectsOfType<Collider2D>()) {
        if (!collider->enabled() || collider->isTrigger() ||
            !walls.Contains(collider->gameObject().layer())) {
            continue;
        }
        for (const detail::ConvexShape& piece : collider->worldPieces()) {
            AddPiece(piece, boxes, segments);
        }
    }
    return NavGrid::Build(settings, boxes, segments);
}

}  // namespace engine
