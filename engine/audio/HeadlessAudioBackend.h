// The back-end without a device: each frame mixes exactly the samples of that frame's unscaled time,
// carrying the fraction of a sample to the next frame, so the audio clock follows the virtual clock.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

class HeadlessAudioBackend final : public AudioBackend {
public:
    explicit HeadlessAudioBackend(AudioSystem& system) : audio(system) {}

    void OnFrame(double unscaledSeconds) override;
    // The interleaved output of the last frame.
    std::span<const float> lastBlock() const { return block; }

private:
    int64_t TakeWholeSamples(double unscaledSeconds);

    AudioSystem& audio;
    double pendingSamples = 0.0;  // the fraction of a sample not yet mixed, in [0, 1)
    std::vector<float> block;
};

}  // namespace engine
