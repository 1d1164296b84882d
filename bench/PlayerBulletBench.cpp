// 3,000 of the content's bullets fired by a red gun of the heroine, in flight in a closed room of 300
// wall blocks and 50 enemy targets. One iteration is one fixed step with its frame: every bullet casts,
// moves, hits, bounces and stops as in play, and every bullet that ended its flight goes back to the
// gun's pool and is fired again at once, so the count in flight never drops. Goals: under 0.5 ms per
// step on one core, and no heap allocation after warm-up.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyObj.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/NormalBullet.h"
#include "tests/engine/core/AllocationCounter.h"

namespace {

using engine::Vector2;

constexpr int kBullets = 3000;
constexpr int kWalls = 300;
constexpr int kTargets = 50;
constexpr float kRoomWidth = 24.0f;
constexpr float kRoomHeight = 14.0f;
constexpr float kWallThickness = 0.5f;
constexpr double kStepSeconds = 0.02;  // one frame per fixed step
constexpr int kWarmUpSteps = 1000;     // long enough for every bullet to have ended a few flights
constexpr const char* kBulletTemplate = "Templates/Bullets/PlaceholderBullet";

// The room's outline cut into kWalls blocks, in proportion to the sides' lengths.
void BuildWalls() {
    struct Side {
        Vector2 from;
        Vector2 to;
    };
    const std::array<Side, 4> sides = {
        Side{{0, 0}, {kRoomWidth, 0}}, Side{{kRoomWidth, 0}, {kRoomWidth, kRoomHeight}},
        Side{{kRoomWidth, kRoomHeight}, {0, kRoomHeight}}, Side{{0, kRoomHeight}, {0, 0}}};
    const int perLongSide = kWalls * 24 / 76;
    const int perShortSide = kWalls / 2 - perLongSide;
    for (size_t index = 0; index < sides.size(); ++index) {
        const Side& side = sides[index];
        const int blocks = index % 2 == 0 ? perLongSide : perShortSide;
        const Vector2 along = (side.to - side.from) * (1.0f / static_cast<float>(blocks));
        const bool horizontal = index % 2 == 0;
        const float length =
            horizontal ? kRoomWidth / static_cast<float>(blocks) : kRoomHeight / static_cast<float>(blocks);
        for (int block = 0; block < blocks; ++block) {
            engine::GameObject* wall = engine::GameObject::Create("Wall");
            wall->SetTag("Ground");
            wall->SetLayer(engine::LayerMask::kGroundLayer);
            wall->transform().SetPosition(side.from + along * (static_cast<float>(block) + 0.5f));
            wall->AddComponent<engine::BoxCollider2D>()->SetSize(
                horizontal ? Vector2{length, kWallThickness} : Vector2{kWallThickness, length});
        }
    }
}

// Targets that never die, so the room keeps its 50 bodies for every step.
void BuildTargets(engine::Random& random) {
    for (int index = 0; index < kTargets; ++index) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->SetTag("Enemy");
        target->SetLayer(engine::LayerMask::kEnemyLayer);
        target->transform().SetPosition(
            Vector2{random.Range(2.0f, kRoomWidth - 2.0f), random.Range(2.0f, kRoomHeight - 2.0f)});
        target->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.8f});
        game::EnemyBase* core = target->AddComponent<game::EnemyBase>();
        core->Life = 2'000'000'000;
        target->AddComponent<game::EnemyObj>()->enemybase = core;
    }
}

// A red gun whose bullets pass through two targets, bounce twice and fly 20 units.
game::GunsStatus& BuildGun(const std::shared_ptr<const engine::Template>& bullet) {
    engine::Template gun{"BenchGun", [&bullet](engine::GameObject& root) {
                             game::GunsStatus* status = root.AddComponent<game::GunsStatus>();
                             status->guntype = game::GunsStatus::GunType::Red;
                             status->Bullet = {bullet};
                             status->BulletPoolingCount = {kBullets};
                             status->BulletSpeed = 6.0f;
                             status->ElaseDistance = 20.0f;
                             status->PenetrateCount = 2;
                             status->BoundCount = 2;
                             status->BulletSize = 2.0f;
                             engine::GameObject::Create(game::GunsBulletPool::kObjectName, &root)
                                 ->AddComponent<game::GunsBulletPool>();
                         }};
    return *engine::Instantiate(gun)->GetComponent<game::GunsStatus>();
}

class Firing {
public:
    Firing(game::GunsStatus& gun, std::shared_ptr<const engine::Template> bullet)
        : gun(gun), bullet(std::move(bullet)), random(11) {
        flying.reserve(kBullets);
        for (int index = 0; index < kBullets; ++index) {
            flying.push_back(Fire());
        }
    }

    // Every bullet that ended its flight goes back to the pool and is fired again.
    void Refire() {
        for (game::BulletBase*& shot : flying) {
            if (shot->isElase) {
                gun.BulletPool->ReleaseGameObject(&shot->gameObject());
                shot = Fire();
            }
        }
    }

    int refired = 0;

private:
    game::BulletBase* Fire() {
        ++refired;
        const Vector2 from{random.Range(1.0f, kRoomWidth - 1.0f), random.Range(1.0f, kRoomHeight - 1.0f)};
        engine::GameObject* object = gun.BulletPool->GetGameObject(bullet, from, random.Range(0.0f, 360.0f));
        game::BulletBase* shot = object->GetComponent<game::BulletBase>();
        shot->ParamSet(gun);
        return shot;
    }

    game::GunsStatus& gun;
    std::shared_ptr<const engine::Template> bullet;
    engine::Random random;
    std::vector<game::BulletBase*> flying;
};

void BM_PlayerBulletsPerFixedStep(benchmark::State& state) {
    bench::BootedHeroineGame game(kStepSeconds);
    engine::Random random(7);
    BuildWalls();
    BuildTargets(random);
    const std::shared_ptr<const engine::Template> bullet = engine::LoadTemplate(kBulletTemplate);
    if (bullet == nullptr) {
        state.SkipWithError("the content's bullet template did not load");
        return;
    }
    game::GunsStatus& gun = BuildGun(bullet);
    game.Step();
    Firing firing(gun, bullet);
    for (int step = 0; step < kWarmUpSteps; ++step) {
        game.Step();
        firing.Refire();
    }
    firing.refired = 0;
    const int64_t stepsBefore = engine::Time::fixedStepCount();
    engine::AllocationCounter allocations;
    for (auto _ : state) {
        game.Step();
        firing.Refire();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_iteration"] = static_cast<double>(allocations.count()) / iterations;
    state.counters["refired_per_step"] = static_cast<double>(firing.refired) / iterations;
    state.counters["pooled_bullets"] = static_cast<double>(gun.BulletPool->gameObject().children().size());
    state.counters["fixed_steps_per_iteration"] =
        static_cast<double>(engine::Time::fixedStepCount() - stepsBefore) / iterations;
}

}  // namespace

// One iteration is one fixed step and its frame, so the reported time is the time per step.
BENCHMARK(BM_PlayerBulletsPerFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
