// The first panel of the title scene: the start button and the abandon button.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TitleUI_First : public engine::Behaviour {
public:
    void StartButtonPush();
};

}  // namespace game
