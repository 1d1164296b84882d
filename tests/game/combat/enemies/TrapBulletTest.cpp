// The trap: how its reach grows, the one touch that uses it up, the heroine's invincibility and dash
// charm, its timer and owner rule, its look by element and its spinning parts.
#include "game/combat/enemies/TrapBullet.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/combat/enemies/WaveTrapFixture.h"

namespace game {
namespace {

constexpr int kAttack = 20;
constexpr int kLifePerHit = 21;  // 20 points, times 1.05 for the first area
constexpr engine::Vector2 kTrapAt{1.0f, 0.0f};
// The scale grows 10 per second along the diagonal of all three axes: 1/(6√3) per axis each 1/60 s
// frame, so a size-1 trap is whole after 11 frames.
constexpr int kFramesToFullSize = 11;

class TrapBulletTest : public WaveTrapFixture {
protected:
    static TrapBullet& SetTrap(engine::GameObject& owner, int element = 0, float activeTime = 5.0f) {
        factory().TrapBulletShot(&owner, kTrapAt, element, kAttack, 1.0f, activeTime);
        return *Running<TrapBullet>().back();
    }
    // The heroine's hit box reaches 0.03 to either side of her.
    static void HeroineAtDistance(float distance) { PlaceHeroine({kTrapAt.x + distance, kTrapAt.y}); }
};

// With her box's edge 0.12 from the centre, the reach of 0.13 × scale meets her at the tenth frame
// (scale 0.96), not at the ninth (0.87). Once used up the trap shrinks away and hits no more.
TEST_F(TrapBulletTest, AGrowingTrapReachesFurtherAndTheFirstTouchUsesItUp) {
    SetTrap(Owner());
    HeroineAtDistance(0.15f);
    Run(9);
    EXPECT_EQ(LifeLost(), 0);
    Run(1);
    EXPECT_EQ(LifeLost(), kLifePerHit);
    Vulnerable();
    Run(kFramesToFullSize);
    EXPECT_EQ(LifeLost(), kLifePerHit);
    EXPECT_EQ(ActiveInPool<TrapBullet>(), 0);
}

TEST_F(TrapBulletTest, AWholeTrapHitsWithinThirteenHundredthsOfItsCentre) {
    struct Case {
        float boxEdge;  // from the trap's centre
        bool hit;
    };
    for (const Case& row : {Case{0.125f, true}, Case{0.135f, false}}) {
        SCOPED_TRACE(row.boxEdge);
        PlaceHeroine(kAside);
        engine::GameObject& owner = Owner();
        SetTrap(owner);
        Run(kFramesToFullSize);
        HeroineAtDistance(row.boxEdge + 0.03f);
        Run(1);
        EXPECT_EQ(LifeLost() > 0, row.hit);
        engine::Destroy(&owner);
        PlaceHeroine(kAside);
        RunSeconds(0.5);
        record().Life = kFullLife;
        Vulnerable();
    }
}

// While she is invincible her touch neither hurts her nor uses the trap up; once it has run out the
// trap takes her. On the line itself (a count of exactly 0) the trap is used up only if it hurt her.
TEST_F(TrapBulletTest, AnInvincibleHeroineLeavesTheTrapArmed) {
    TrapBullet& trap = SetTrap(Owner());
    Run(kFramesToFullSize);
    heroine().InvinsibleTimeCount = 1.0f;
    HeroineAtDistance(0.0f);
    Run(5);
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_FALSE(trap.isElase);
    heroine().InvinsibleTimeCount = 0.0f;
    Run(1);
    EXPECT_EQ(trap.isElase, LifeLost() > 0);
    Vulnerable();
    Run(1);
    EXPECT_EQ(LifeLost(), kLifePerHit);
    EXPECT_TRUE(trap.isElase);
}

// Charm 37 lets a dashing heroine pass unharmed; a dash without it, or the charm while standing, does not.
// The dash runs from 0.5 left of the trap to 0.5 right of it.
TEST_F(TrapBulletTest, OnlyADashWithCharm37PassesThroughTheTrap) {
    struct Case {
        bool charm;
        bool dashing;
        bool hit;
    };
    for (const Case& row : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "charm " << row.charm << ", dashing " << row.dashing);
        if (row.charm) {
            HoldCharms({TrapBullet::kDashThroughCharm});
        } else {
            HoldCharms({});
        }
        PlaceHeroine(kAside);
        engine::GameObject& owner = Owner();
        const TrapBullet& trap = SetTrap(owner);
        Run(kFramesToFullSize);
        if (row.dashing) {
            HeroineAtDistance(-0.5f);
            heroine().TeleportTargetPos = {kTrapAt.x + 0.5f, kTrapAt.y, 0.0f};
            heroine().isMoving = true;
        } else {
            HeroineAtDistance(0.0f);
        }
        RunSeconds(0.5);
        ASSERT_FALSE(heroine().isMoving);
        EXPECT_EQ(trap.isElase, row.hit);
        EXPECT_EQ(LifeLost() > 0, row.hit);
        engine::Destroy(&owner);
        PlaceHeroine(kAside);
        RunSeconds(0.5);
        record().Life = kFullLife;
        Vulnerable();
    }
}

// A destroyed owner ends the trap at once; a switched-off one leaves it armed.
TEST_F(TrapBulletTest, ATrapExpiresAtOnceWhenItsOwnerIsDestroyed) {
    engine::GameObject& destroyed = Owner();
    engine::GameObject& switchedOff = Owner();
    TrapBullet& orphan = SetTrap(destroyed);
    TrapBullet& kept = SetTrap(switchedOff);
    Run(kFramesToFullSize);
    engine::Destroy(&destroyed);
    switchedOff.SetActive(false);
    Run(kFramesToFullSize + 2);
    EXPECT_FALSE(orphan.gameObject().activeSelf());
    EXPECT_TRUE(kept.gameObject().activeSelf());
    EXPECT_FALSE(kept.isElase);
}

// Armed for its active time, then shrinking away; a trap that has expired hurts no one on its way out.
TEST_F(TrapBulletTest, AnExpiredTrapShrinksAwayWithoutHurting) {
    TrapBullet& trap = SetTrap(Owner(), 0, 0.5f);
    RunSeconds(0.45);
    EXPECT_FALSE(trap.isElase);
    RunSeconds(0.1);
    EXPECT_TRUE(trap.isElase);
    HeroineAtDistance(0.0f);
    RunSeconds(0.3);
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_FALSE(trap.gameObject().activeSelf());
}

TEST_F(TrapBulletTest, OnlyTheLookOfTheTrapsElementIsShown) {
    struct Case {
        int element;
        int shown;  // -1: none
    };
    for (const Case& row : {Case{3, 3}, Case{0, 0}, Case{4, 4}, Case{9, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(row.element);
        const TrapBullet& trap = SetTrap(Owner(), row.element);
        ASSERT_EQ(trap.ElementRoot.size(), 5u);
        for (size_t look = 0; look < trap.ElementRoot.size(); ++look) {
            EXPECT_EQ(trap.ElementRoot[look]->activeSelf(), static_cast<int>(look) == row.shown) << look;
        }
    }
}

// Neighbouring parts spin against each other at 700 degrees per second.
TEST_F(TrapBulletTest, NeighbouringPartsSpinInOppositeDirections) {
    const TrapBullet& trap = SetTrap(Owner());
    RunSeconds(0.1);
    ASSERT_EQ(trap.RotateObj.size(), 2u);
    EXPECT_NEAR(trap.RotateObj[0]->transform().localRotation(), 70.0f, 1e-3f);
    EXPECT_NEAR(trap.RotateObj[1]->transform().localRotation(), -70.0f, 1e-3f);
}

}  // namespace
}  // namespace game
