// The window templates of the run map: the area map and the encounter window of a battle room.
#pragma once

namespace game {

// Registers them under "UI/MainUI/" + name; registering again replaces them.
void RegisterMapWindowTemplate();

}  // namespace game
