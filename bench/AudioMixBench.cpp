// Mixing cost: 32 effect voices at assorted pitches and 2 music channels, 10 s of 48 kHz stereo mixed
// frame by frame as the headless runtime does. real_time_factor is seconds of audio per second of work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/HeadlessAudioBackend.h"

namespace {

constexpr int kEffectVoices = 32;
constexpr int kMusicChannels = 2;
constexpr double kAudioSeconds = 10.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

std::shared_ptr<const engine::AudioClip> Tone(const char* name, double hertz, int channels, int rate,
                                              double seconds) {
    return engine::AudioClip::FromGenerator(
        name, static_cast<int64_t>(seconds * rate), channels, rate, [=](int64_t frame, int channel) {
            const double phase =
                2.0 * std::numbers::pi * hertz * (1.0 + 0.01 * channel) * static_cast<double>(frame);
            return 0.1f * static_cast<float>(std::sin(phase / rate));
        });
}

void MixVoicesAndMusic(benchmark::State& state) {
    engine::AudioSystem system({48000, 2});
    engine::HeadlessAudioBackend backend(system);
    const auto effect = Tone("Effect", 660.0, 1, 44100, 0.7);
    const auto music = Tone("Music", 220.0, 2, 44100, 30.0);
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
    for (int i = 0; i < kEffectVoices; ++i) {
        addVoice(effect, 0.5f + 0.05f * static_cast<float>(i), engine::AudioMixer::kEffectsGroup);
    }
    for (int i = 0; i < kMusicChannels; ++i) {
        addVoice(music, 1.0f, engine::AudioMixer::kMusicGroup);
    }
    const int frames = static_cast<int>(std::lround(kAudioSeconds / kFrameSeconds));
    for (auto _ : state) {
        for (int frame = 0; frame < frames; ++frame) {
            backend.OnFrame(kFrameSeconds);
            benchmark::DoNotOptimize(backend.lastBlock().data());
        }
    }
    state.counters["real_time_factor"] = benchmark::Counter(
        kAudioSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(MixVoicesAndMusic)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
