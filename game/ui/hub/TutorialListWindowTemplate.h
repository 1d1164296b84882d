// The tutorial list's template, built in code because its list-button template and close control are
// bound to the window.
#pragma once

namespace game {

// Registers it under "UI/MainUI/TutorialListWindow"; registering again replaces it.
void RegisterTutorialListWindowTemplate();

}  // namespace game
