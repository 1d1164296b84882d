// A simple polygon outline, convex or not, in the object's local space (plus the offset). Its convex
// pieces are cut once per change of the outline and only moved afterwards.
#pragma once

#include <span>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return outline; }
    // An outline of fewer than three corners or one that crosses itself is refused with a log line.
    bool SetPoints(std::span<const Vector2> points);

protected:
    void BuildWorldPieces(std::vector<detail::ConvexShape>& out) const override;

private:
    std::vector<Vector2> outline;
    std::vector<detail::ConvexShape> localPieces;
};

}  // namespace engine
