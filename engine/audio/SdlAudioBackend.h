// The desktop back-end: an SDL2 output device whose callback, on the device's own thread, mixes the
// audio system. The device plays the system's format; SDL converts if the hardware differs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens and starts the default output device; null, with the reason in error, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(AudioSystem& system, std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // The device's clock drives the mix, not the frame.
    void OnFrame(double) override {}

private:
    SdlAudioBackend(AudioSystem& system) : audio(system) {}

    AudioSystem& audio;
    uint32_t device = 0;
};

}  // namespace engine
