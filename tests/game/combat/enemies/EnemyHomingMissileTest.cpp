// The homing missile: straight flight, then homing with a capped turning rate and an uncapped speed;
// contact only after a second on screen; explosions on the heroine, on walls, when shot down and when
// its owner goes; the half-second linger that still counts against the factory's limit; the marker.
#include "game/combat/enemies/EnemyHomingMissile.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/combat/enemies/EnemyBase_Light.h"
#include "game/combat/enemies/NavMissile.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {
namespace {

// Launches missiles through the attack factory, runs frames and reads position, life and counters
// from the pooled component. A missile flies straight for its wait and then homes; contact, a
// wall, gunfire or the loss of its owner sets isElase, after which it stays active for its linger.
// ActiveCount is shared between missiles and includes lingering ones, so tests that fire case
// after case return everything to the pool in between. Contact also depends on time in view, which
// is why the fixture sets up a camera.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kFar = 100.0f;  // off every screen and out of every blast

// Settings of one shot, with defaults that a test overrides by name. Left alone, they give a
// missile that homes at once at 1 unit per second and survives two hits.
struct Launch {
    engine::Vector2 from{0, 0};
    float rad = 0.0f;
    int attack = 10;
    float speed = 1.0f;
    float speedAdd = 0.0f;
    float wait = 0.0f;
    float power = 1.0f;
    float powerAdd = 0.0f;
    float explosionSize = 0.32f;
    int life = 3;
};

class EnemyHomingMissileTest : public AttackFixture {
protected:
    void SetUp() override {
        AttackFixture::SetUp();
        // The camera looks at the origin, so missiles fired near it count as on screen until a
        // test moves the camera away.
        engine::GameObject& lens = *engine::GameObject::Create("Main Camera");
        lens.SetTag(std::string(engine::Camera::kMainCameraTag));
        lens.transform().SetPosition({0, 0, -10});
        camera = lens.AddComponent<engine::Camera>();
    }

    // MissileShot reports only whether it fired, so the missile itself is looked up in the pool
    // afterwards. A refused shot fails the expectation here; tests that expect a refusal call the
    // factory directly.
    EnemyHomingMissile& Fire(engine::GameObject& owner, const Launch& l, int limit = 20) {
        EXPECT_TRUE(factory().MissileShot(&owner, l.from, l.rad, l.attack, 0, l.speed, l.speedAdd, l.wait,
                                          l.power, l.powerAdd, l.explosionSize, l.life, 0.2f, limit));
        return *Flying();
    }

    // The missile most recently taken from the pool that is still active.
    static EnemyHomingMissile* Flying() {
        EnemyHomingMissile* found = nullptr;
        const engine::Transform& root = pool().transform();
        for (int index = 0; index < root.childCount(); ++index) {
            auto* missile = root.GetChild(index)->gameObject().GetComponent<EnemyHomingMissile>();
            if (missile != nullptr && missile->gameObject().activeSelf()) {
                // Overwrites instead of stopping, so a new missile is found behind an earlier one
                // that still lingers.
                found = missile;
            }
        }
        return found;
    }

    // Gunfire reaches a missile through the EnemyBase_Light on the same object, so hits are
    // delivered there.
    static void ShootAt(EnemyHomingMissile& missile) { missile.GetComponent<EnemyBase_Light>()->OnDamage(); }
    static engine::Vector2 At(const EnemyHomingMissile& missile) { return missile.transform().position(); }

