// The box keeps its right angles under any scale: only the size is scaled, never skewed.
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    sizeValue = size;
    ShapeChanged();
}

void BoxCollider2D::BuildWorldPieces(std::vector<detail::ConvexShape>& out) const {
    Vector3 scale = transform().lossyScale();
    Vector2 scaledSize{sizeValue.x * std::abs(scale.x), sizeValue.y * std::abs(scale.y)};
    out.push_back(detail::BoxShape(WorldPoint({}), scaledSize, transform().rotation()));
}

}  // namespace engine
