// Every tutorial page already seen, for reading again.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class TutorialListWindow : public engine::Behaviour {
public:
    void ListButton_Push(int SetID);
    void WindowClose();
};

}  // namespace game
