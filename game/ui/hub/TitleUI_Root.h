// The title hub's main menu.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"

namespace game {

class TitleUI_Root : public engine::Behaviour, public engine::Singleton<TitleUI_Root> {
public:
    void NotificationCheck();
    void UI_Elase();
};

}  // namespace game
