// The call goes through the target's message tables, as any message by name does.
#include "game/ui/hub/UI_SendMessenger.h"

namespace game {

void UI_SendMessenger::Send() {
    if (!SendTarget) {
        return;
    }
    if (SendInt == kNoArgument) {
        SendTarget->SendMessage(SendMethod);
    } else {
        SendTarget->SendMessage(SendMethod, SendInt);
    }
}

engine::MessageResult UI_SendMessenger::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<UI_SendMessenger> table{{"Send", &UI_SendMessenger::Send}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
