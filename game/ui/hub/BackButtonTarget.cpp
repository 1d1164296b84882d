#include "game/ui/hub/BackButtonTarget.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

void BackButtonTarget::BackKeyPush() {
    if (!BackButtonEnabled || SetMessage.empty() || !SendTarget) {
        return;
    }
    SendTarget->SendMessage(SetMessage);
}

engine::MessageResult BackButtonTarget::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<BackButtonTarget> table{
        {"BackKeyPush", &BackButtonTarget::BackKeyPush}};
    return table.Dispatch(*this, method, argument);
}

void BackButtonTarget::OnEnable() {
    TargetList.push_back(this);
}

// Each target asks whether it is the top one, so the press reaches exactly one target however many
// windows are shown, and none once the top one has gone quiet.
void BackButtonTarget::Update() {
    if (!AllBackButtonEnabled || !engine::Input::GetKeyDown(kBackKey)) {
        return;
    }
    int& takenFrame = detail::BackKeyTakenFrame();
    if (takenFrame != engine::Time::frameCount() && !TargetList.empty() && TargetList.back() == this) {
        takenFrame = engine::Time::frameCount();
        BackKeyPush();
    }
}

void BackButtonTarget::OnDisable() {
    std::erase_if(TargetList,
                  [this](const engine::Ref<BackButtonTarget>& entry) { return !entry || entry == this; });
}

}  // namespace game
