/*
 * Maps a world point into the space of the mark's canvas, through the main camera unless the
 * canvas is world-space or absent, then moves the mark there, or leaves it alone when no point
 * could be found.
 */
#include "game/ui/battle/OverWorldPoint.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

std::optional<engine::Vector2> CanvasPointOf(const engine::RectTransform& rect, engine::Vector2 world) {
    const engine::Canvas* canvas = rect.canvas();
    if (canvas == nullptr || canvas->renderMode == engine::RenderMode::WorldSpace) {
        return world;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return canvas->ScreenToWorld({screen.x, screen.y});
}

}  // namespace

void PlaceOverWorldPoint(engine::RectTransform& rect, engine::Vector2 world) {
    const std::optional<engine::Vector2> target = CanvasPointOf(rect, world);
    if (!target) {
        return;
    }
    engine::Transform& placed = rect.transform();
    const engine::Transform* parent = placed.parent();
    rect.SyncTransform();
    // With no rectangle above it, the mark is set straight in world space and keeps its own z.
    if (parent == nullptr || parent->gameObject().GetComponent<engine::RectTransform>() == nullptr) {
        placed.SetPosition({target->x, target->y, placed.position().z});
        return;
    }
    const engine::Vector3 wanted = parent->InverseTransformPoint({target->x, target->y, 0.0f});
    const engine::Vector3 current = placed.localPosition();
    // Only the difference is added, in the parent's local units, so the anchors need no working
    // out: wanted x 150 against current x 110 takes an anchored x of 10 to 50.
    const engine::Vector2 shift{wanted.x - current.x, wanted.y - current.y};
    rect.SetAnchoredPosition(rect.anchoredPosition() + shift);
}

}  // namespace game
