// Markers are read under the room object itself rather than searched in the scene, so a room still
// waiting for its deferred destruction never lends its markers to the next one.
#include "game/run/map/RoomMarkers.h"

#include "game/core/ItemManager.h"

namespace game::room_markers {

std::vector<engine::Vector2> Positions(const engine::GameObject* room, MapMaker::MakerType type) {
    std::vector<engine::Vector2> points;
    if (!room) {
        return points;
    }
    for (const MapMaker* marker : room->GetComponentsInChildren<MapMaker>()) {
        if (marker->makertype == type) {
            const engine::Vector3 position = marker->transform().position();
            points.push_back({position.x, position.y});
        }
    }
    return points;
}

int DrawIndex(const std::vector<engine::Vector2>& points) {
    return ItemManager::Required().GetItemRand(0, static_cast<int>(points.size()));
}

engine::Vector2 TakeDrawn(std::vector<engine::Vector2>& points) {
    const auto at = points.begin() + DrawIndex(points);
    const engine::Vector2 point = *at;
    points.erase(at);
    return point;
}

}  // namespace game::room_markers
