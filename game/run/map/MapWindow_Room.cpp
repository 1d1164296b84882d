// Pending: the room-building sequence and the heroine's placement.
#include "game/run/map/MapWindow.h"

namespace game {

engine::Routine MapWindow::InstantiateRoom(RoomType) {
    co_return;
}
const engine::Template* MapWindow::GetRoom(RoomType) {
    return nullptr;
}
void MapWindow::PlayerTeleport() {}

}  // namespace game
