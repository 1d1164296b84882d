// Shared stand for the audio suites: clips whose every sample is known, and a headless system that
// is mixed frame by frame on the 1/60 s virtual clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace engine::testing {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Mono ramp: frame i holds sign x (1 + i), so every frame of the clip is distinct and exact in float.
inline std::shared_ptr<const AudioClip> RampClip(std::string name, int64_t frames, float sign = 1.0f,
                                                 int frequency = 48000) {
    return AudioClip::FromGenerator(std::move(name), frames, 1, frequency, [sign](int64_t frame, int) {
        return sign * static_cast<float>(1 + frame);
    });
}

inline std::shared_ptr<const AudioClip> ConstantClip(std::string name, int64_t frames, float value) {
    return AudioClip::FromGenerator(std::move(name), frames, 1, 48000,
                                    [value](int64_t, int) { return value; });
}

struct HeadlessAudio {
    explicit HeadlessAudio(AudioFormat format = {48000, 1}) : system(format), backend(system) {}

    // Runs whole frames and returns their output, concatenated.
    std::vector<float> Run(int frames) {
        std::vector<float> output;
        for (int frame = 0; frame < frames; ++frame) {
            backend.OnFrame(kFrameSeconds);
            output.insert(output.end(), backend.lastBlock().begin(), backend.lastBlock().end());
        }
        return output;
    }

    AudioSystem system;
    HeadlessAudioBackend backend;
};

}  // namespace engine::testing
