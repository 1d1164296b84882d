// The code templates of the room objects' windows, registered with the hub's own.
#pragma once

namespace game {

// Under "UI/MainUI/", by the names the hub's accessors ask for.
void RegisterAccessPointWindowTemplates();

}  // namespace game
