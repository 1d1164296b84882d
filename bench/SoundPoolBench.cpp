// 100 sound-effect starts per frame through the sound player, over the 37 sound ids with clips of 0.1 s
// to 1 s, with the engine's services mixing each frame. Goal: no heap allocation in a steady frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/EngineServices.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "tests/engine/core/AllocationCounter.h"

namespace {

constexpr int kStartsPerFrame = 100;
constexpr int kSoundIds = 37;
constexpr int kRate = 48000;

game::SoundPool* MakePlayer() {
    engine::Resources::RegisterTemplate(std::string(game::SoundPool::kVoiceTemplatePath),
                                        {"SoundObject", [](engine::GameObject& root) {
                                             root.AddComponent<engine::AudioSource>();
                                             root.AddComponent<game::SoundObject>();
                                         }});
    auto* player = engine::GameObject::Create("SoundPool")->AddComponent<game::SoundPool>();
    for (int id = 0; id < kSoundIds; ++id) {
        const int64_t frames = kRate / 10 + id * (kRate * 9 / 10) / (kSoundIds - 1);
        player->SE_List.push_back(engine::AudioClip::Silent("SE_" + std::to_string(id), frames, 1, kRate));
    }
    return player;
}

// Ids stride through the table so that a frame mixes new clips with repeats of the same frame's.
void SoundFrame(engine::Runtime& runtime, game::SoundPool& player, int& next) {
    for (int start = 0; start < kStartsPerFrame; ++start) {
        player.PlaySoundID(next, -0.2f, 1.0f + static_cast<float>(start % 5) * 0.1f, start % 25 == 0);
        next = (next + 7) % kSoundIds;
    }
    runtime.Step();
}

void SoundStarts(benchmark::State& state) {
    engine::Runtime runtime;
    engine::EngineServices services(runtime);
    game::SoundPool* player = MakePlayer();
    int next = 0;
    for (int warmUp = 0; warmUp < 120; ++warmUp) {
        SoundFrame(runtime, *player, next);
    }
    engine::AllocationCounter allocations;
    for (auto _ : state) {
        SoundFrame(runtime, *player, next);
    }
    state.counters["allocs_per_iteration"] =
        static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
    state.counters["voices"] = static_cast<double>(player->ObjList.size());
}

BENCHMARK(SoundStarts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
