// Mixing cost: 32 effect voices at assorted pitches and 2 music channels, 10 s of 48 kHz stereo mixed
// frame by frame as the headless runtime does, through the engine and through a minimal scalar loop that
// does the same resampling and gains with nothing else, side by side on the same machine.
// realtime_factor is seconds of audio per second of work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "tests/engine/core/AllocationCounter.h"

namespace {

constexpr int kEffectVoices = 32;
constexpr int kMusicChannels = 2;
constexpr double kAudioSeconds = 10.0;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kOutputRate = 48000;
constexpr int kOutputChannels = 2;
constexpr int kClipRate = 44100;
// 10 s at 60 frames per second. It must change together with kAudioSeconds and kFrameSeconds: the
// loops run this many frames, while realtime_factor is worked out from kAudioSeconds.
constexpr int kFrames = 600;  // kAudioSeconds of kFrameSeconds frames

std::shared_ptr<const engine::AudioClip> Tone(const char* name, double hertz, int channels, double seconds) {
    return engine::AudioClip::FromGenerator(name, static_cast<int64_t>(seconds * kClipRate), channels,
                                            kClipRate, [=](int64_t frame, int channel) {
                                                // The second channel is tuned 1% higher, so the two
                                                // sides of a stereo clip differ: 220 Hz on the left,
                                                // 222.2 Hz on the right.
                                                const double phase = 2.0 * std::numbers::pi * hertz *
                                                                     (1.0 + 0.01 * channel) *
                                                                     static_cast<double>(frame);
                                                return 0.1f * static_cast<float>(std::sin(phase / kClipRate));
                                            });
}

// At pitch 0.5 this clip lasts 1.4 s and at higher pitches less, so every effect voice wraps
// around several times in the 10 s of one iteration.
std::shared_ptr<const engine::AudioClip> EffectClip() {
    return Tone("Effect", 660.0, 1, 0.7);
}
// Longer than one iteration, so music seldom wraps; being stereo, it takes the path that reads two
// source channels.
std::shared_ptr<const engine::AudioClip> MusicClip() {
    return Tone("Music", 220.0, 2, 30.0);
}
float EffectPitch(int voice) {
    // Runs from 0.5 for voice 0 to 2.05 for voice 31, with voice 10 at normal pitch.
    return 0.5f + 0.05f * static_cast<float>(voice);
}

// The allocations are read before the counters are written, since writing one allocates.
void ReportRates(benchmark::State& state, const engine::AllocationCounter& allocations) {
    // The rate counter is divided by the elapsed time: 100 iterations that took 2 s give 10 * 100
    // / 2, a realtime_factor of 500. Call it after the timed loop, when the iteration count is
    // above zero.
    const double iterations = static_cast<double>(state.iterations());
    const double allocationsPerIteration = static_cast<double>(allocations.count()) / iterations;
    state.counters["allocs_per_iteration"] = allocationsPerIteration;
    state.counters["realtime_factor"] =
        benchmark::Counter(kAudioSeconds * iterations, benchmark::Counter::kIsRate);
}

void MixVoicesAndMusic(benchmark::State& state) {
    engine::AudioSystem system({kOutputRate, kOutputChannels});
    engine::HeadlessAudioBackend backend(system);
    // Each voice has its own allocation, so the references passed to Attach stay valid while the
    // vector grows. Declared last, the voices are destroyed before the backend and the system.
    std::vector<std::unique_ptr<engine::AudioVoice>> voices;
    const auto addVoice = [&](const std::shared_ptr<const engine::AudioClip>& clip, float pitch,
                              std::string_view group) {
        auto& voice = *voices.emplace_back(std::make_unique<engine::AudioVoice>());
        voice.SetClip(clip);
        voice.SetLoop(true);
        voice.SetPitch(pitch);
        voice.SetOutputAudioMixerGroup(system.mixer().FindGroup(group));
        system.Attach(voice);
        voice.Play();
    };
    const auto effect = EffectClip();
    const auto music = MusicClip();
    for (int i = 0; i < kEffectVoices; ++i) {
        addVoice(effect, EffectPitch(i), engine::AudioMixer::kEffectsGroup);
    }
    for (int i = 0; i < kMusicChannels; ++i) {
        addVoice(music, 1.0f, engine::AudioMixer::kMusicGroup);
    }
    // One frame is mixed ahead of the loop, so work done just for the first frame is not timed.
    backend.OnFrame(kFrameSeconds);
    engine::AllocationCounter allocations;
    // Nothing is rewound between iterations: the looping voices play on from where the last one
    // left them.
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            backend.OnFrame(kFrameSeconds);
            // Keeps the compiler from dropping a mix whose result nobody reads.
            benchmark::DoNotOptimize(backend.lastBlock().data());
        }
    }
    ReportRates(state, allocations);
}

