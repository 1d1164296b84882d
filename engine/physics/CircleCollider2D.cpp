// A circle stays round under uneven scale by taking the larger factor.
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radiusValue = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildWorldPieces(std::vector<detail::ConvexShape>& out) const {
    Vector3 scale = transform().lossyScale();
    float factor = std::max(std::abs(scale.x), std::abs(scale.y));
    out.push_back(detail::CircleShape(WorldPoint({}), radiusValue * factor));
}

}  // namespace engine
