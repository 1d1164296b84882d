// The tutorial page's template, built in code because its close button is bound to the window.
#pragma once

namespace game {

// Registers it under "UI/MainUI/TutorialWindow"; registering again replaces it.
void RegisterTutorialWindowTemplate();

}  // namespace game
