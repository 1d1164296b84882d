// The wave bullet: its flight to the first surface, the two waves it starts along that surface, its
// prediction lines, its hit on the heroine, its owner rule and its flight when no surface lies ahead.
#include "game/combat/enemies/WaveBombBullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/combat/enemies/WaveBomb.h"
#include "tests/game/combat/enemies/WaveTrapFixture.h"

namespace game {
namespace {

constexpr int kAttack = 10;
constexpr int kLifePerHit = 10;  // 10 points, times 1.05 for the first area, rounded down
constexpr float kSpeed = 10.0f;
constexpr float kWaveDelay = 0.09f;  // runs out at the fifth 0.02 s physics step: a move every 0.1 s
constexpr float kDown = 180.0f;
constexpr float kRight = -90.0f;

class WaveBombBulletTest : public WaveTrapFixture {
protected:
    static WaveBombBullet& Shoot(engine::GameObject& owner, engine::Vector2 from, float rad, int element = 0,
                                 bool lines = true) {
        factory().WaveBombBullet(&owner, from, rad, kAttack, kSpeed, element, lines, kWaveDelay, false);
        return *Running<WaveBombBullet>().back();
    }

    static std::vector<engine::Vector2> WavePositions() {
        std::vector<engine::Vector2> positions;
        for (const WaveBomb* wave : Running<WaveBomb>()) {
            positions.push_back(wave->transform().position());
        }
        std::sort(positions.begin(), positions.end(),
                  [](engine::Vector2 a, engine::Vector2 b) { return a.x + a.y < b.x + b.y; });
        return positions;
    }

    static void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }

