// The window templates of the hub that are built in code: those whose parts refer to each other
// (an animator's end event, a button bound to its window), which a data file cannot state.
#pragma once

namespace game {

// Registers them under "UI/MainUI/" + name; registering again replaces them.
void RegisterHubWindowTemplates();
// The gun detail window's, kept in a file of its own for its size.
void RegisterWeaponWindowTemplate();

}  // namespace game
