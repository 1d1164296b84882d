// Tells listeners when a window of the hub is shown and when it goes (hidden or destroyed), under
// its template name, so that a run's record can list every window the player saw.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/ProcessState.h"

namespace game {

namespace detail {

inline engine::ListenerList<const std::string&, bool>& WindowShownListeners() {
    static engine::ProcessLocal<engine::ListenerList<const std::string&, bool>> listeners(
        engine::ProcessState::Lifetime::Runtime);
    return listeners.Get();
}

}  // namespace detail

class WindowPresence : public engine::Behaviour {
public:
    // Called with the window's name and true as it is shown, false as it goes.
    static inline engine::ListenerList<const std::string&, bool>& Changed = detail::WindowShownListeners();

    std::string windowName;

protected:
    void OnEnable() override { Changed.Invoke(windowName, true); }
    void OnDisable() override { Changed.Invoke(windowName, false); }
};

}  // namespace game
