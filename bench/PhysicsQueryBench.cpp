// Cost of one fixed step's queries in a busy room: 1,000 bullet casts (radius 0.02, one step long)
// and 500 overlap circles against 300 wall segments and 50 enemies. Goal: under 0.5 ms on one core.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace {

using engine::Vector2;

constexpr int kWallSegments = 300;
constexpr int kEnemies = 50;
constexpr int kCasts = 1000;
constexpr int kOverlaps = 500;
constexpr float kRoomWidth = 24.0f;
constexpr float kRoomHeight = 14.0f;
constexpr float kBulletStep = 0.2f;  // 10 units per second over one 0.02 s step

// The room's outline, cut into kWallSegments segments, each wall of it one chain.
void BuildRoom() {
    constexpr int kPerWall = kWallSegments / 4;
    const std::array<Vector2, 5> corners = {Vector2{0, 0}, Vector2{kRoomWidth, 0},
                                            Vector2{kRoomWidth, kRoomHeight}, Vector2{0, kRoomHeight},
                                            Vector2{0, 0}};
    for (int wall = 0; wall < 4; ++wall) {
        std::vector<Vector2> points;
        for (int i = 0; i <= kPerWall; ++i) {
            float t = static_cast<float>(i) / kPerWall;
            points.push_back(corners[wall] + (corners[wall + 1] - corners[wall]) * t);
        }
        engine::GameObject* object = engine::GameObject::Create("Wall");
        object->SetLayer(engine::LayerMask::kGroundLayer);
        object->SetTag("Ground");
        object->AddComponent<engine::EdgeCollider2D>()->SetPoints(points);
    }
}

void BuildEnemies(engine::Random& random) {
    for (int i = 0; i < kEnemies; ++i) {
        engine::GameObject* enemy = engine::GameObject::Create("Enemy");
        enemy->SetLayer(9);
        enemy->transform().SetPosition(
            Vector2{random.Range(1.0f, kRoomWidth - 1), random.Range(1.0f, kRoomHeight - 1)});
        enemy->transform().SetRotation(random.Range(0.0f, 360.0f));
        enemy->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.8f});
    }
}

struct Shot {
    Vector2 origin;
    Vector2 direction;
};

std::vector<Shot> MakeShots(engine::Random& random, int count) {
    std::vector<Shot> shots;
    for (int i = 0; i < count; ++i) {
        float angle = random.Range(0.0f, 6.2831853f);
        shots.push_back({{random.Range(0.1f, kRoomWidth - 0.1f), random.Range(0.1f, kRoomHeight - 0.1f)},
                         {std::cos(angle), std::sin(angle)}});
    }
    return shots;
}

void BM_QueriesPerFixedStep(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Random random(7);
    BuildRoom();
    BuildEnemies(random);
    std::vector<Shot> shots = MakeShots(random, kCasts + kOverlaps);
    const engine::LayerMask everything = engine::LayerMask::Everything();
    std::vector<engine::RaycastHit2D> hits;
    for (auto _ : state) {
        engine::Physics2D::SyncTransforms();
        for (int i = 0; i < kCasts; ++i) {
            engine::Physics2D::CircleCastAll(shots[i].origin, 0.02f, shots[i].direction, kBulletStep,
                                             everything, hits);
            benchmark::DoNotOptimize(hits.data());
        }
        for (int i = kCasts; i < kCasts + kOverlaps; ++i) {
            benchmark::DoNotOptimize(engine::Physics2D::OverlapCircle(shots[i].origin, 0.02f, everything));
        }
    }
}

}  // namespace

// One iteration is one fixed step's queries, so the reported time is the time per step.
BENCHMARK(BM_QueriesPerFixedStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