    engine::Camera* camera = nullptr;
};

TEST_F(EnemyHomingMissileTest, FliesStraightThroughItsWaitThenHomesOntoTheHeroineAndHitsHerOnce) {
    PlaceHeroine({0.8f, 1.5f});
    EnemyHomingMissile& missile = Fire(Owner(), {.wait = 0.5f, .power = 3.0f});

    // Half a second at speed 1 covers 0.5 units. Sideways drift or rotation at this point would
    // mean homing began inside the wait.
    RunSeconds(0.5);
    EXPECT_NEAR(At(missile).x, 0.0f, 1e-5f);
    EXPECT_NEAR(At(missile).y, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(missile.transform().rotation(), 0.0f);

    RunSeconds(0.3);
    EXPECT_GT(At(missile).x, 0.02f);  // bending right, toward her
    EXPECT_LT(missile.transform().rotation(), -10.0f);

    RunSeconds(2.0);
    EXPECT_TRUE(missile.isElase);
    EXPECT_EQ(LifeLost(), 10);  // contact and blast in one frame: her invincibility takes the second
    // Slightly longer than the half-second linger, so the missile has left both the pool's active
    // objects and the shared count.
    RunSeconds(0.6);
    EXPECT_EQ(ActiveInPool<EnemyHomingMissile>(), 0);
    EXPECT_EQ(EnemyHomingMissile::ActiveCount, 0);
}

TEST_F(EnemyHomingMissileTest, StallsAgainstTheHeroineUntilItHasBeenOnScreenForAFullSecond) {
    PlaceHeroine({0, 0.3f});
    EnemyHomingMissile& missile = Fire(Owner(), {});

    // 30 frames at speed 1 would carry it to y 0.5, past her at 0.3, so resting below her shows
    // that it holds.
    Run(30, kFrame);
    const engine::Vector2 stalled = At(missile);
    EXPECT_LT(stalled.y, 0.3f);
    // 58 frames are 0.967 s, still under the second it must be visible; the four that follow bring
    // it to 1.033 s and the strike.
    Run(28, kFrame);
    EXPECT_EQ(At(missile), stalled);
    EXPECT_EQ(LifeLost(), 0);
    Run(4, kFrame);
    EXPECT_EQ(LifeLost(), 10);
    EXPECT_TRUE(missile.isElase);
}

TEST_F(EnemyHomingMissileTest, OffScreenItNeverStrikesHerButStillHoldsAgainstHer) {
    // Only the camera moves, so the encounter matches the previous test except that the missile is
    // out of view.
    camera->transform().SetPosition({kFar, 0, -10});
    PlaceHeroine({0, 0.3f});
    EnemyHomingMissile& missile = Fire(Owner(), {});

    // Three times the visible second after which an on-screen missile would have struck.
    RunSeconds(3.0);
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_FALSE(missile.isElase);
    EXPECT_LT(At(missile).y, 0.3f);
}

TEST_F(EnemyHomingMissileTest, TurningGrowsUpToItsCapAndNoLowerThanZeroWhileSpeedGrowsWithoutOne) {
    // Over one second 2.5 + 1 would be 3.5 and is cut to 3, 2 + 1 lands exactly on the cap, and
    // 0.5 - 1 stops at 0 instead of going negative. Speed has no such limit: 1 + 4 gives 5.
    struct Case {
        float power;
        float powerAdd;
        float speedAdd;
        float powerAfter;
        float speedAfter;
    };
    // After one second of flight, starting from speed 1.
    for (const Case& c : {Case{2.5f, 1.0f, 4.0f, 3.0f, 5.0f}, Case{2.0f, 1.0f, 0.5f, 3.0f, 1.5f},
                          Case{0.5f, -1.0f, 0.0f, 0.0f, 1.0f}, Case{1.0f, 0.5f, 0.1f, 1.5f, 1.1f}}) {
        SCOPED_TRACE(c.power);
        // She is out of reach and the wait of 5 s outlasts the test, so neither contact nor the
        // hit below can end the missile before its values are read.
        PlaceHeroine({kFar, kFar});
        EnemyHomingMissile& missile =
            Fire(Owner(), {.speedAdd = c.speedAdd, .wait = 5.0f, .power = c.power, .powerAdd = c.powerAdd});
        Run(60, kFrame);
        EXPECT_NEAR(missile.HomingPower, c.powerAfter, 1e-4f);
        EXPECT_NEAR(missile.BulletSpeed, c.speedAfter, 1e-4f);

        ShootAt(missile);  // a hit gives back the launch speed and turning
        EXPECT_FLOAT_EQ(missile.HomingPower, c.power);
        EXPECT_FLOAT_EQ(missile.BulletSpeed, 1.0f);
        pool().AllPooling();
    }
}

TEST_F(EnemyHomingMissileTest, HitsCostALifeOnlyOnceTheStraightFlightIsOver) {
    PlaceHeroine({kFar, kFar});
    EnemyHomingMissile& waiting = Fire(Owner(), {.wait = 5.0f, .life = 1});
    // Either of these two hits would destroy a missile with one life if it counted.
    ShootAt(waiting);
    ShootAt(waiting);
    EXPECT_EQ(waiting.Life, 1);
    EXPECT_FALSE(waiting.isElase);

    // A wait of exactly 0 is over from the start, as its contact test is.
    EnemyHomingMissile& homing = Fire(Owner({5, 5}), {.from = {5, 5}, .wait = 0.0f, .life = 2});
    // This missile has no wait, so the first hit takes it from 2 lives to 1 and the second ends
    // it.
    ShootAt(homing);
    EXPECT_EQ(homing.Life, 1);
    EXPECT_FALSE(homing.isElase);
    ShootAt(homing);
    EXPECT_TRUE(homing.isElase);
}

TEST_F(EnemyHomingMissileTest, AShotDownMissileHurtsTheHeroineOnlyCloserThan064TimesItsExplosionSize) {
    struct Case {
        float distance;
        int lifeLost;
    };
    // Explosion size 0.5: reach 0.32.
    for (const Case& c : {Case{0.31f, 10}, Case{0.32f, 0}, Case{0.33f, 0}}) {
        SCOPED_TRACE(c.distance);
        // An earlier case may have cost her life and left her invincible; both are undone so that
        // each distance is measured afresh.
        record().Life = kFullLife;
        Vulnerable();
        PlaceHeroine({c.distance, 0});
        EnemyHomingMissile& missile = Fire(Owner(), {.explosionSize = 0.5f, .life = 1});
        // The blast is settled inside this call. No frame has run since launch, so life lost
        // cannot come from contact.
        ShootAt(missile);
        EXPECT_TRUE(missile.isElase);
        EXPECT_EQ(LifeLost(), c.lifeLost);
        pool().AllPooling();
    }
}

TEST_F(EnemyHomingMissileTest, AnExplodedMissileCountsAgainstTheLimitUntilItsHalfSecondIsOver) {
    PlaceHeroine({kFar, kFar});
    engine::GameObject& owner = Owner();
    EnemyHomingMissile& missile = Fire(owner, {.life = 1}, 1);
    ShootAt(missile);

    // 0.375 s of the half second has passed. Steps of 0.125 s are exact in binary, so the fourth
    // reaches 0.5 s with no rounding error.
    Run(3, 0.125);
    EXPECT_EQ(EnemyHomingMissile::ActiveCount, 1);
    // The limit is 1 and the lingering missile fills it, so the factory refuses; the same call
    // succeeds once the count is back at 0.
    EXPECT_FALSE(factory().MissileShot(&owner, {0, 0}, 0, 10, 0, 1, 0, 0, 1, 0, 0.32f, 1, 0.2f, 1));
    Run(1, 0.125);
    EXPECT_EQ(EnemyHomingMissile::ActiveCount, 0);
    EXPECT_EQ(ActiveInPool<EnemyHomingMissile>(), 0);
    EXPECT_TRUE(factory().MissileShot(&owner, {0, 0}, 0, 10, 0, 1, 0, 0, 1, 0, 0.32f, 1, 0.2f, 1));
}

TEST_F(EnemyHomingMissileTest, ExplodesOnAWallEvenDuringItsStraightFlight) {
    // She stands about 0.16 units from where the missile meets the wall, within the blast's reach
    // of 0.64 * 0.32 = 0.205.
    PlaceHeroine({0.15f, 0.85f});
    // Centre 1 and height 0.2 put the lower face at y 0.9, where the missile has to stop.
    Wall({0, 1.0f}, {2.0f, 0.2f});
    EnemyHomingMissile& missile = Fire(Owner(), {.wait = 5.0f});

    RunSeconds(1.0);
    EXPECT_TRUE(missile.isElase);
    EXPECT_NEAR(At(missile).y, 0.9f, 0.03f);
    EXPECT_EQ(LifeLost(), 10);  // the blast; the straight flight never tests contact
}

TEST_F(EnemyHomingMissileTest, ExplodesWhereItIsWhenItsOwnerIsDestroyedOrSwitchedOff) {
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed);
        record().Life = kFullLife;
        Vulnerable();
        PlaceHeroine({0.1f, 0});
        engine::GameObject& owner = Owner();
        // With no speed and a long wait the missile stays at its launch point, 0.1 units from her,
        // and nothing but its owner can set it off.
        EnemyHomingMissile& missile = Fire(owner, {.speed = 0.0f, .wait = 5.0f});
        if (destroyed) {
            engine::Destroy(&owner);
        } else {
            owner.SetActive(false);
        }
        // Two frames give the destruction time to take effect and the missile time to notice, yet
        // end well inside the linger.
        Run(2, kFrame);
        EXPECT_TRUE(missile.isElase);
        EXPECT_EQ(LifeLost(), 10);
        pool().AllPooling();
    }
}

