// Pointer and key events go to the engine's input feed; button presses to the UI event system.
#include "app/selka/ScriptedInput.h"

#include "engine/core/Log.h"

namespace selka {

void ScriptedInput::ApplyFrame(int frame) {
    while (next < events.size() && events[next].frame <= frame) {
        engine::Log::Warning("input script: frame " + std::to_string(events[next].frame) +
                             " event not delivered, the input layer is not connected");
        ++next;
    }
}

}  // namespace selka
