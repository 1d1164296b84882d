// The templates of the pause window and of the list view it opens, built in code because their parts
// refer to each other (buttons bound to their window, pools whose template is an icon of one kind).
#pragma once

namespace game {

// Registers "UI/MainUI/PauseWindow_Root" and "UI/MainUI/ItemViewWindow"; registering again replaces them.
void RegisterPauseWindowTemplates();

}  // namespace game