TEST_F(EnemyHomingMissileTest, TheMarkerShowsOnlyBeyond17FromTheCameraSidewaysAndPointsFromTheHeroine) {
    struct Case {
        float x;
        bool shown;
        float markerX;
    };
    // The cases lie 0.01 on either side of a sideways distance of 1.7, with the far side tried in
    // both directions.
    for (const Case& c : {Case{1.69f, false, 2.5f}, Case{1.71f, true, 2.5f}, Case{-1.71f, true, -2.5f}}) {
        SCOPED_TRACE(c.x);
        PlaceHeroine({0, -1.0f});
        EnemyHomingMissile& missile = Fire(Owner(), {.from = {c.x, -1.0f}, .speed = 0.0f, .wait = 5.0f});
        Run(1, kFrame);
        // An assertion, because the lines below dereference the marker.
        ASSERT_TRUE(missile.Maker);
        EXPECT_EQ(missile.Maker->activeSelf(), c.shown);
        // The marker is positioned even in the case where it is hidden. It sits 2.5 units from her
        // toward the missile, and its height stays at -1 because both are level.
        EXPECT_NEAR(missile.Maker->transform().position().x, c.markerX, 1e-4f);
        EXPECT_NEAR(missile.Maker->transform().position().y, -1.0f, 1e-4f);
        EXPECT_NEAR(missile.MakerRoot->transform().position().x, 0.0f, 1e-5f);
        pool().AllPooling();
    }
}

