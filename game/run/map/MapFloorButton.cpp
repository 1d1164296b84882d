// Pending: the room button.
#include "game/run/map/MapFloorButton.h"

namespace game {

void MapFloorButton::CostReload() {}
void MapFloorButton::ButtonPush() {}
void MapFloorButton::BreakSet() {}
void MapFloorButton::ButtonBreak(const RoomStatus&) {}
engine::MessageResult MapFloorButton::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    return Behaviour::ReceiveMessage(method, argument);
}
void MapFloorButton::Awake() {}
void MapFloorButton::Update() {}
engine::Routine MapFloorButton::ButtonBreakCoroutine(RoomStatus) {
    co_return;
}
engine::Routine MapFloorButton::WaitRealTime(float) {
    co_return;
}

}  // namespace game
