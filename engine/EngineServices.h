// Connects the engine's services to the frame loop of one runtime, in their places of the frame:
// web requests are polled and the host's messages delivered in the input step, and audio is mixed after Update (headless in step
// with the virtual clock). The driver and whole-game tests create one beside the
// runtime; unit tests of a single service drive that service directly.
#pragma once

#include <vector>

#include "engine/audio/AudioRuntime.h"
#include "engine/core/Runtime.h"

namespace engine {

class EngineServices {
public:
    explicit EngineServices(Runtime& runtime);
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    AudioSystem& audio() { return audioRuntime.system(); }

private:
    Runtime& runtime;
    AudioRuntime audioRuntime;
    std::vector<int> hooks;
};

}  // namespace engine
