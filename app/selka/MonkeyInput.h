// Random play for the driver: from a stream of its own, seeded by the caller, it starts and plays out
// one gesture at a time (taps, holds and drags of the pointer, the back key, presses and holds of the
// UI buttons that take one at that frame). It yields to the input script: a frame with a pointer or
// button line of the script ends the monkey's gesture first, and it starts none while the script holds
// the pointer or a button.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/selka/InputScript.h"

namespace selka {

// splitmix64: small and the same on every platform, unlike the standard library's distributions.
class MonkeyRandom {
public:
    explicit MonkeyRandom(uint64_t seed) : state(seed) {}
    uint64_t Next();
    // From low to high, both included.
    int Between(int low, int high);

private:
    uint64_t state;
};

// Each action taken, as the input script line that does the same (with the frame), so that a run's
// actions can be played again; {"frame":F,"release":PATH} ends a button hold the script cut short.
using MonkeyRecorder = std::function<void(const nlohmann::json& action)>;

class MonkeyInput {
public:
    // The script must outlive the monkey; the recorder may be empty.
    MonkeyInput(uint64_t seed, const std::vector<ScriptEvent>& script, MonkeyRecorder recorder);

    // Called before the script's events of the frame are delivered, so that a script line that takes
    // the pointer or a button finds the monkey's gesture ended.
    void ApplyFrame(int frame);

private:
    struct PointerStep {
        int frame;
        PointerEvent event;
    };

    void EndHeldKeyAndButton(int frame);
    bool ReadScript(int frame, bool& takesInput);
    void LetGoOfButton();
    void EndGesture(int frame);
    void PlayPointer(int frame);
    bool IsBusy(int frame) const;
    void StartGesture(int frame);
    void PlanPointer(int frame, int upAfter, int moves);
    PointerEvent RandomPointer(PointerEvent::Phase phase);
    bool PressButton(int frame, bool hold);
    void SendPointer(int frame, const PointerEvent& event);
    void Record(const nlohmann::json& action) const;

    MonkeyRandom random;
    const std::vector<ScriptEvent>& script;
    MonkeyRecorder recorder;
    size_t scriptNext = 0;
    bool scriptPointerDown = false;
    int64_t scriptHoldEnd = 0;  // the frame in which the script lets go of its held button

    std::deque<PointerStep> pointerSteps;  // the rest of the pointer gesture, ending with the up
    PointerEvent lastPointer{};
    bool keyDown = false;
    std::optional<int64_t> buttonReleaseFrame;
    std::string heldButton;
};

// The object paths of the buttons a press by path would reach now, sorted. A path that two shown
// objects share is left out, since the press could reach the other one.
std::vector<std::string> InteractableButtonPaths();

}  // namespace selka
