// 1,000 pooled spawns and returns per frame through the shared pool, once spread over the twelve attack
// slots as the attack factory uses them and once all from one template (the longest walk a request can
// make). Goal: no heap allocation in a steady frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/flow/ObjectPool.h"
#include "tests/engine/core/AllocationCounter.h"

namespace {

constexpr int kSpawnsPerFrame = 1000;

// An attack object that does a little work each frame while it is out.
class Drift : public engine::Behaviour {
protected:
    void Update() override { transform().Translate({0.01f, 0.0f, 0.0f}); }
};

std::vector<std::shared_ptr<const engine::Template>> AttackTemplates(int count) {
    std::vector<std::shared_ptr<const engine::Template>> templates;
    for (int slot = 0; slot < count; ++slot) {
        templates.push_back(std::make_shared<const engine::Template>(engine::Template{
            "Attack_" + std::to_string(slot), [](engine::GameObject& root) { root.AddComponent<Drift>(); }}));
    }
    return templates;
}

game::ObjectPool* MakePool(const std::vector<std::shared_ptr<const engine::Template>>& templates) {
    game::ObjectPool* pool = nullptr;
    const int perTemplate = kSpawnsPerFrame / static_cast<int>(templates.size()) + 1;
    engine::Instantiate(engine::Template{"ObjectPool", [&](engine::GameObject& root) {
                                             pool = root.AddComponent<game::ObjectPool>();
                                             pool->PrePoolObj = templates;
                                             pool->PrePoolObj_Count.assign(templates.size(), perTemplate);
                                         }});
    return pool;
}

// Spawns, one frame with everything out, then every object back at once.
void SpawnFrame(engine::Runtime& runtime, game::ObjectPool& pool,
                const std::vector<std::shared_ptr<const engine::Template>>& templates) {
    for (int spawn = 0; spawn < kSpawnsPerFrame; ++spawn) {
        const auto& source = templates[static_cast<size_t>(spawn) % templates.size()];
        benchmark::DoNotOptimize(pool.GetGameObject(source, {static_cast<float>(spawn % 20), 0.0f}, 0.0f));
    }
    runtime.Step();
    pool.AllPooling();
}

void PooledSpawns(benchmark::State& state) {
    engine::Runtime runtime;
    const auto templates = AttackTemplates(static_cast<int>(state.range(0)));
    game::ObjectPool* pool = MakePool(templates);
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        SpawnFrame(runtime, *pool, templates);
    }
    engine::AllocationCounter allocations;
    for (auto _ : state) {
        SpawnFrame(runtime, *pool, templates);
    }
    state.counters["allocs_per_iteration"] =
        static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
    state.counters["pooled_objects"] = static_cast<double>(pool->gameObject().children().size());
}

BENCHMARK(PooledSpawns)->Arg(12)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
