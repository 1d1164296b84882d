// The trash box's scrap window. The box serves once: taking its item empties it, and closing the
// window leaves it switched off, so stepping off and on again does not reopen it.
#pragma once

#include <string_view>

#include "engine/core/Messages.h"
#include "game/run/map/AccessPointWindow.h"

namespace game {

class ScrapObjWindow : public AccessPointWindow {
public:
    void WindowOpen(AccessObject* SetAccessObject);
    void GetButtonPush();
    void RerollButtonReload();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnWindowClosed() override;
};

}  // namespace game
