// The back key reaches one window at a time: every shown window's target joins a stack as it is shown
// and leaves it as it is hidden or destroyed, and a press goes only to the target shown last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"

namespace game {

class BackButtonTarget;

namespace detail {

// A stack or a switch left by one run is not the next run's.
inline std::vector<engine::Ref<BackButtonTarget>>& BackTargetStack() {
    static engine::ProcessLocal<std::vector<engine::Ref<BackButtonTarget>>> stack(
        engine::ProcessState::Lifetime::Runtime);
    return stack.Get();
}

inline bool& BackKeyHandled() {
    static engine::ProcessLocal<bool> handled(engine::ProcessState::Lifetime::Runtime, [] { return true; });
    return handled.Get();
}

// The frame whose press a target took: a window hidden by its own handler must not hand the same
// press on to the window below it.
inline int& BackKeyTakenFrame() {
    static engine::ProcessLocal<int> frame(engine::ProcessState::Lifetime::Runtime, [] { return -1; });
    return frame.Get();
}

}  // namespace detail

class BackButtonTarget : public engine::Behaviour {
public:
    // The phone's back button arrives as Escape.
    static constexpr std::string_view kBackKey = "escape";

    // The enabled targets, in the order they were enabled; the last one answers.
    static inline std::vector<engine::Ref<BackButtonTarget>>& TargetList = detail::BackTargetStack();
    // Windows that must not be left during a step switch the back key off as a whole.
    static inline bool& AllBackButtonEnabled = detail::BackKeyHandled();

    engine::Ref<engine::GameObject> SendTarget;
    std::string SetMessage;
    bool BackButtonEnabled = true;
    SELKA_FIELDS(SetMessage, BackButtonEnabled)

    void BackKeyPush();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
