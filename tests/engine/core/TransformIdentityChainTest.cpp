#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Bit for bit, so that a zero of the wrong sign fails; any NaN stands for any other.
void ExpectSame(float actual, float expected, const char* axis) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << axis << " is " << actual;
        return;
    }
    EXPECT_EQ(std::bit_cast<uint32_t>(actual), std::bit_cast<uint32_t>(expected))
        << axis << " is " << actual << (std::signbit(actual) ? " (negative)" : "") << ", expected "
        << expected << (std::signbit(expected) ? " (negative)" : "");
}

void ExpectSame(Vector3 actual, Vector3 expected) {
    ExpectSame(actual.x, expected.x, "x");
    ExpectSame(actual.y, expected.y, "y");
    ExpectSame(actual.z, expected.z, "z");
}

// A bullet in a pool on a gun, all three placed at the identity, with the bullet's pose kept before
// each case, as a flying bullet's always is.
class TransformIdentityChainTest : public ::testing::Test {
protected:
    Runtime runtime;
    Transform& gun = runtime.CreateObject("Gun", nullptr)->transform();
    Transform& pool = runtime.CreateObject("Pool", &gun.gameObject())->transform();
    Transform& bullet = runtime.CreateObject("Bullet", &pool.gameObject())->transform();

    void SetUp() override { ExpectSame(bullet.position(), {0.0f, 0.0f, 0.0f}); }
};

TEST_F(TransformIdentityChainTest, MovesBelowIdentityParentsLandExactlyWhereAsked) {
    bullet.SetPosition({3.3f, -0.7f, 0.0f});
    ExpectSame(bullet.localPosition(), {3.3f, -0.7f, 0.0f});
    ExpectSame(bullet.position(), {3.3f, -0.7f, 0.0f});

    bullet.Translate({0.25f, 0.25f, 0.0f});
    ExpectSame(bullet.position(), {3.55f, -0.45f, 0.0f});
    ExpectSame(bullet.localPosition(), {3.55f, -0.45f, 0.0f});
}

