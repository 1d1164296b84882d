#include "game/core/MapElement.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGridFromColliders.h"
#include "game/core/MapPlacement.h"

namespace game {
namespace {

// The rectangle the room's walls enclose, walls included; none without walls. Read from the world
// poses, so a mirrored room gives its mirrored rectangle.
std::optional<engine::NavGridSettings> WallRectangle(engine::GameObject& room) {
    std::optional<engine::NavGridSettings> rectangle;
    for (MapWall* wall : room.GetComponentsInChildren<MapWall>()) {
        const engine::Vector3 centre = wall->transform().position();
        const engine::Vector2 half{wall->width * 0.5f, wall->height * 0.5f};
        const engine::Vector2 low{centre.x - half.x, centre.y - half.y};
        const engine::Vector2 high{centre.x + half.x, centre.y + half.y};
        if (!rectangle) {
            rectangle =
                engine::NavGridSettings{low, high, MapElement::kNavCellSize, MapElement::kNavAgentRadius};
            continue;
        }
        rectangle->minimum = {std::min(rectangle->minimum.x, low.x), std::min(rectangle->minimum.y, low.y)};
        rectangle->maximum = {std::max(rectangle->maximum.x, high.x), std::max(rectangle->maximum.y, high.y)};
    }
    return rectangle;
}

}  // namespace

void MapElement::Start() {
    const std::optional<engine::NavGridSettings> rectangle = WallRectangle(gameObject());
    if (!rectangle) {
        engine::Log::Warning("MapElement: room " + gameObject().name() + " has no walls to walk between");
        return;
    }
    engine::IoResult<engine::NavGrid> built = engine::BuildNavGridFromColliders(*rectangle);
    if (!built.IsOk()) {
        engine::Log::Error("MapElement: room " + gameObject().name() +
                           " has no walkable grid: " + built.Error());
        return;
    }
    grid = std::make_shared<const engine::NavGrid>(std::move(built.Value()));
    engine::NavGrid::SetCurrent(grid);
}

// A room that is gone must not leave its grid to the next room's enemies.
void MapElement::OnDestroy() {
    if (grid && engine::NavGrid::Current() == grid) {
        engine::NavGrid::SetCurrent(nullptr);
    }
}

}  // namespace game
