// The frame loop with 2,000 active behaviours and 2,000 routines waiting in scaled seconds; the goal
// is under 1 ms a frame on one core.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
    void FixedUpdate() override { ++ticks; }
};

engine::Routine Waiter() {
    while (true) {
        co_await engine::WaitForSeconds(0.5f);
    }
}

void FrameLoop(benchmark::State& state) {
    engine::Runtime runtime;
    for (int i = 0; i < 2000; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Ticker");
        auto* ticker = object->AddComponent<Ticker>();
        ticker->StartCoroutine(Waiter());
    }
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
}

// Google Benchmark reports the time per iteration, one frame each, in nanoseconds.
BENCHMARK(FrameLoop)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
