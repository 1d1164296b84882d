// A frame of the screen effects and the camera while they all work: the fade covering and uncovering
// with the loading mark, a flash fading, the zoom moving and the camera following the heroine. Goal:
// nothing allocated in such a frame (the effects change a few values and colours, nothing more).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/ScreenEffectManager.h"
#include "tests/engine/core/AllocationCounter.h"
#include "tests/game/flow/ScreenObjects.h"

namespace {

constexpr int kFramesPerCycle = 120;

// Covers for the first half of a cycle and uncovers in the second, flashing and zooming at each turn.
void Turn(int frame, game::ScreenEffectManager& effects, game::MainScene_Camera& camera,
          engine::Transform& heroine) {
    if (frame % kFramesPerCycle == 0) {
        effects.FadeOn(1.0f, 0);
        effects.Flash(game::ScreenEffectManager::ColorList[0], 1.0f, 3.0f);
        camera.MaxZoomSize = 6.4f;
        heroine.SetPosition({5.0f, 0.0f, 0.0f});
    } else if (frame % kFramesPerCycle == kFramesPerCycle / 2) {
        effects.FadeOff(1.0f);
        game::ScreenEffectManager::BasicFlash();
        camera.MaxZoomSize = game::MainScene_Camera::kDefaultZoomSize;
        heroine.SetPosition({-5.0f, 0.0f, 0.0f});
    }
}

void ScreenEffectsFrame(benchmark::State& state) {
    engine::Runtime runtime;
    game::ScreenEffectManager& effects = game::testing::BuildScreenEffectLayer();
    game::MainScene_Camera& camera = game::testing::BuildMainCamera();
    camera.cameramode = game::MainScene_Camera::CameraMode::Greed;
    engine::GameObject* heroine = engine::GameObject::Create("Player");
    heroine->AddComponent<game::PlayerBase>()->SetEnabled(false);
    runtime.RunFrames(kFramesPerCycle);
    int frame = 0;
    engine::AllocationCounter allocations;
    for (auto _ : state) {
        Turn(frame++, effects, camera, heroine->transform());
        runtime.Step();
    }
    state.counters["allocs_per_iteration"] =
        static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(ScreenEffectsFrame);
BENCHMARK_MAIN();
