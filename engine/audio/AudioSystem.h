// The audio system: the mixer, the attached voices and the audio clock, which counts mixed samples.
// Only a back-end calls Mix; the clock therefore advances exactly by what has been mixed, never by wall time.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

struct AudioFormat {
    int sampleRate = 48000;
    int channels = 2;
};

class AudioSystem {
public:
    explicit AudioSystem(AudioFormat format = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The system that components attach their voices to: the one created while no other existed,
    // until it is destroyed.
    static AudioSystem* Current();

    const AudioFormat& format() const { return outputFormat; }
    AudioMixer& mixer() { return audioMixer; }

    // The audio clock in seconds and in samples: everything mixed so far.
    double dspTime() const { return static_cast<double>(mixedSamples()) / outputFormat.sampleRate; }
    int64_t mixedSamples() const { return mixedCount.load(std::memory_order_acquire); }

    // Attached voices are mixed in the order they were attached. A voice detaches itself when destroyed.
    void Attach(AudioVoice& voice);
    void Detach(AudioVoice& voice);
    size_t voiceCount() const;

    // Overwrites the interleaved output with the next frames of the mix and advances the clock by them.
    void Mix(std::span<float> interleaved);

private:
    friend class AudioVoice;

    AudioFormat outputFormat;
    AudioMixer audioMixer;
    // Guards the voices' playback state against the device's thread; uncontended when headless.
    mutable std::mutex mixLock;
    std::vector<AudioVoice*> voices;
    std::atomic<int64_t> mixedCount{0};
};

}  // namespace engine
