// Sounds that animations trigger by event name, played on the sound player when it exists.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace game {

class SE_Holder : public engine::Behaviour {
public:
    void DashSE();         // sound 25 at pitch 1.2
    void TutorialPin();    // sound 0
    void TutorialPin_2();  // sound 1 at pitch 1.25

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;
};

}  // namespace game
