// The soul pod's story event. The battle HUD gives way to it while it shows; how the event ends
// decides whether the pod may be used again.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "game/run/map/AccessPointWindow.h"

namespace game {

class SoulPodWindow : public AccessPointWindow {
public:
    static constexpr int kNoEvent = -1;
    // The end flags of an event: the first lets the pod serve again, the second does not.
    static constexpr std::string_view kEndReturnFlag = "end_return";
    static constexpr std::string_view kEndFlag = "end";

    // The event to play.
    int EventID = kNoEvent;
    SELKA_FIELDS(isOpen, EventID)

    void WindowOpen(AccessObject* SetAccessObject);
    void EventList_Load(int SetEventID);
    // Ends the event with its flag and closes the window.
    void EventEnd(std::string SetEndFlag);
    void EndButtonPush();
    void StatusButtonPush();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnWindowClosed() override;
};

}  // namespace game
