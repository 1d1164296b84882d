// Pending: the room stock, the map layout and its restoring.
#include "game/run/map/MapWindow.h"

namespace game {

void MapWindow::MapStatusSetUp() {}
void MapWindow::MapReset() {}
void MapWindow::InstantiateMapButton() {}
void MapWindow::InstantiateMapButton_Resume() {}
int MapWindow::GetRoomID() {
    return kNoRoomKind;
}
int MapWindow::GetEmptyRoomPos(int) {
    return 0;
}
int MapWindow::GetRoomLv(int) const {
    return 0;
}
int MapWindow::GetCost(int, int SetBaseCost) const {
    return SetBaseCost;
}
int MapWindow::GetCrystalCost(int, int SetBaseCost) {
    return SetBaseCost;
}
void MapWindow::LinkLineSetUp(const RoomStatus&) {}
void MapWindow::ButtonSetUp(const RoomStatus&, int) {}
void MapWindow::ButtonDestroy() {}
void MapWindow::ButtonCostReload() {}
void MapWindow::ActiveRoomSet(RoomType) {}
void MapWindow::ActiveAreaReload(int) {}
MapWindow::RoomType MapWindow::RoomTypeOfKind(int) {
    return RoomType::Battle;
}
const char* MapWindow::RoomTypeName(RoomType) {
    return "";
}

}  // namespace game
