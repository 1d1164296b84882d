#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, AnglesPointUpAtZeroAndGrowCounterClockwise) {
    struct Case {
        float degrees;
        Vector2 direction;
    };
    const Case cases[] = {
        {0.0f, {0.0f, 1.0f}}, {90.0f, {-1.0f, 0.0f}}, {180.0f, {0.0f, -1.0f}}, {-90.0f, {1.0f, 0.0f}}};
    for (const Case& angleCase : cases) {
        Vector2 direction = Mathf::DirectionFromAngle(angleCase.degrees);
        EXPECT_NEAR(direction.x, angleCase.direction.x, 1e-6f) << angleCase.degrees;
        EXPECT_NEAR(direction.y, angleCase.direction.y, 1e-6f) << angleCase.degrees;
        EXPECT_NEAR(Mathf::DeltaAngle(Mathf::AngleFromDirection(direction), angleCase.degrees), 0.0f, 1e-4f);
    }
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    Vector2 moved = MoveTowards(Vector2{0, 0}, Vector2{3, 4}, 2.5f);
    EXPECT_FLOAT_EQ(moved.x, 1.5f);
    EXPECT_FLOAT_EQ(moved.y, 2.0f);
    EXPECT_EQ(Vector2(0.0f, 0.0f).Normalized(), Vector2::Zero());
}

// A squared length of exactly one keeps the vector as it is; a float step to either side of it, and
// any other length, is divided out, which for these gives exact quotients.
TEST(Vector2, NormalizedKeepsExactUnitsAndDividesOutOtherLengths) {
    struct Case {
        Vector2 vector;
        Vector2 normalized;
    };
    const Case cases[] = {
        {{0.0f, 1.0f}, {0.0f, 1.0f}},        {{-1.0f, 0.0f}, {-1.0f, 0.0f}},
        {{0.0f, 1.00000012f}, {0.0f, 1.0f}}, {{0.0f, 0.99999994f}, {0.0f, 1.0f}},
        {{3.0f, 4.0f}, {0.6f, 0.8f}},        {{-4.0f, 3.0f}, {-0.8f, 0.6f}},
        {{0.0f, -2.0f}, {0.0f, -1.0f}},      {{0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& normalizing : cases) {
        EXPECT_EQ(normalizing.vector.Normalized(), normalizing.normalized)
            << normalizing.vector.x << ", " << normalizing.vector.y;
    }
}

// Golden values of the quaternion blend: the half-way turn is exact, a sixth of the way falls short of
// a sixth of the angle, and 170 to -170 goes through 180.
TEST(Mathf, NlerpAngleTurnsTheShorterWayAndClampsItsFraction) {
    EXPECT_NEAR(Mathf::NlerpAngle(0.0f, 90.0f, 0.5f), 45.0f, 1e-4f);
    EXPECT_NEAR(Mathf::NlerpAngle(0.0f, 90.0f, 0.15625f), 13.209080f, 1e-4f);
    EXPECT_NEAR(Mathf::NlerpAngle(170.0f, -170.0f, 0.15625f), 173.115789f, 1e-3f);
    EXPECT_NEAR(Mathf::NlerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(Mathf::NlerpAngle(30.0f, 90.0f, -1.0f), 30.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
