// The timed ring: its double ring of 120 bullets when the wait runs out (also with no wait at all), its
// blinking, and its tether to the heroine.
#include "game/combat/enemies/InCircleGimick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/enemies/EnemyBullet.h"
#include "tests/game/combat/enemies/WaveTrapFixture.h"

namespace game {
namespace {

constexpr engine::Vector2 kRingAt{1.0f, 2.0f};

class InCircleGimickTest : public WaveTrapFixture {
protected:
    static InCircleGimick& SetRing(float wait, float size = 1.0f) {
        InCircleGimick& ring = Spawn<InCircleGimick>("InCircleGimick", kRingAt);
        ring.ParamSet(&Owner(), wait, size, 5.0f, 2.0f);
        return ring;
    }

    static std::vector<const EnemyBullet*> FlyingBullets() {
        std::vector<const EnemyBullet*> flying;
        for (const EnemyBullet* bullet : bullets().gameObject().GetComponentsInChildren<EnemyBullet>()) {
            if (bullet->gameObject().activeSelf()) {
                flying.push_back(bullet);
            }
        }
        return flying;
    }
};

// Every 6 degrees two bullets leave 0.66 × the ring's size from its centre, turning 2 and -2 degrees
// per step. A wait of 0 fires at the first frame, with the countdown ring whole rather than undefined.
TEST_F(InCircleGimickTest, WhenItsTimeRunsOutTheRingFiresTwoBulletsPerSixDegrees) {
    struct Case {
        float wait;
        int framesBefore;  // frames that pass without firing
    };
    for (const Case& row : {Case{0.49f, 29}, Case{0.0f, 0}}) {
        SCOPED_TRACE(row.wait);
        bullets().AllPooling(true);
        InCircleGimick& ring = SetRing(row.wait, 1.5f);
        Run(row.framesBefore);
        ASSERT_TRUE(FlyingBullets().empty());
        Run(1);
        EXPECT_FALSE(ring.gameObject().activeSelf());
        EXPECT_TRUE(std::isfinite(ring.Ring_Time->transform().localScale().x));
        std::map<int, std::vector<float>> turnsByAngle;
        for (const EnemyBullet* bullet : FlyingBullets()) {
            const engine::Vector2 offset = engine::Vector2(bullet->transform().position()) - kRingAt;
            EXPECT_NEAR(offset.Magnitude(), 0.99f, 1e-3f);
            const int angle =
                static_cast<int>(std::lround(engine::Mathf::AngleFromDirection(offset) + 360.0f)) % 360;
            turnsByAngle[angle].push_back(bullet->RotateSpeed);
        }
        ASSERT_EQ(turnsByAngle.size(), 60u);
        for (const auto& [angle, turns] : turnsByAngle) {
            EXPECT_EQ(angle % 6, 0);
            ASSERT_EQ(turns.size(), 2u) << angle;
            EXPECT_FLOAT_EQ(turns[0] + turns[1], 0.0f) << angle;
            EXPECT_FLOAT_EQ(std::abs(turns[0]), 2.0f) << angle;
        }
    }
}

// Lit for eight frames, dark for two, over and over.
TEST_F(InCircleGimickTest, TheRingSpritesBlinkEightFramesLitAndTwoDark) {
    const InCircleGimick& ring = SetRing(10.0f);
    ASSERT_FALSE(ring.RingRen.empty());
    std::vector<bool> lit;
    for (int frame = 0; frame < 20; ++frame) {
        Run(1);
        lit.push_back(ring.RingRen.front()->color == InCircleGimick::ActiveColor);
    }
    const std::vector<bool> expected = {true, true, true, true, true, true, true, true, false, false,
                                        true, true, true, true, true, true, true, true, false, false};
    EXPECT_EQ(lit, expected);
}

// The tether runs from the heroine to the ring, its texture scrolling back 2 per second.
TEST_F(InCircleGimickTest, TheTetherRunsFromTheHeroineToTheRingAndScrolls) {
    const InCircleGimick& ring = SetRing(10.0f);
    PlaceHeroine({-1.0f, -1.0f});
    Run(30);
    const engine::Vector3 heroineEnd = ring.LineRen->GetPosition(0);
    const engine::Vector3 ringEnd = ring.LineRen->GetPosition(1);
    EXPECT_NEAR(heroineEnd.x, -1.0f, 1e-4f);
    EXPECT_NEAR(heroineEnd.y, -1.0f, 1e-4f);
    EXPECT_NEAR(ringEnd.x, kRingAt.x, 1e-4f);
    EXPECT_NEAR(ringEnd.y, kRingAt.y, 1e-4f);
    EXPECT_NEAR(ring.LineRen->material().mainTextureOffset().x, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace game
