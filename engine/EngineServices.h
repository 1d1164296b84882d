// Connects the engine's services to the frame loop of one runtime, in their places of the frame: in
// the input step the fed input is applied, web requests are polled and the host's messages delivered;
// after Update audio is mixed (headless, in step with the virtual clock). Global shader values start
// clean with each one. The driver and whole-game
// tests create one beside the runtime; unit tests of a single service drive that service directly.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {

class EngineServices {
public:
    explicit EngineServices(Runtime& runtime);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    AudioSystem& audio() { return audioRuntime.system(); }
    // The desktop plays the mix on its output device; false, with the reason, when none opens.
    bool OpenAudioDevice(std::string& error) { return audioRuntime.OpenDevice(error); }

private:
    Runtime& runtime;
    AudioRuntime audioRuntime;
    InputSystem input;
    std::vector<int> hooks;
};

}  // namespace engine
