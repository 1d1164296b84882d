// What drives the mixer: the headless back-end mixes in step with the frame clock, a device back-end
// mixes when the device asks. The frame loop calls OnFrame once per frame either way.
#pragma once

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // unscaledSeconds: the length of the frame that just ran, unaffected by the time scale.
    virtual void OnFrame(double unscaledSeconds) = 0;
};

}  // namespace engine
