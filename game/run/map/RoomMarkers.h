// The markers of the loaded room as 2D points, in the room template's own order (children first to
// last, depth first), and the seeded pick of one of them. Keeping the template's order is what lets
// the same seed put the heroine, the enemies and the room's object on the same markers every time.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "game/core/MapMaker.h"

namespace game::room_markers {

// Every active marker of the type under `room`; empty when there is no room.
std::vector<engine::Vector2> Positions(const engine::GameObject* room, MapMaker::MakerType type);

// The index of an item-stream draw over the points; the list must not be empty.
int DrawIndex(const std::vector<engine::Vector2>& points);

// Removes and returns the point at an item-stream draw; the list must not be empty.
engine::Vector2 TakeDrawn(std::vector<engine::Vector2>& points);

}  // namespace game::room_markers
