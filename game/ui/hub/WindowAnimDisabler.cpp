/*
 * Works from two independent triggers: a message named "ObjectDisable" hides or destroys
 * TargetObj, while this component's own disabling clears the camera's post-processing if `command`
 * asks for it.
 */
#include "game/ui/hub/WindowAnimDisabler.h"

#include "engine/render/Camera.h"
#include "game/flow/MainScene_Camera.h"

namespace game {

void WindowAnimDisabler::ObjectDisable() {
    engine::GameObject* target = TargetObj.get();
    if (!target) {
        return;
    }
    if (closetype == CloseType::Destroy) {
        engine::Destroy(target);
    } else {
        target->SetActive(false);
    }
}

engine::MessageResult WindowAnimDisabler::ReceiveMessage(std::string_view method,
                                                         engine::MessageArg argument) {
    // Built on the first call and shared by all instances. The quoted name is what senders must
    // use, so renaming the method alone does not alter it.
    static const engine::MessageTable<WindowAnimDisabler> table{
        {"ObjectDisable", &WindowAnimDisabler::ObjectDisable}};
    return table.Dispatch(*this, method, argument);
}

void WindowAnimDisabler::OnDisable() {
    if (command != Command::PPS_off) {
        return;
    }
    // The camera lives across scene changes, but not past the last one at exit.
    MainScene_Camera* camera = MainScene_Camera::Instance.get();
    if (camera && camera->PPS_Layer) {
        camera->PPS_Layer->postProcessingEnabled = false;
    }
}

}  // namespace game
