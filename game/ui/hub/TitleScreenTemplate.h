// The title scene's interface, built in code because its buttons are bound to the panel.
#pragma once

namespace game {

class TitleUI_First;

// The title canvas with the first panel and, hidden behind it, the title menu.
TitleUI_First* BuildTitleScreen();

}  // namespace game
