// Bounds from the rectangle's four corners after scale and rotation.
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

// Finds the upright world rectangle around the scaled and turned sprite, which isVisible() then
// tests against the main camera's visible area. Both are computed anew on each call.
ViewRect SpriteRenderer::bounds() const {
    const Vector3 scale = transform().lossyScale();
    const Vector2 half{size.x * std::abs(scale.x) * 0.5f, size.y * std::abs(scale.y) * 0.5f};
    const Vector2 centre = transform().position();
    const float angle = transform().rotation();
    ViewRect box{centre, centre};
    // Two corners are enough, as the opposite two differ only in sign and give the same extents. A
    // half size of 1 by 1 turned 45 degrees reaches about 1.41 each way.
    for (Vector2 corner : {Vector2{half.x, half.y}, Vector2{-half.x, half.y}}) {
        Vector2 turned = Mathf::Rotate(corner, angle);
        Vector2 extent{std::abs(turned.x), std::abs(turned.y)};
        box.min = {std::min(box.min.x, centre.x - extent.x), std::min(box.min.y, centre.y - extent.y)};
        box.max = {std::max(box.max.x, centre.x + extent.x), std::max(box.max.y, centre.y + extent.y)};
    }
    return box;
}

bool SpriteRenderer::isVisible() const {
    const Camera* camera = Camera::main();
    return camera != nullptr && isActiveAndEnabled() && bounds().Overlaps(camera->visibleArea());
}

}  // namespace engine
