// Pending: the area-element queue, its draw, the strip and the room-entry rules.
#include "game/run/map/MapWindow.h"

namespace game {

const std::array<std::array<int, MapWindow::kAreaElementCount>, MapWindow::kStageElementRows>
    MapWindow::StageElementList = {};

void MapWindow::AddAreaElement() {}
int MapWindow::GetAreaElement_ViewCount() const {
    return 0;
}
void MapWindow::AreaElementReload(bool) {}
void MapWindow::MapElementFlashImage_Update() {}
void MapWindow::MoveToAreaElement() {}

}  // namespace game