// The same mixing without an engine: looping linear-interpolated voices summed into a stereo block.
namespace minimal {

// The position and step count source frames, the step being how far one output frame advances. The
// clip is borrowed, so its owner must outlive the voice.
struct Voice {
    const engine::AudioClip* clip;
    double position;
    double step;
    float gain;
};

void MixBlock(std::vector<Voice>& voices, std::vector<float>& block) {
    // Voices add to the block, so the last frame's sum must be cleared first.
    std::fill(block.begin(), block.end(), 0.0f);
    const size_t frames = block.size() / kOutputChannels;
    for (Voice& voice : voices) {
        const float* data = voice.clip->data().data();
        const int channels = voice.clip->channels();
        const auto length = voice.clip->samples();
        for (size_t frame = 0; frame < frames; ++frame) {
            const auto index = static_cast<int64_t>(voice.position);
            // The last source frame blends into frame 0, which closes the loop without a jump to
            // silence.
            const int64_t following = index + 1 < length ? index + 1 : 0;
            // At position 7.25 the index is 7 and the fraction 0.25, so the sample is three
            // quarters frame 7 and one quarter frame 8.
            const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
            for (int channel = 0; channel < kOutputChannels; ++channel) {
                // An output channel the clip lacks reads its last one, so a mono clip sounds on
                // both sides.
                const int from = channel < channels ? channel : channels - 1;
                const float current = data[index * channels + from];
                const float next = data[following * channels + from];
                block[frame * kOutputChannels + static_cast<size_t>(channel)] +=
                    (current + (next - current) * fraction) * voice.gain;
            }
            voice.position += voice.step;
            // Subtracting the length keeps the fractional part, so pitch does not drift at the
            // wrap. One subtraction is enough while the step is shorter than the clip; here it
            // stays below 2 frames.
            if (voice.position >= static_cast<double>(length)) {
                voice.position -= static_cast<double>(length);
            }
        }
    }
}

}  // namespace minimal

void MinimalScalarMix(benchmark::State& state) {
    const auto effect = EffectClip();
    const auto music = MusicClip();
    // 44100 / 48000 is 0.91875 source frames per output frame, so even music at pitch 1 is
    // interpolated; an effect at pitch 0.5 steps by 0.459375.
    const double rateRatio = static_cast<double>(kClipRate) / kOutputRate;
    std::vector<minimal::Voice> voices;
    for (int i = 0; i < kEffectVoices; ++i) {
        voices.push_back({effect.get(), 0.0, static_cast<double>(EffectPitch(i)) * rateRatio, 1.0f});
    }
    for (int i = 0; i < kMusicChannels; ++i) {
        voices.push_back({music.get(), 0.0, rateRatio, 1.0f});
    }
    // One 60th of a second: 800 frames of 2 channels, 1600 floats. The integer division is exact
    // for 48000.
    std::vector<float> block(static_cast<size_t>(kOutputRate / 60 * kOutputChannels));
    engine::AllocationCounter allocations;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            minimal::MixBlock(voices, block);
            benchmark::DoNotOptimize(block.data());
        }
    }
    ReportRates(state, allocations);
}

// Real time makes wall time, not CPU time, the base of the realtime_factor rate; both benchmarks
// need the same setting to be comparable.
BENCHMARK(MixVoicesAndMusic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MinimalScalarMix)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
