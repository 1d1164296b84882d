// The login bonus window's template, built in code because its icon template and buttons are bound to
// the window.
#pragma once

namespace game {

// Registers it under "UI/MainUI/LoginBonusWindow"; registering again replaces it.
void RegisterLoginBonusWindowTemplate();

}  // namespace game
