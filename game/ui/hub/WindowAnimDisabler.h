// Ends a window's close animation: the animation's last event hides or destroys the window's root, and
// a window that switched the camera's post-processing on for itself switches it off again when it goes,
// however it goes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace game {

class WindowAnimDisabler : public engine::Behaviour {
public:
    enum class CloseType { Disable = 0, Destroy = 1 };
    enum class Command { None = 0, PPS_off = 1 };

    engine::Ref<engine::GameObject> TargetObj;
    CloseType closetype = CloseType::Disable;
    Command command = Command::None;
    SELKA_FIELDS(closetype, command)

    void ObjectDisable();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnDisable() override;
};

}  // namespace game

namespace engine {
template <>
struct FieldEnumCount<game::WindowAnimDisabler::CloseType> {
    static constexpr int value = 2;
};
template <>
struct FieldEnumCount<game::WindowAnimDisabler::Command> {
    static constexpr int value = 2;
};
}  // namespace engine
