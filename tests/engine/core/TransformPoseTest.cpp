/*
 * Checks that world positions, rotations and directions stay right when something higher in a
 * parent chain changes after they were read. The fixture nests three objects and reads the
 * innermost one's pose; the tests then move, turn, scale or reparent part of the chain and read
 * again. Expected values are worked by hand from the small offsets set in SetUp, so changing an
 * offset there changes the numbers in the tests.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// A gun carrying a pool carrying a bullet, the way the game nests them; every world value is read
// once before a change so that a kept value, not a fresh one, is what the change has to reach.
class TransformPoseTest : public ::testing::Test {
protected:
    Runtime runtime;
    // Members are initialised in declaration order, so each parent exists before the object
    // created under it.
    Transform& gun = runtime.CreateObject("Gun", nullptr)->transform();
    Transform& pool = runtime.CreateObject("Pool", &gun.gameObject())->transform();
    Transform& bullet = runtime.CreateObject("Bullet", &pool.gameObject())->transform();

    void SetUp() override {
        pool.SetLocalPosition({1.0f, 0.0f, 0.0f});
        bullet.SetLocalPosition({0.0f, 2.0f, 0.0f});
        ExpectNear(bullet.position(), {1.0f, 2.0f, 0.0f});
        EXPECT_FLOAT_EQ(bullet.rotation(), 0.0f);
    }
};

TEST_F(TransformPoseTest, MovingOrScalingAnAncestorMovesEveryKeptDescendant) {
    gun.SetPosition({10.0f, 5.0f, 0.0f});
    ExpectNear(bullet.position(), {11.0f, 7.0f, 0.0f});
    ExpectNear(pool.position(), {11.0f, 5.0f, 0.0f});

    pool.SetLocalPosition({-1.0f, 0.0f, 0.0f});
    ExpectNear(bullet.position(), {9.0f, 7.0f, 0.0f});

    // Scale stretches the offsets below the gun, not the gun's own position: the pool lands at x =
    // 10 - 1 * 2 = 8 and the bullet at y = 5 + 2 * 3 = 11.
    gun.SetLocalScale({2.0f, 3.0f, 1.0f});
    ExpectNear(bullet.position(), {8.0f, 11.0f, 0.0f});
}

TEST_F(TransformPoseTest, AGrandchildNeverReadBeforeStillFollowsWhenItsParentWasKept) {
    ExpectNear(pool.position(), {1.0f, 0.0f, 0.0f});
    Transform& spark = runtime.CreateObject("Spark", &bullet.gameObject())->transform();
    spark.SetLocalPosition({0.0f, 1.0f, 0.0f});
    gun.SetPosition({0.0f, -4.0f, 0.0f});
    ExpectNear(spark.position(), {1.0f, -1.0f, 0.0f});
}

TEST_F(TransformPoseTest, RotatingAnAncestorTurnsKeptPositionsAndDirections) {
    ExpectNear(bullet.up(), {0.0f, 1.0f});
    ExpectNear(bullet.right(), {1.0f, 0.0f});

    gun.SetRotation(90.0f);
    EXPECT_FLOAT_EQ(bullet.rotation(), 90.0f);
    // A quarter turn sends (x, y) to (-y, x), so the bullet's offset (1, 2) from the gun becomes
    // (-2, 1).
    ExpectNear(bullet.position(), {-2.0f, 1.0f, 0.0f});
    ExpectNear(bullet.up(), {-1.0f, 0.0f});
    ExpectNear(bullet.right(), {0.0f, 1.0f});
    ExpectNear(bullet.TransformDirection({1.0f, 1.0f}), {-1.0f, 1.0f});

    bullet.SetLocalRotation(90.0f);
    EXPECT_FLOAT_EQ(bullet.rotation(), 180.0f);
    ExpectNear(bullet.up(), {0.0f, -1.0f});
    ExpectNear(bullet.TransformPoint({1.0f, 0.0f, 0.0f}), {-3.0f, 1.0f, 0.0f});
    ExpectNear(bullet.InverseTransformPoint({-3.0f, 1.0f, 0.0f}), {1.0f, 0.0f, 0.0f});
}

TEST_F(TransformPoseTest, ReparentingFollowsTheNewParentOnly) {
    Transform& other = runtime.CreateObject("Other", nullptr)->transform();
    other.SetPosition({0.0f, 10.0f, 0.0f});
    other.SetRotation(180.0f);
    ExpectNear(other.position(), {0.0f, 10.0f, 0.0f});

    // Passing false keeps the local offset (0, 2); the half turn of the new parent points it down,
    // giving y = 10 - 2 = 8.
    bullet.SetParent(&other, false);
    ExpectNear(bullet.position(), {0.0f, 8.0f, 0.0f});
    EXPECT_FLOAT_EQ(bullet.rotation(), 180.0f);

    // Passing true keeps the world pose instead, so the local position becomes (-1, 8) against the
    // pool at (1, 0). Moving the gun to x = 3 below then puts the pool at 4 and the bullet at 3.
    bullet.SetParent(&pool, true);
    ExpectNear(bullet.position(), {0.0f, 8.0f, 0.0f});
    EXPECT_FLOAT_EQ(bullet.rotation(), 180.0f);

    other.SetPosition({50.0f, 50.0f, 0.0f});
    gun.SetPosition({3.0f, 0.0f, 0.0f});
    ExpectNear(bullet.position(), {3.0f, 8.0f, 0.0f});

    bullet.SetParent(nullptr, false);
    ExpectNear(bullet.position(), bullet.localPosition());
    gun.SetPosition({-30.0f, 0.0f, 0.0f});
    ExpectNear(bullet.position(), bullet.localPosition());
}

}  // namespace
}  // namespace engine
