// The game's angle convention and the shared aim and damage helpers: the angle and bounce figures, the
// critical floor, the nearest visible enemy with its ties and its 10000 cut-off, and the time text.
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/BulletCalc.h"

namespace game {
namespace {

constexpr float kAngleTolerance = 1e-4f;

TEST(BulletCalcTest, GetAimMeasuresFromUpCounterClockwiseBetweenMinus270And90) {
    struct Case {
        const char* what;
        engine::Vector2 to;
        float degrees;
    };
    // The angles are those of atan2 less 90 degrees: down and left is -135 - 90 = -225, not 135.
    // Equal points give atan2(0, 0) = 0 and therefore -90, so a caller cannot tell them from a
    // target to the right.
    const Case cases[] = {
        {"up", {0.0f, 1.0f}, 0.0f},
        {"left", {-1.0f, 0.0f}, 90.0f},
        {"right", {1.0f, 0.0f}, -90.0f},
        {"down", {0.0f, -1.0f}, -180.0f},
        {"up and left", {-1.0f, 1.0f}, 45.0f},
        {"down and left", {-1.0f, -1.0f}, -225.0f},
        {"the same point", {0.0f, 0.0f}, -90.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BulletCalc::GetAim({0.0f, 0.0f}, c.to), c.degrees, kAngleTolerance) << c.what;
    }
    EXPECT_NEAR(BulletCalc::GetAim({3.0f, 2.0f}, {3.0f, 5.0f}), 0.0f, kAngleTolerance)
        << "only the difference counts";
}

// The range has its seam at the left: two nearly equal directions on either side of it differ by
// almost 360 degrees. A slope of 0.001 is about 0.057 degrees, so both results lie within 0.1 of
// their ends.
TEST(BulletCalcTest, GetAimJustBelowLeftIsNearMinus270AndJustAboveLeftNear90) {
    const float below = BulletCalc::GetAim({0.0f, 0.0f}, {-1.0f, -0.001f});
    const float above = BulletCalc::GetAim({0.0f, 0.0f}, {-1.0f, 0.001f});
    EXPECT_LT(below, -269.9f);
    EXPECT_GT(below, -270.0f);
    EXPECT_GT(above, 89.9f);
    EXPECT_LT(above, 90.0f);
}

TEST(BulletCalcTest, GetAimVecIsTheUnitDirectionOrZeroWithinTheShortestLength) {
    struct Case {
        const char* what;
        engine::Vector2 to;
        engine::Vector2 direction;
    };
    // The length must be greater than 0.00001, so that distance itself still gives zero, while
    // 0.00002 already gives a full unit vector.
    const Case cases[] = {
        {"3-4-5", {3.0f, 4.0f}, {0.6f, 0.8f}},
        {"0.00002 apart", {-0.00002f, 0.0f}, {-1.0f, 0.0f}},
        {"exactly 0.00001 apart", {0.0f, 0.00001f}, {0.0f, 0.0f}},
        {"0.000009 apart", {0.000009f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const engine::Vector2 direction = BulletCalc::GetAimVec({0.0f, 0.0f}, c.to);
        EXPECT_NEAR(direction.x, c.direction.x, 1e-6f) << c.what;
        EXPECT_NEAR(direction.y, c.direction.y, 1e-6f) << c.what;
    }
}

// Supplies a runtime for the tests that need objects and colliders; each test gets a new one, so
// no target is left over from another.
class BulletCalcSceneTest : public ::testing::Test {
protected:
    // The tag matters here, as the two searches look for different ones: GetNearEnemy for
    // "EnemyTargetPoint", GetNearEnemy_NonWall for "Enemy".
    engine::GameObject* Object(const char* tag, engine::Vector2 position, float rotation = 0.0f) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->transform().SetPosition(position);
        object->transform().SetRotation(rotation);
        return object;
    }
    engine::GameObject* Target(engine::Vector2 position) { return Object("EnemyTargetPoint", position); }
    // A box collider with the given centre and full size, on the ground layer unless told otherwise.
    void Wall(engine::Vector2 centre, engine::Vector2 size, int layer = engine::LayerMask::kGroundLayer) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(layer);
        wall->transform().SetPosition(centre);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }

    engine::Runtime runtime;
};

TEST_F(BulletCalcSceneTest, GetBoundRadMirrorsTheFacingOffTheSurface) {
    struct Case {
        const char* what;
        float facing;
        engine::Vector2 normal;
        float bounced;
    };
    // A facing of -45 heads up and right; the wall's normal turns the sideways part round and
    // leaves the upward one, which gives 45. Likewise -150 heads down and right, and the floor
    // turns it to -30.
    const Case cases[] = {
        {"up into a ceiling", 0.0f, {0.0f, -1.0f}, -180.0f},
        {"up and right into a right-hand wall", -45.0f, {-1.0f, 0.0f}, 45.0f},
        {"down and right onto a floor", -150.0f, {0.0f, 1.0f}, -30.0f},
        {"straight down onto a floor", 180.0f, {0.0f, 1.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        engine::GameObject* bullet = Object("Bullet", {2.0f, 3.0f}, c.facing);
        // Bullet position and touch point are unrelated to each other in every case, so the result
        // rests on facing and normal alone.
        EXPECT_NEAR(BulletCalc::GetBoundRad(*bullet, {5.0f, -1.0f}, c.normal), c.bounced, kAngleTolerance)
            << c.what;
    }
}

TEST_F(BulletCalcSceneTest, CriticalDamageIsTheFlooredProductWithTheBulletsFactor) {
    auto* bullet = engine::GameObject::Create("Bullet")->AddComponent<BulletBase>();
    // 99 * 1.5 is 148.5 and 0.9 * 2.2 is 1.98: the fraction is dropped, not rounded, which gives
    // 148 and 1.
    EXPECT_EQ(BulletCalc::CriticalDamageCalc(99.0f, *bullet), 148) << "the default factor 1.5";
    bullet->CriticalDamage = 2.2f;
    EXPECT_EQ(BulletCalc::CriticalDamageCalc(10.0f, *bullet), 22);
    EXPECT_EQ(BulletCalc::CriticalDamageCalc(0.9f, *bullet), 1);
    bullet->CriticalDamage = 1.0f;
    EXPECT_EQ(BulletCalc::CriticalDamageCalc(7.75f, *bullet), 7);
}

TEST_F(BulletCalcSceneTest, GetNearEnemyWithoutTargetsFindsNothingAndCountsZero) {
    // A leftover 7 shows that the count is written even when there is nothing to find.
    BulletCalc::FieldEnemyCount = 7;
    EXPECT_EQ(BulletCalc::GetNearEnemy({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(BulletCalc::FieldEnemyCount, 0);
}

// Each target has its own wall halfway or nearly so, which leaves none to choose. The count still
// becomes 3, so it tells how many targets exist, not how many can be seen.
TEST_F(BulletCalcSceneTest, GetNearEnemyCountsTargetsBehindWallsButNeverChoosesThem) {
    Target({0.0f, 2.0f});
    Target({0.0f, -2.0f});
    Target({3.0f, 0.0f});
    Wall({0.0f, 1.0f}, {10.0f, 0.2f});
    Wall({0.0f, -1.0f}, {10.0f, 0.2f});
    Wall({1.5f, 0.0f}, {0.2f, 10.0f});
    EXPECT_EQ(BulletCalc::GetNearEnemy({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(BulletCalc::FieldEnemyCount, 3);
}

TEST_F(BulletCalcSceneTest, GetNearEnemySkipsTheNearestBehindAWallForAFartherOneInSight) {
    Target({0.0f, 1.0f});
    engine::GameObject* inSight = Target({-4.0f, 0.0f});
    Target({0.0f, -6.0f});
    Wall({0.0f, 0.5f}, {2.0f, 0.1f});
    Wall({1.5f, 0.0f}, {0.1f, 2.0f}, engine::LayerMask::kAccessObjectLayer);  // not a wall to the aim
    engine::GameObject* beyondNonGround = Target({6.0f, 0.0f});
    // The point at distance 1 is hidden by the ground wall, so the one at 4 wins over the two at
    // 6.
    EXPECT_EQ(BulletCalc::GetNearEnemy({0.0f, 0.0f}), inSight);
    // Moved to 3, the point becomes the nearest choice although a box stands at 1.5, since that
    // box is not on the ground layer. The hidden point is still among the 4 counted.
    beyondNonGround->transform().SetPosition({3.0f, 0.0f});
    EXPECT_EQ(BulletCalc::GetNearEnemy({0.0f, 0.0f}), beyondNonGround);
    EXPECT_EQ(BulletCalc::FieldEnemyCount, 4);
}

TEST_F(BulletCalcSceneTest, GetNearEnemyTakesTheFirstListedOfEqualDistancesAndIgnoresInactivePoints) {
    // This would be the nearest, but being inactive it is neither chosen nor counted. Among the
    // three at distance 2, a later one does not replace the first.
    Target({0.0f, 0.5f})->SetActive(false);
    engine::GameObject* first = Target({2.0f, 0.0f});
    Target({-2.0f, 0.0f});
    Target({0.0f, 2.0f});
    EXPECT_EQ(BulletCalc::GetNearEnemy({0.0f, 0.0f}), first);
    EXPECT_EQ(BulletCalc::FieldEnemyCount, 3);
}

// The limit itself is excluded: 10000 is counted but not chosen, 9999 is chosen.
TEST_F(BulletCalcSceneTest, GetNearEnemyNeverChoosesAPoint10000OrMoreAway) {
    engine::GameObject* target = Target({10000.0f, 0.0f});
    EXPECT_EQ(BulletCalc::GetNearEnemy({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(BulletCalc::FieldEnemyCount, 1);
    target->transform().SetPosition({9999.0f, 0.0f});
    EXPECT_EQ(BulletCalc::GetNearEnemy({0.0f, 0.0f}), target);
}

TEST_F(BulletCalcSceneTest, GetNearEnemyNonWallTakesTheNearestEnemySeenThroughWallsAndCountsNothing) {
    engine::GameObject* nearest = Object("Enemy", {0.0f, 1.0f});
    engine::GameObject* tied = Object("Enemy", {0.0f, -1.0f});
    Object("Enemy", {10000.0f, 0.0f});
    // Nearer than both enemies but with the aim point's tag, so this search passes it over.
    Target({0.0f, 0.2f});
    Wall({0.0f, 0.5f}, {2.0f, 0.1f});
    BulletCalc::FieldEnemyCount = 7;
    EXPECT_EQ(BulletCalc::GetNearEnemy_NonWall({0.0f, 0.0f}), nearest);
    // The count set by the other search must stay as it was.
    EXPECT_EQ(BulletCalc::FieldEnemyCount, 7);
    // With the first of the two equal enemies inactive, the second is found at the same distance.
    nearest->SetActive(false);
    EXPECT_EQ(BulletCalc::GetNearEnemy_NonWall({0.0f, 0.0f}), tied);
}

TEST(BulletCalcTest, FloatToTimeWritesHoursMinutesAndSecondsWithTwoDecimals) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Hours stop at 99 while minutes and seconds run on: 400000 s is 111 h 6 min 40 s and reads
    // 99:06:40. The fractions used are exact in a float, so no rounding enters the text.
    const Case cases[] = {
        {0.0f, "00:00:00.00"},      {3725.5f, "01:02:05.50"},   {59.75f, "00:00:59.75"},
        {60.0f, "00:01:00.00"},     {3599.25f, "00:59:59.25"},  {3600.0f, "01:00:00.00"},
        {359999.0f, "99:59:59.00"}, {360000.0f, "99:00:00.00"}, {400000.0f, "99:06:40.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BulletCalc::FloatToTime(c.seconds), c.text) << c.seconds;
    }
}

// A language that writes decimals with a comma.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(BulletCalcTest, FloatToTimeKeepsThePointWhateverTheLanguage) {
    // The locale takes over the facet and deletes it, so the new needs no delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string text = BulletCalc::FloatToTime(3725.5f);
    // The old locale is restored before the check, so even a failure leaves the other tests
    // unaffected.
    std::locale::global(previous);
    EXPECT_EQ(text, "01:02:05.50");
}

}  // namespace
}  // namespace game
