// Pending: enemies and the room's object at the room's markers.
#include "game/run/map/MapWindow.h"

namespace game {

void MapWindow::InstantiateMapObject(int) {}
int MapWindow::GetEnemyCount() const {
    return 0;
}
void MapWindow::EnemyListReload() {}
void MapWindow::EnemyListReload_L() {}
const engine::Template* MapWindow::GetEnemyObj() {
    return nullptr;
}
const engine::Template* MapWindow::GetEnemyObj_L() {
    return nullptr;
}

}  // namespace game
