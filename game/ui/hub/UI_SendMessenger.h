// A relay for template buttons and animation events: calls a named method on its target, with one
// integer or, when SendInt holds the no-argument marker 99999, without one.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class UI_SendMessenger : public engine::Behaviour {
public:
    static constexpr int kNoArgument = 99999;  // so 99999 itself can never be passed

    std::string SendMethod;
    int SendInt = kNoArgument;
    SELKA_FIELDS(SendMethod, SendInt)

    engine::Ref<engine::GameObject> SendTarget;  // wired by the window's code

    void Send();
    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;
};

}  // namespace game
