// An open chain of segments through points in the object's local space (plus the offset): the walls,
// floors and ceilings of rooms. It has no inside; both sides of each segment can be hit.
#pragma once

#include <span>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return chain; }
    // A chain needs at least two points; fewer are refused with a log line.
    bool SetPoints(std::span<const Vector2> points);

protected:
    void BuildWorldPieces(std::vector<detail::ConvexShape>& out) const override;

private:
    std::vector<Vector2> chain;
};

}  // namespace engine