TEST_F(TransformIdentityChainTest, IdentityLevelsAroundAPlacedOneStillApplyIt) {
    gun.SetLocalPosition({10.0f, 0.0f, 0.0f});
    gun.SetLocalScale({2.0f, 1.0f, 1.0f});
    ExpectSame(bullet.position(), {10.0f, 0.0f, 0.0f});

    bullet.SetPosition({12.0f, 3.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {1.0f, 3.0f, 0.0f});
    ExpectSame(bullet.position(), {12.0f, 3.0f, 0.0f});
    ExpectSame(bullet.TransformPoint({0.5f, 0.0f, 0.0f}), {13.0f, 3.0f, 0.0f});
    ExpectSame(bullet.InverseTransformPoint({13.0f, 3.0f, 0.0f}), {0.5f, 0.0f, 0.0f});

    // The placed level below the identity one this time.
    gun.SetLocalPosition({0.0f, 0.0f, 0.0f});
    gun.SetLocalScale({1.0f, 1.0f, 1.0f});
    pool.SetLocalPosition({0.0f, -4.0f, 0.0f});
    ExpectSame(bullet.position(), {1.0f, -1.0f, 0.0f});
    bullet.SetPosition({6.0f, 6.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {6.0f, 10.0f, 0.0f});
    ExpectSame(bullet.position(), {6.0f, 6.0f, 0.0f});
}

// Each change of an ancestor lands after the bullet's pose, and what it knows of its parents, was kept.
TEST_F(TransformIdentityChainTest, AnAncestorLeavingOrReturningToTheIdentityIsFollowed) {
    bullet.SetPosition({5.0f, 5.0f, 0.0f});
    pool.SetLocalPosition({1.0f, 2.0f, 0.0f});
    ExpectSame(bullet.position(), {6.0f, 7.0f, 0.0f});
    bullet.SetPosition({5.0f, 5.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {4.0f, 3.0f, 0.0f});

    pool.SetLocalPosition({0.0f, 0.0f, 0.0f});
    gun.SetLocalRotation(90.0f);
    EXPECT_FLOAT_EQ(bullet.rotation(), 90.0f);
    gun.SetLocalRotation(0.0f);
    ExpectSame(bullet.position(), {4.0f, 3.0f, 0.0f});
    bullet.SetPosition({5.0f, 5.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {5.0f, 5.0f, 0.0f});

    gun.SetLocalScale({0.5f, 0.5f, 1.0f});
    ExpectSame(bullet.position(), {2.5f, 2.5f, 0.0f});
    bullet.SetPosition({5.0f, 5.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {10.0f, 10.0f, 0.0f});
}

TEST_F(TransformIdentityChainTest, AChildOfAMovedBulletFollowsIt) {
    Transform& spark = runtime.CreateObject("Spark", &bullet.gameObject())->transform();
    spark.SetLocalPosition({0.0f, 1.0f, 0.0f});
    ExpectSame(spark.position(), {0.0f, 1.0f, 0.0f});
    bullet.SetPosition({2.0f, 2.0f, 0.0f});
    ExpectSame(spark.position(), {2.0f, 3.0f, 0.0f});
    bullet.Translate({1.0f, 1.0f, 0.0f});
    ExpectSame(spark.position(), {3.0f, 4.0f, 0.0f});
}

TEST_F(TransformIdentityChainTest, ScaleZeroFlattensAndOneRestores) {
    pool.SetLocalScale({0.0f, 1.0f, 1.0f});
    bullet.SetPosition({7.0f, 3.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {0.0f, 3.0f, 0.0f});
    ExpectSame(bullet.position(), {0.0f, 3.0f, 0.0f});

    pool.SetLocalScale({1.0f, 1.0f, 1.0f});
    ExpectSame(bullet.position(), {0.0f, 3.0f, 0.0f});
    bullet.SetPosition({7.0f, 3.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {7.0f, 3.0f, 0.0f});
}

// One step above 1 is not the identity: the division by it must still happen.
TEST_F(TransformIdentityChainTest, AScaleOneStepAboveOneIsApplied) {
    const float justAboveOne = std::nextafter(1.0f, 2.0f);
    pool.SetLocalScale({justAboveOne, 1.0f, 1.0f});
    bullet.SetPosition({justAboveOne, 2.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {1.0f, 2.0f, 0.0f});
    ExpectSame(bullet.position(), {justAboveOne, 2.0f, 0.0f});
}

// Adding a zero placement turns a negative zero positive, while a root's world values are its own.
TEST_F(TransformIdentityChainTest, NegativeZerosTurnPositiveOnlyBelowAParent) {
    bullet.SetPosition({3.0f, 4.0f, -0.0f});
    ExpectSame(bullet.localPosition(), {3.0f, 4.0f, -0.0f});
    ExpectSame(bullet.position(), {3.0f, 4.0f, 0.0f});

    gun.SetPosition({3.0f, 4.0f, -0.0f});
    ExpectSame(gun.position(), {3.0f, 4.0f, -0.0f});
}

// Below identity parents of rotation +0 the way back turns x = -0 positive; below ones of rotation -0
// the sine's sign flips and keeps it negative.
TEST_F(TransformIdentityChainTest, TheSignOfAnIdentityRotationDecidesAZeroCoordinate) {
    bullet.SetPosition({-0.0f, 5.0f, -0.0f});
    ExpectSame(bullet.localPosition(), {0.0f, 5.0f, -0.0f});
    ExpectSame(bullet.position(), {0.0f, 5.0f, 0.0f});

    gun.SetLocalRotation(-0.0f);
    pool.SetLocalRotation(-0.0f);
    ExpectSame(bullet.position(), {0.0f, 5.0f, 0.0f});
    bullet.SetPosition({-0.0f, 5.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {-0.0f, 5.0f, 0.0f});
    ExpectSame(bullet.position(), {0.0f, 5.0f, 0.0f});
}

// The pool's zero turns x positive before the gun's negative zero placement could keep it negative.
TEST_F(TransformIdentityChainTest, AnIdentityLevelBelowAPlacedOneStillAddsItsZero) {
    gun.SetLocalPosition({-0.0f, 0.0f, 0.0f});
    bullet.SetLocalPosition({-0.0f, 5.0f, 0.0f});
    ExpectSame(bullet.position(), {0.0f, 5.0f, 0.0f});
}

// A negative zero placement is not the identity: it leaves a negative zero as it is.
TEST(TransformIdentityLineTest, ANegativeZeroPlacementKeepsANegativeZero) {
    Runtime runtime;
    Transform& root = runtime.CreateObject("Root", nullptr)->transform();
    Transform& child = runtime.CreateObject("Child", &root.gameObject())->transform();
    child.SetLocalPosition({-0.0f, 5.0f, 0.0f});
    ExpectSame(child.position(), {0.0f, 5.0f, 0.0f});

    root.SetLocalPosition({-0.0f, 0.0f, 0.0f});
    ExpectSame(child.position(), {-0.0f, 5.0f, 0.0f});
}

// Zero times infinity is NaN on every level, identity ones included.
TEST_F(TransformIdentityChainTest, InfinityBelowIdentityParentsSpreadsNaN) {
    bullet.SetPosition({kInfinity, 1.0f, 0.0f});
    ExpectSame(bullet.localPosition(), {NAN, NAN, 0.0f});
    ExpectSame(bullet.position(), {NAN, NAN, 0.0f});

    bullet.SetLocalPosition({0.0f, kInfinity, 0.0f});
    ExpectSame(bullet.position(), {NAN, NAN, 0.0f});
    ExpectSame(pool.TransformPoint({0.0f, 0.0f, kInfinity}), {0.0f, 0.0f, kInfinity});

    gun.SetPosition({kInfinity, 1.0f, 0.0f});
    ExpectSame(gun.position(), {kInfinity, 1.0f, 0.0f});
}

// A lone root and the bullet, both with their poses kept, moved to the same points: the root takes each
// as it is, the bullet takes the zeros its parents' levels add. A zero x or y is where a move stops
// passing identity levels unchanged, and a non-finite one where their arithmetic shows.
TEST_F(TransformIdentityChainTest, ARootAndAChildMovedToTheSamePoint) {
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    struct Move {
        const char* what;
        Vector3 to;
        Vector3 childLocal;
        Vector3 childWorld;
    };
    const Move moves[] = {
        {"a plain point", {1.5f, -2.25f, 3.0f}, {1.5f, -2.25f, 3.0f}, {1.5f, -2.25f, 3.0f}},
        {"z a negative zero", {1.5f, -2.25f, -0.0f}, {1.5f, -2.25f, -0.0f}, {1.5f, -2.25f, 0.0f}},
        {"the smallest x", {kTiny, 1.0f, 0.0f}, {kTiny, 1.0f, 0.0f}, {kTiny, 1.0f, 0.0f}},
        {"x a zero", {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {"x a negative zero", {-0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {"y a negative zero", {2.0f, -0.0f, 0.0f}, {2.0f, -0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
        {"x infinite", {kInfinity, 1.0f, 0.0f}, {NAN, NAN, 0.0f}, {NAN, NAN, 0.0f}},
        {"x not a number", {NAN, 1.0f, 0.0f}, {NAN, NAN, 0.0f}, {NAN, NAN, 0.0f}},
        {"z infinite", {1.0f, 1.0f, kInfinity}, {1.0f, 1.0f, kInfinity}, {1.0f, 1.0f, kInfinity}},
        {"the largest finite x",
         {std::numeric_limits<float>::max(), 1.0f, 0.0f},
         {std::numeric_limits<float>::max(), 1.0f, 0.0f},
         {std::numeric_limits<float>::max(), 1.0f, 0.0f}},
        {"back to a plain point", {-4.0f, 7.5f, 0.5f}, {-4.0f, 7.5f, 0.5f}, {-4.0f, 7.5f, 0.5f}},
    };
    Transform& lone = runtime.CreateObject("Lone", nullptr)->transform();
    ExpectSame(lone.position(), {0.0f, 0.0f, 0.0f});
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        lone.SetPosition(move.to);
        bullet.SetPosition(move.to);
        ExpectSame(lone.localPosition(), move.to);
        ExpectSame(lone.position(), move.to);
        ExpectSame(bullet.localPosition(), move.childLocal);
        ExpectSame(bullet.position(), move.childWorld);
    }
}

// Once moved off the origin a root is no longer an identity level, which its child's place shows.
TEST_F(TransformIdentityChainTest, AChildOfAMovedRootFollowsIt) {
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    Transform& spark = runtime.CreateObject("Spark", &gun.gameObject())->transform();
    spark.SetLocalPosition({0.0f, 1.0f, 0.0f});
    ExpectSame(spark.position(), {0.0f, 1.0f, 0.0f});
    gun.SetPosition({kTiny, 1.0f, 0.0f});
    ExpectSame(spark.position(), {kTiny, 2.0f, 0.0f});
    gun.Translate({1.0f, 1.0f, 0.0f});
    ExpectSame(spark.position(), {1.0f, 3.0f, 0.0f});
    ExpectSame(bullet.position(), {1.0f, 2.0f, 0.0f});
}

}  // namespace
}  // namespace engine