    static engine::Vector2 LineEnd(const WaveBombBullet& bullet, size_t line) {
        return bullet.PreHitLine[line]->GetPosition(1);
    }
};

// Shot right at a wall from x 2 to 3 and y -1 to 1, the bullet lands at (2, 0) after 0.2 s; its waves
// start 0.01 off the wall facing away from it (up vector (-1, 0)) and run up and down it, stopping at
// their 9th step (y ±1.08), where the wall has ended.
TEST_F(WaveBombBulletTest, ALandingStartsTwoWavesThatRunAlongTheSurfaceItHit) {
    Wall({2.5f, 0.0f}, {1.0f, 2.0f});
    Shoot(Owner(), {0.0f, 0.0f}, kRight);
    RunSeconds(0.25);
    EXPECT_EQ(ActiveInPool<WaveBombBullet>(), 0);
    const std::vector<WaveBomb*> waves = Running<WaveBomb>();
    ASSERT_EQ(waves.size(), 2u);
    for (const WaveBomb* wave : waves) {
        ExpectNear(wave->transform().up(), {-1.0f, 0.0f});
        EXPECT_NEAR(wave->transform().position().x, 1.99f, 1e-4f);
    }
    RunSeconds(1.2);
    const std::vector<engine::Vector2> stops = WavePositions();
    ASSERT_EQ(stops.size(), 2u);
    ExpectNear(stops[0], {1.99f, -1.08f});
    ExpectNear(stops[1], {1.99f, 1.08f});
}

// Shot down at a floor from x -1 to 5 with a wall standing on it from x 2.02: the left wave steps off the
// floor's end at its 9th step (-1.08); the right wave's 17th step (2.04) would cross the wall, so it
// stays at 1.92. The prediction lines, tested every 0.08 from the wave-start marker 0.08 above the
// landing point, end at the first point past the floor's end (-1.04) and past the wall (2.08).
TEST_F(WaveBombBulletTest, WavesAndTheirPredictionLinesStopAtALedgeAndAtAWall) {
    Floor(-1.0f, 5.0f);
    Wall({2.51f, 0.5f}, {0.98f, 1.0f});
    const WaveBombBullet& bullet = Shoot(Owner(), {0.0f, 5.0f}, kDown);
    ExpectNear(bullet.PreHitLine[0]->GetPosition(0), {0.0f, 5.0f});
    ExpectNear(LineEnd(bullet, 0), {0.0f, 0.08f});
    ExpectNear(LineEnd(bullet, 1), {-1.04f, 0.08f});
    ExpectNear(LineEnd(bullet, 2), {2.08f, 0.08f});
    RunSeconds(2.5);
    const std::vector<engine::Vector2> stops = WavePositions();
    ASSERT_EQ(stops.size(), 2u);
    ExpectNear(stops[0], {-1.08f, 0.01f});
    ExpectNear(stops[1], {1.92f, 0.01f});
}

// On a floor reaching far beyond the lines' reach, the last point tested below 10 is 124 × 0.08.
TEST_F(WaveBombBulletTest, PredictionLinesEndJustUnderTenUnitsOutOnAnEndlessSurface) {
    Floor(-50.0f, 50.0f);
    const WaveBombBullet& bullet = Shoot(Owner(), {0.0f, 5.0f}, kDown);
    ExpectNear(LineEnd(bullet, 1), {-9.92f, 0.08f});
    ExpectNear(LineEnd(bullet, 2), {9.92f, 0.08f});
}

// Lines drawn or not, they keep their places; undrawn ones take the transparent erase colour.
TEST_F(WaveBombBulletTest, LinesTakeTheElementsTrailColourOrTheEraseColour) {
    struct Case {
        bool drawn;
        engine::Color colour;
    };
    Floor(-50.0f, 50.0f);
    for (const Case& row : {Case{true, {0.45f, 0.45f, 1.0f, 1.0f}}, Case{false, {1.0f, 1.0f, 1.0f, 0.0f}}}) {
        SCOPED_TRACE(row.drawn);
        const WaveBombBullet& bullet = Shoot(Owner(), {0.0f, 5.0f}, kDown, 1, row.drawn);
        for (const auto& line : bullet.PreHitLine) {
            EXPECT_EQ(line->startColor, row.colour);
            EXPECT_EQ(line->endColor, row.colour);
        }
        ExpectNear(LineEnd(bullet, 2), {9.92f, 0.08f});
    }
}

TEST_F(WaveBombBulletTest, TheBulletHurtsTheHeroineOnItsWay) {
    Wall({2.5f, 0.0f}, {1.0f, 2.0f});
    PlaceHeroine({1.0f, 0.0f});
    Shoot(Owner(), {0.0f, 0.0f}, kRight);
    RunSeconds(0.25);
    EXPECT_EQ(LifeLost(), kLifePerHit);
}

// Only a destroyed owner ends the flight; a switched-off one leaves the bullet flying.
TEST_F(WaveBombBulletTest, TheFlightEndsWithADestroyedOwnerButNotASwitchedOffOne) {
    Floor(-50.0f, 50.0f);
    engine::GameObject& switchedOff = Owner();
    engine::GameObject& destroyed = Owner();
    WaveBombBullet& flying = Shoot(switchedOff, {-1.0f, 5.0f}, kDown);
    Shoot(destroyed, {1.0f, 5.0f}, kDown);
    switchedOff.SetActive(false);
    engine::Destroy(&destroyed);
    RunSeconds(0.1);
    ASSERT_EQ(Running<WaveBombBullet>().size(), 1u);
    EXPECT_EQ(Running<WaveBombBullet>().front(), &flying);
    EXPECT_LT(flying.transform().position().y, 5.0f);
}

// With nothing ahead the bullet flies on along its direction rather than turning to the world origin.
TEST_F(WaveBombBulletTest, WithNoSurfaceAheadTheBulletFliesStraightOn) {
    const WaveBombBullet& bullet = Shoot(Owner(), {5.0f, 5.0f}, 0.0f);
    RunSeconds(0.5);
    ExpectNear(bullet.transform().position(), {5.0f, 10.0f});
}

// A bullet whose object lacks the rig's parts makes them when it wakes, and flies and lands all the same.
TEST_F(WaveBombBulletTest, ABulletWithoutItsPartsMakesThemAndStillLands) {
    Floor(-50.0f, 50.0f);
    engine::GameObject& bare = *engine::GameObject::Create("BareWaveBombBullet");
    bare.transform().SetPosition(engine::Vector2{0.0f, 1.0f});
    bare.transform().SetRotation(kDown);
    auto& bullet = *bare.AddComponent<WaveBombBullet>();
    bullet.ParamSet(&Owner(), kAttack, kSpeed, 0, true, kWaveDelay, false);
    RunSeconds(0.2);
    EXPECT_FALSE(bare.activeSelf());
    EXPECT_EQ(Running<WaveBomb>().size(), 2u);
}

}  // namespace
}  // namespace game
