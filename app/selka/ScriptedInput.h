// Feeds the input script's events into the engine, each before its frame; the engine's input system
// must exist.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/selka/InputScript.h"

namespace engine {
class InputSystem;
}

namespace selka {

// Hands one pointer step to the engine's input, as a finger on the screen would.
void DeliverPointer(engine::InputSystem& input, const PointerEvent& event);

class ScriptedInput {
public:
    explicit ScriptedInput(std::vector<ScriptEvent> scriptEvents) : events(std::move(scriptEvents)) {}

    // Delivers the events of this frame; they take effect in the frame's input step.
    void ApplyFrame(int frame);

private:
    void ReleaseHeldButton(int frame);
    void Hold(const ButtonHold& hold, int frame);

    std::vector<ScriptEvent> events;
    // The one button held by a "hold" line, released in this frame; a later press or hold takes its
    // place, since the event system holds one press at a time.
    std::optional<int64_t> holdReleaseFrame;
    size_t next = 0;
    std::vector<std::string> keysToRelease;
};

}  // namespace selka
