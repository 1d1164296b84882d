// Both corners are scaled by the x component of the world scale, the axis the game's windows scale
// uniformly by. A rectangle larger than the screen, with both corners outside, counts as hidden.
#include "game/ui/hub/UI_VisibleChecker.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/flow/MainScene_Camera.h"

namespace game {

bool UI_VisibleChecker::IsCornerVisible(engine::Vector2 corner) const {
    const engine::Vector3 viewport =
        MainScene_Camera::Camera_s->WorldToViewportPoint({corner.x, corner.y, 0.0f});
    return rect.Contains({viewport.x, viewport.y});
}

void UI_VisibleChecker::Update() {
    if (!TargetRect || !TargetObj || !MainScene_Camera::Camera_s) {
        return;
    }
    const engine::Vector3 position = TargetRect->transform().position();
    const float scale = TargetRect->transform().lossyScale().x;
    const engine::Rect local = TargetRect->rect();
    const engine::Vector2 origin{position.x, position.y};
    const bool visible =
        IsCornerVisible(origin + local.min() * scale) || IsCornerVisible(origin + local.max() * scale);
    TargetObj->SetActive(visible);
}

}  // namespace game
