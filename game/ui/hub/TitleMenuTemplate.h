// The title menu's layout, built in code because its buttons are bound to the menu.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

class TitleUI_Root;

// Builds the menu under `parent`, hidden.
TitleUI_Root* BuildTitleMenu(engine::GameObject& parent);

}  // namespace game
