// Feeds the input script's events into the engine, each before its frame; the engine's input system
// must exist.
#pragma once

#include <string>
#include <vector>

#include "app/selka/InputScript.h"

namespace selka {

class ScriptedInput {
public:
    explicit ScriptedInput(std::vector<ScriptEvent> scriptEvents) : events(std::move(scriptEvents)) {}

    // Delivers the events of this frame; they take effect in the frame's input step.
    void ApplyFrame(int frame);

private:
    std::vector<ScriptEvent> events;
    size_t next = 0;
    std::vector<std::string> keysToRelease;
};

}  // namespace selka