TEST_F(EnemyHomingMissileTest, AfterThePoolWideReturnNoMissileOfEitherKindCounts) {
    PlaceHeroine({kFar, kFar});
    engine::GameObject& owner = Owner();
    // One missile lingers after its explosion and the other still flies, so the return is tried on
    // both states.
    ShootAt(Fire(owner, {.life = 1}));  // lingering
    Fire(owner, {.from = {1, 0}, .wait = 5.0f});
    factory().NavMissileShot(&owner, {-1, 0}, 0, 15, 0, 0.15f, 0.32f, 1, 0.2f);
    factory().NavMissileShot(&owner, {-1, 1}, 0, 15, 0, 0.15f, 0.32f, 1, 0.2f);
    Run(1, kFrame);
    // Nonzero counts are confirmed first; otherwise the zeros below would prove nothing.
    ASSERT_EQ(EnemyHomingMissile::ActiveCount, 2);
    ASSERT_EQ(NavMissile::ActiveCount, 2);

    pool().AllPooling();
    EXPECT_EQ(EnemyHomingMissile::ActiveCount, 0);
    EXPECT_EQ(NavMissile::ActiveCount, 0);
    EXPECT_EQ(ActiveInPool<EnemyHomingMissile>() + ActiveInPool<NavMissile>(), 0);
}

}  // namespace
}  // namespace game
