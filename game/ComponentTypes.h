// The game's component types that content files may name, registered once in one place.
#pragma once

namespace game {

void RegisterComponentTypes();

}  // namespace game
