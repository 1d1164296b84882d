// One enemy bullet's flight: range and fade, the stop and second movement, walls, the heroine's hit
// box, the trap a large bullet leaves, its look and its drawing order.
#include <gtest/gtest.h>

#include "game/combat/enemies/TrapBullet.h"
#include "game/ui/hub/ColorStorage.h"
#include "tests/game/combat/enemies/EnemyBulletFixture.h"

namespace game {
namespace {

// Fires single bullets with named settings, advances them in steps of 0.02 s and compares
// position, flags and renderer with values worked out by hand. A bullet flies until its range, a
// wall, the heroine or the loss of its shooter sets isElase; it then stays active while it fades
// and goes back to the pool. Fire returns a reference to a pooled object, so a test can go on
// reading a bullet that has ended. Heading 0 points up and positive angles turn counterclockwise,
// so -90 flies toward positive x.
class EnemyBulletTest : public EnemyBulletFixture {};

// 3 units per second covers the 10 units in 10/3 s (168 steps of 0.02 s, the last one reaching 10.02);
// the fade then lasts 25 steps.
TEST_F(EnemyBulletTest, ABulletIsErasedAtTheEndOfItsRangeAndReturnsAfterItsFade) {
    EnemyBullet& bullet = Fire({.shooter = &Owner()});
    // 165 steps of 0.06 units make 9.9, just short of the range.
    Steps(165);
    EXPECT_TRUE(Flying(bullet));
    EXPECT_NEAR(Where(bullet).y, 9.9f, 0.01f);
    // Unchecked flight would reach 10.2 after these steps, so staying within 0.05 of 10 shows that
    // an erased bullet no longer moves.
    Steps(5);
    EXPECT_TRUE(bullet.isElase);
    EXPECT_NEAR(Where(bullet).y, 10.0f, 0.05f);
    EXPECT_NEAR(Where(bullet).x, 0.0f, 1e-4f);
    EXPECT_EQ(bullet.Ren->color, EnemyBullet::ElaseColor);
    // The fade is two or three steps old here; 20 more leave it under its 25 steps, and the ten
    // after that take it past them.
    Steps(20);
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    Steps(10);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(bullet.gameObject().parent(), &bullets().gameObject());
}

// Flies up 1 unit at 2 units per second, stands 0.5 s, turns, and flies on at 4 units per second until
// both movements together have covered the range of 4.
TEST_F(EnemyBulletTest, ADelayedBulletStopsThenTurnsToWhereTheHeroineIsAtTheRestart) {
    // She starts on the left and is moved to the right while the bullet stands, so a bullet that
    // had fixed its aim at launch would leave the wrong way.
    PlaceHeroine({-6, 1});
    // With delayRad at 999 the restart aims at the heroine, unlike the small angles of the next
    // test, which turn the bullet from its heading.
    EnemyBullet& bullet = Fire({.shooter = &Owner(),
                                .speed = 2,
                                .range = 4,
                                .delayMove = true,
                                .stopDistance = 1,
                                .stopTime = 0.5f,
                                .delaySpeed = 4,
                                .delayRad = 999});
    // The first unit takes 25 steps at 0.04 units each, so the bullet is about 5 steps into a stop
    // of 25.
    Steps(30);
    EXPECT_TRUE(bullet.DelayWait);
    EXPECT_NEAR(Where(bullet).y, 1.0f, 0.05f);
    PlaceHeroine({6, 1});
    Steps(15);
    const engine::Vector2 standing = Where(bullet);
    EXPECT_NEAR(standing.x, 0.0f, 1e-4f) << "still standing";
    // 75 steps in all, about 25 of them after the restart at 0.08 units each: close to 2 units to
    // the right. Its height stays put because she stands level with it.
    Steps(30);
    EXPECT_TRUE(bullet.DelayEnd);
    EXPECT_GT(Where(bullet).x, 1.5f);
    EXPECT_NEAR(Where(bullet).y, standing.y, 1e-3f);
    // One unit of the range of 4 is already used, leaving 3, which takes about 38 steps. She
    // stands at x 6, out of reach, so no life is lost.
    Steps(40);
    EXPECT_TRUE(bullet.isElase);
    EXPECT_NEAR(Where(bullet).x, 3.0f, 0.1f) << "the range counts the first unit too";
    EXPECT_EQ(LifeLost(), 0);
}

TEST_F(EnemyBulletTest, TheRestartTurnIsCountedFromTheHeading) {
    struct Case {
        float rad;
        float delayRad;
        engine::Vector2 heading;
    };
    // The third case tells a turn from an absolute angle: -90 plus 90 flies up, whereas an
    // absolute 90 would fly left.
    const Case cases[] = {{0, 90, {-1, 0}}, {0, -90, {1, 0}}, {-90, 90, {0, 1}}, {0, 0, {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayRad);
        EnemyBullet& bullet = Fire({.shooter = &Owner(),
                                    .rad = c.rad,
                                    .range = 20,
                                    .delayMove = true,
                                    .stopDistance = 0.3f,
                                    .stopTime = 0.1f,
                                    .delaySpeed = 5,
                                    .delayRad = c.delayRad});
        // Flying 0.3 units at 3 units per second takes 5 steps and the stop another 5, so the
        // second movement is well under way after 20.
        Steps(20);
        ASSERT_TRUE(bullet.DelayEnd);
        const engine::Vector2 before = Where(bullet);
        // Ten steps at 5 units per second cover exactly 1 unit, so the displacement can be
        // compared with the unit heading directly.
        Steps(10);
        const engine::Vector2 moved = Where(bullet) - before;
        EXPECT_NEAR(moved.x, c.heading.x, 0.01f);
        EXPECT_NEAR(moved.y, c.heading.y, 0.01f);
    }
}

TEST_F(EnemyBulletTest, WallsStopOnlyBulletsThatStopAtWalls) {
    // Centre 3.5 and width 1 put the near face at x 3.
    Wall({3.5f, 0}, {1, 4});
    EnemyBullet& stopped = Fire({.shooter = &Owner(), .rad = -90, .speed = 5});
    EnemyBullet& through = Fire({.shooter = &Owner(), .rad = -90, .speed = 5, .wallHit = false});
    // 40 steps at 0.1 units would reach x 4. The stopped bullet meets the wall about ten steps
    // earlier and is still fading, so its flags and position can be read.
    Steps(40);
    EXPECT_TRUE(stopped.isElase);
    EXPECT_FALSE(stopped.ColliderEnabled);
    EXPECT_NEAR(Where(stopped).x, 3.0f, 1e-3f) << "placed on the wall by its centre line";
    EXPECT_NEAR(Where(stopped).y, 0.0f, 1e-4f);
    // The other bullet has now flown 60 steps, about 6 units, and has left the wall's far face at
    // x 4 behind.
    Steps(20);
    EXPECT_TRUE(Flying(through));
    EXPECT_GT(Where(through).x, 5.0f);
}

// The circle grazes the wall's top corner while its centre line passes above: the bullet stays where
// the circle met the wall instead of jumping to the world origin.
TEST_F(EnemyBulletTest, ABulletGrazingACornerStopsWhereItsCircleMetTheWall) {
    // The top edge lies at y 2, only 0.01 below the bullet's centre line.
    Wall({3.5f, 0}, {1, 4});
    EnemyBullet& bullet = Fire({.shooter = &Owner(), .from = {0, 2.01f}, .rad = -90, .speed = 5});
    Steps(40);
    EXPECT_TRUE(bullet.isElase);
    // Contact happens with the centre slightly short of the face at x 3, so the allowed band ends
    // there.
    EXPECT_GT(Where(bullet).x, 2.85f);
    EXPECT_LE(Where(bullet).x, 3.0f);
    EXPECT_NEAR(Where(bullet).y, 2.01f, 1e-4f);
}

TEST_F(EnemyBulletTest, TheHeroineIsHitOnceAndTheBulletEndsAtHerHitBox) {
    PlaceHeroine({2, 0});
    EnemyBullet& bullet = Fire({.shooter = &Owner(), .rad = -90, .attack = 10, .speed = 5});
    for (int step = 0; step < 60; ++step) {
        // Her invincibility is lifted before each step, so a second hit by the same bullet would
        // show up as 20 life lost.
        Vulnerable();
        Steps(1);
    }
    EXPECT_EQ(LifeLost(), 10);
    EXPECT_TRUE(bullet.isElase);
    // The bullet ends 0.03 before her position, not at her centre.
    EXPECT_NEAR(Where(bullet).x, 1.97f, 0.01f);
}

TEST_F(EnemyBulletTest, ALargeBulletOfALivingShooterLeavesATrapOfTwiceItsScale) {
    struct Case {
        int spriteID;
        bool shooterDestroyed;
        int traps;
    };
    const Case cases[] = {{1, false, 1}, {1, true, 0}, {0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "sprite id " << c.spriteID << ", destroyed " << c.shooterDestroyed);
        // Takes back the previous case's trap, which would otherwise be counted again.
        pool().AllPooling();
        engine::GameObject& shooter = Owner();
        EnemyBullet& bullet = Fire({.shooter = &shooter, .spriteID = c.spriteID, .range = 1});
        if (c.shooterDestroyed) {
            engine::Destroy(&shooter);
            // Two steps are far fewer than the 17 or so that a range of 1 needs, so this end can
            // only come from the lost shooter.
            Steps(2);
            EXPECT_TRUE(bullet.isElase) << "erased as soon as its shooter is gone";
            EXPECT_NEAR(Where(bullet).y, 0.0f, 0.1f);
        }
        // With the shooter alive, the range ends near step 17, leaving the bullet about 8 steps
        // into its fade when it is examined.
        Steps(25);
        EXPECT_TRUE(bullet.isElase);
        EXPECT_EQ(ActiveInPool<TrapBullet>(), c.traps);
    }
}

TEST_F(EnemyBulletTest, ATrapTakesTheBulletsEndAndFigures) {
    EnemyBullet& bullet = Fire({.shooter = &Owner(), .spriteID = 1, .attack = 7, .range = 1, .element = 3});
    Steps(25);
    ASSERT_TRUE(bullet.isElase);
    ASSERT_EQ(ActiveInPool<TrapBullet>(), 1);
    const TrapBullet* trap = nullptr;
    // Traps live under the general pool, not under the bullet pool. The loop keeps the last match,
    // which is unambiguous because exactly one active trap was asserted above.
    for (engine::GameObject* child : pool().gameObject().children()) {
        if (child->activeSelf() && child->GetComponent<TrapBullet>() != nullptr) {
            trap = child->GetComponent<TrapBullet>();
        }
    }
    ASSERT_NE(trap, nullptr);
    EXPECT_NEAR(trap->transform().position().y, Where(bullet).y, 1e-4f);
    EXPECT_EQ(trap->Attack, 7);
    EXPECT_EQ(trap->Element, 3);
    // Sprite id 1 flies at scale 1, and the trap doubles it.
    EXPECT_FLOAT_EQ(trap->Size, 2.0f);
    EXPECT_FLOAT_EQ(trap->ActiveTime, 5.0f);
}

TEST_F(EnemyBulletTest, TheLookFollowsTheElementAndSpriteID) {
    struct Case {
        int element;
        int spriteID;
        float scale;
        float trailSeconds;
    };
    // Elements 0 and 4 share one scale and one trail length under id 0. Id 2 combines the small
    // scale with the long trail, so neither value can be derived from the other.
    const Case cases[] = {{0, 0, 0.5f, 0.15f}, {4, 0, 0.5f, 0.15f}, {1, 1, 1.0f, 0.3f}, {1, 2, 0.5f, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "element " << c.element << ", sprite id " << c.spriteID);
        EnemyBullet& bullet = Fire({.shooter = &Owner(), .spriteID = c.spriteID, .element = c.element});
        EXPECT_EQ(bullet.SpriteList, Look(c.element, c.spriteID));
        EXPECT_EQ(bullet.Ren->sprite, Look(c.element, c.spriteID).front());
        EXPECT_FLOAT_EQ(bullet.transform().localScale().x, c.scale);
        EXPECT_FLOAT_EQ(bullet.TrailRen->time, c.trailSeconds);
        EXPECT_EQ(bullet.TrailRen->startColor,
                  ColorStorage::ElementTrail_StartColor[static_cast<size_t>(c.element)]);
        EXPECT_EQ(bullet.TrailRen->endColor,
                  ColorStorage::ElementTrail_EndColor[static_cast<size_t>(c.element)]);
    }
}

// Sprite id 2 names no list for elements 2 to 4, and an emptied list names nothing either: the bullet
// keeps the frames and the scale of its previous shot.
TEST_F(EnemyBulletTest, AShotThatNamesNoFramesKeepsThePreviousOnes) {
    // The list is emptied after the pool has woken and filled, so the shot itself must cope with
    // finding no frames.
    bullets().Element4_Sprite_1.clear();
    EnemyBullet& bullet = Fire({.shooter = &Owner(), .spriteID = 1, .element = 1});
    bullets().AllPooling(true);
    // With everything returned, the first free bullet is the same object again. The assertion
    // matters because a different bullet would have no previous frames to keep.
    ASSERT_EQ(&Fire({.shooter = &Owner(), .spriteID = 2, .element = 3}), &bullet);
    EXPECT_EQ(bullet.SpriteList, Look(1, 1));
    // A normal shot with id 2 would have scale 0.5; the kept 1 belongs to the earlier shot.
    EXPECT_FLOAT_EQ(bullet.transform().localScale().x, 1.0f);
    bullets().AllPooling(true);
    ASSERT_EQ(&Fire({.shooter = &Owner(), .spriteID = 1, .element = 4}), &bullet);
    EXPECT_EQ(bullet.SpriteList, Look(1, 1));
    // Long enough for the animation to move through its frames. Comparing the first six characters
    // accepts whichever frame of the old list is showing.
    Steps(40);
    EXPECT_EQ(bullet.Ren->sprite.substr(0, 6), "E1_S1_");
}

// Each frame shows for 5 steps; the wrap back to the first frame takes one step more.
TEST_F(EnemyBulletTest, FramesChangeEveryFiveSteps) {
    EnemyBullet& bullet = Fire({.shooter = &Owner(), .speed = 0.01f});
    // Step counts are relative and add up to 9, 10, 15, 19 and 20: b appears at the tenth step, c
    // at the fifteenth and holds through the nineteenth, and a returns at the twentieth.
    const struct {
        int steps;
        const char* sprite;
    } timeline[] = {{9, "E0_S0_a"}, {1, "E0_S0_b"}, {5, "E0_S0_c"}, {4, "E0_S0_c"}, {1, "E0_S0_a"}};
    for (const auto& moment : timeline) {
        Steps(moment.steps);
        EXPECT_EQ(bullet.Ren->sprite, moment.sprite) << "after " << moment.steps << " more steps";
    }
}

TEST_F(EnemyBulletTest, EachShotIsDrawnAboveTheLastAndTheOrderWrapsAtTheSortingRangesTop) {
    // The counter is shared by the bullets, so it is placed one below the top. A shot takes the
    // current value and then advances it: 32766, 32767, then -32768, which leaves -32767 for the
    // next shot.
    EnemyBullet::RenOrder = EnemyBullet::kHighestRenOrder - 1;
    const int first = Fire({.shooter = &Owner()}).Ren->sortingOrder;
    const int top = Fire({.shooter = &Owner()}).Ren->sortingOrder;
    const int wrapped = Fire({.shooter = &Owner()}).Ren->sortingOrder;
    EXPECT_EQ(first, 32766);
    EXPECT_EQ(top, 32767);
    EXPECT_EQ(wrapped, -32768);
    EXPECT_EQ(EnemyBullet::RenOrder, -32767);
}

}  // namespace
}  // namespace game
