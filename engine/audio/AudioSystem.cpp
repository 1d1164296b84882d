// Voice registry and the mix loop.
#include "engine/audio/AudioSystem.h"

#include <algorithm>

namespace engine {

namespace {

AudioSystem* currentSystem = nullptr;

}  // namespace

AudioSystem::AudioSystem(AudioFormat format) : outputFormat(format) {
    if (currentSystem == nullptr) {
        currentSystem = this;
    }
}

// Clearing each voice's system pointer keeps voices that outlive the system from calling Detach on
// it in their destructors.
AudioSystem::~AudioSystem() {
    std::scoped_lock guard(mixLock);
    for (AudioVoice* voice : voices) {
        voice->OnAttached(nullptr, 0);
    }
    if (currentSystem == this) {
        currentSystem = nullptr;
    }
}

AudioSystem* AudioSystem::Current() {
    return currentSystem;
}

void AudioSystem::Attach(AudioVoice& voice) {
    if (voice.system == this) {
        return;
    }
    // Detach takes the old system's lock and releases it before this system's lock is taken, so
    // the two are never held together.
    if (voice.system != nullptr) {
        voice.system->Detach(voice);
    }
    std::scoped_lock guard(mixLock);
    voices.push_back(&voice);
    voice.OnAttached(this, outputFormat.channels);
}

void AudioSystem::Detach(AudioVoice& voice) {
    if (voice.system != this) {
        return;
    }
    std::scoped_lock guard(mixLock);
    // The search cannot miss: a voice's system pointer is set only when it is added to this list
    // and cleared when it leaves. Erasing keeps the mixing order of the others.
    voices.erase(std::find(voices.begin(), voices.end(), &voice));
    voice.OnAttached(nullptr, 0);
}

size_t AudioSystem::voiceCount() const {
    std::scoped_lock guard(mixLock);
    return voices.size();
}

void AudioSystem::Mix(std::span<float> interleaved) {
    std::scoped_lock guard(mixLock);
    std::fill(interleaved.begin(), interleaved.end(), 0.0f);
    // The block carries the clock value of its first sample, which scheduled voices compare with
    // their start, so the clock may advance only after the voices are mixed. A stereo block of
    // 1024 floats advances it by 512.
    const MixBlock block{interleaved, outputFormat.channels, outputFormat.sampleRate, mixedSamples()};
    for (AudioVoice* voice : voices) {
        voice->MixInto(block);
    }
    mixedCount.fetch_add(static_cast<int64_t>(interleaved.size()) / outputFormat.channels,
                         std::memory_order_release);
}

}  // namespace engine
