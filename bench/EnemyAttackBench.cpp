// A boss fight's attack load: 500 enemy bullets, 10 beam lasers and 20 circle explosions live at once in
// a walled boss-sized room with the heroine inside, all from the content's attack pools. One iteration
// is one fixed step with its frame: every bullet casts and moves, lasers and explosions run their
// timers and hits, and whatever ended is fired again at once, so the live counts never drop. Goals:
// under 0.5 ms per step on one core, and no heap allocation after warm-up.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/BootedHeroineGame.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/enemies/CircleExplosion.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/combat/enemies/EnemyBulletPool.h"
#include "game/combat/enemies/EnemyLaser.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/ObjectPool.h"
#include "tests/engine/core/AllocationCounter.h"

namespace {

using engine::Vector2;

constexpr int kBullets = 500;
constexpr int kLasers = 10;
constexpr int kExplosions = 20;
constexpr float kRoomWidth = 20.0f;
constexpr float kRoomHeight = 12.0f;
constexpr float kWallThickness = 1.0f;
constexpr double kStepSeconds = 0.02;  // one frame per fixed step
constexpr int kWarmUpSteps =
    1500;  // long enough for every bullet and pooled attack to have ended a few times
constexpr const char* kAttackPools = "Templates/Attacks/AttackPools";

// Four walls around the room, on the ground layer as a room's are.
void BuildWalls() {
    struct Side {
        Vector2 centre;
        Vector2 size;
    };
    const std::array<Side, 4> sides = {
        Side{{kRoomWidth / 2, 0}, {kRoomWidth + kWallThickness, kWallThickness}},
        Side{{kRoomWidth / 2, kRoomHeight}, {kRoomWidth + kWallThickness, kWallThickness}},
        Side{{0, kRoomHeight / 2}, {kWallThickness, kRoomHeight}},
        Side{{kRoomWidth, kRoomHeight / 2}, {kWallThickness, kRoomHeight}}};
    for (const Side& side : sides) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetTag("Ground");
        wall->SetLayer(engine::LayerMask::kGroundLayer);
        wall->transform().SetPosition(side.centre);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(side.size);
    }
}

template <class T>
int ActiveUnderPool() {
    int active = 0;
    for (engine::GameObject* child : game::ObjectPool::instance->gameObject().children()) {
        active += child->activeSelf() && child->GetComponent<T>() != nullptr ? 1 : 0;
    }
    return active;
}

int ActiveBullets() {
    int active = 0;
    for (engine::GameObject* child : game::EnemyBulletPool::Instance->gameObject().children()) {
        active += child->activeSelf() ? 1 : 0;
    }
    return active;
}

// The boss's attacks: whatever ended since the last step is fired again from a random point.
class BossAttacks {
public:
    explicit BossAttacks(engine::GameObject& boss) : boss(boss), random(5) {}

    void Refire() {
        for (int missing = kBullets - ActiveBullets(); missing > 0; --missing) {
            FireBullet();
        }
        for (int missing = kLasers - ActiveUnderPool<game::EnemyLaser>(); missing > 0; --missing) {
            FireLaser();
        }
        for (int missing = kExplosions - ActiveUnderPool<game::CircleExplosion>(); missing > 0; --missing) {
            SetExplosion();
        }
    }

    int refired = 0;

private:
    Vector2 Inside() {
        return {random.Range(1.0f, kRoomWidth - 1.0f), random.Range(1.0f, kRoomHeight - 1.0f)};
    }

    void FireBullet() {
        ++refired;
        game::EnemyBulletPool::Instance->BulletInstant(
            &boss, Inside(), random.Range(0.0f, 360.0f), random.Range(0, 2), 10, 0, random.Range(2.0f, 4.0f),
            0.5f, random.Range(-1.0f, 1.0f), 0, 15, false, 0, 0, 0, 0, 0, 0, 0, true, random.Range(0, 5));
    }

    void FireLaser() {
        ++refired;
        game::EnemyAttackManager::Instance->LaserShot(&boss, Inside(), random.Range(0.0f, 360.0f), 1, 10,
                                                      0.3f, 0.5f, 1.0f, false, 0, 0, false, nullptr, nullptr,
                                                      0, true, 20.0f);
    }

    void SetExplosion() {
        ++refired;
        game::EnemyAttackManager::Instance->CircleExplosion(&boss, Inside(), 10, 0, 0.6f, 1.0f, false, false,
                                                            true, false, false, 0);
    }

    engine::GameObject& boss;
    engine::Random random;
};

// The heroine is kept invincible, so that hits cost their time but never end the fight.
void StepInvincible(bench::BootedHeroineGame& game) {
    game::PlayerBase::Instance->InvinsibleTimeCount = 1e9f;
    game.Step();
}

void BM_EnemyAttacksPerFixedStep(benchmark::State& state) {
    bench::BootedHeroineGame game(kStepSeconds);
    BuildWalls();
    const std::shared_ptr<const engine::Template> pools = engine::LoadTemplate(kAttackPools);
    if (pools == nullptr) {
        state.SkipWithError("the content's attack pools did not load");
        return;
    }
    engine::Instantiate(*pools);
    game::PlayerBase::Instance->transform().SetPosition(Vector2{kRoomWidth / 2, kRoomHeight / 2});
    engine::GameObject& boss = *engine::GameObject::Create("Boss");
    boss.transform().SetPosition(Vector2{kRoomWidth / 2, kRoomHeight - 2});
    BossAttacks attacks(boss);
    for (int step = 0; step < kWarmUpSteps; ++step) {
        attacks.Refire();
        StepInvincible(game);
    }
    attacks.refired = 0;
    const int64_t stepsBefore = engine::Time::fixedStepCount();
    engine::AllocationCounter allocations;
    for (auto _ : state) {
        attacks.Refire();
        StepInvincible(game);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_iteration"] = static_cast<double>(allocations.count()) / iterations;
    state.counters["refired_per_step"] = static_cast<double>(attacks.refired) / iterations;
    state.counters["live_bullets"] = ActiveBullets();
    state.counters["live_lasers"] = ActiveUnderPool<game::EnemyLaser>();
    state.counters["live_explosions"] = ActiveUnderPool<game::CircleExplosion>();
    state.counters["fixed_steps_per_iteration"] =
        static_cast<double>(engine::Time::fixedStepCount() - stepsBefore) / iterations;
}

}  // namespace

// One iteration is one fixed step and its frame, so the reported time is the time per step.
BENCHMARK(BM_EnemyAttacksPerFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
