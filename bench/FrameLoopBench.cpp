// The frame loop with 2,000 active behaviours and 2,000 routines waiting in scaled seconds, beside a
// minimal loop doing the same work over the same objects (a plain vector of them, called through their
// virtual callbacks, and a priority queue of coroutine handles by wake time). Goals: within twice the
// minimal loop's time, and no heap allocation in a steady frame, the driver's frame included. Also the
// teardown of a scene of 8,000 behaviours with a routine each: linear, and nothing allocated per routine.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <coroutine>
#include <filesystem>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataPath.h"
#include "engine/platform/Application.h"
#include "game/GameScenes.h"
#include "tests/engine/core/AllocationCounter.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kTeardownObjects = 8000;
constexpr float kWaitSeconds = 0.5f;

void ReportAllocations(benchmark::State& state, const engine::AllocationCounter& allocations) {
    state.counters["allocs_per_iteration"] =
        static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
}

// Its callbacks are public so that the minimal loop can call them, and out of line, as a game's are to
// the engine, so that the minimal loop cannot inline them where it sees the type.
class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

    [[gnu::noinline]] void FixedUpdate() override { ++ticks; }
    [[gnu::noinline]] void Update() override { ++ticks; }
    [[gnu::noinline]] void LateUpdate() override { ++ticks; }
};

engine::Routine Waiter() {
    while (true) {
        co_await engine::WaitForSeconds(kWaitSeconds);
    }
}

std::vector<Ticker*> BuildTickers(int count) {
    std::vector<Ticker*> tickers;
    for (int i = 0; i < count; ++i) {
        tickers.push_back(engine::GameObject::Create("Ticker")->AddComponent<Ticker>());
        tickers.back()->StartCoroutine(Waiter());
    }
    return tickers;
}

void FrameLoop(benchmark::State& state) {
    engine::Runtime runtime;
    BuildTickers(kObjects);
    runtime.RunFrames(60);
    engine::AllocationCounter allocations;
    for (auto _ : state) {
        runtime.Step();
    }
    ReportAllocations(state, allocations);
}

// The same frame without an engine: fixed steps, Update, the due coroutines, LateUpdate.
namespace minimal {

struct Clock {
    double time = 0.0;
    double fixedAccumulator = 0.0;
};

struct Sleeper {
    double wakeAt;
    std::coroutine_handle<> handle;
    bool operator>(const Sleeper& other) const { return wakeAt > other.wakeAt; }
};

using WakeQueue = std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<Sleeper>>;

struct World {
    Clock clock;
    WakeQueue sleepers;
};

struct Task {
    struct promise_type {
        Task get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

struct Sleep {
    World* world;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const {
        world->sleepers.push({world->clock.time + seconds, handle});
    }
    void await_resume() const noexcept {}
};

Sleep SleepFor(World* world, double seconds) {
    return Sleep{world, seconds};
}

Task Waiter(World* world) {
    while (true) {
        co_await SleepFor(world, kWaitSeconds);
    }
}

void Step(World& world, const std::vector<Ticker*>& objects) {
    constexpr double kFrame = 1.0 / 60.0;
    constexpr double kFixedStep = 0.02;
    world.clock.time += kFrame;
    world.clock.fixedAccumulator += kFrame;
    while (world.clock.fixedAccumulator + 1e-9 >= kFixedStep) {
        world.clock.fixedAccumulator -= kFixedStep;
        for (const auto& object : objects) {
            object->FixedUpdate();
        }
    }
    for (const auto& object : objects) {
        object->Update();
    }
    while (!world.sleepers.empty() && world.sleepers.top().wakeAt <= world.clock.time) {
        std::coroutine_handle<> due = world.sleepers.top().handle;
        world.sleepers.pop();
        due.resume();
    }
    for (const auto& object : objects) {
        object->LateUpdate();
    }
}

}  // namespace minimal

// The objects are built as for the engine's loop, routines included, so that both loops walk the same
// memory; the runtime is never stepped, so those routines never run.
void MinimalLoop(benchmark::State& state) {
    engine::Runtime runtime;
    const std::vector<Ticker*> objects = BuildTickers(kObjects);
    minimal::World world;
    std::vector<minimal::Task> tasks;
    for (int i = 0; i < kObjects; ++i) {
        tasks.push_back(minimal::Waiter(&world));
    }
    for (int i = 0; i < 60; ++i) {
        minimal::Step(world, objects);
    }
    engine::AllocationCounter allocations;
    for (auto _ : state) {
        minimal::Step(world, objects);
    }
    ReportAllocations(state, allocations);
    for (minimal::Task& task : tasks) {
        task.handle.destroy();
    }
}

// The driver's frame: the engine's services and the boot scene's kept objects, in a fresh data folder.
void DriverFrame(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "selka-bench-XXXXXX").string();
    const std::filesystem::path dataFolder = mkdtemp(pattern.data());
    engine::DataPath::SetFolder(dataFolder);
    engine::Resources::SetContentRoot(SELKA_DEFAULT_CONTENT_DIR);
    engine::Application::Reset();
    {
        engine::Runtime runtime;
        engine::EngineServices services(runtime);
        game::RegisterGameScenes(runtime.scenes());
        runtime.scenes().ActivateNow(game::kBootScene);
        runtime.RunFrames(120);
        engine::AllocationCounter allocations;
        for (auto _ : state) {
            runtime.Step();
        }
        ReportAllocations(state, allocations);
    }
    engine::DataPath::SetFolder({});
    std::filesystem::remove_all(dataFolder);
}

void SceneTeardown(benchmark::State& state) {
    engine::Runtime runtime;
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BuildTickers(kTeardownObjects);
        runtime.Step();
        engine::AllocationCounter counted;
        state.ResumeTiming();
        runtime.DestroySceneObjects();
        allocations += counted.count();
    }
    state.counters["allocs_per_routine"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kTeardownObjects);
}

// Google Benchmark reports the time per iteration: one frame, or one teardown.
BENCHMARK(FrameLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(MinimalLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(DriverFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneTeardown)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
