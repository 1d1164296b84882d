// The line laser through the factory: its sweep, its linger and the wave bullet it launches from the
// sweep's start, its colours, and how it ends.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "game/combat/enemies/ArtirayLaser.h"
#include "game/combat/enemies/WaveBombBullet.h"
#include "tests/game/combat/enemies/LaserFixture.h"

namespace game {
namespace {

// Fires line lasers through the attack factory and steps them frame by frame, reading the result
// from the laser's own line renderer and from the shared pool. Shoot hands back the component just
// taken, so a test can still inspect it after it has gone back. The expected points assume frames
// of 0.125 s, with the far end interpolated between the two points below; the first frame only
// draws the start of the sweep.
constexpr engine::Vector2 kSweepStart{-1, 2};
constexpr engine::Vector2 kSweepEnd{1, 2};

class ArtirayLaserTest : public LaserFixture {
protected:
    // Muzzle at the origin, the far end sweeping from (-1, 2) to (1, 2).
    static ArtirayLaser& Shoot(engine::GameObject& owner, int element = 0, float lingerTime = 0.25f,
                               float waveBulletRotation = 135) {
        ArtirayLaser* laser = Taken<ArtirayLaser>([&] {
            factory().ArtirayLaserShot(&owner, {0, 0}, 10, element, waveBulletRotation, lingerTime,
                                       kSweepStart, kSweepEnd, true);
        });
        // gtest's ASSERT macros need a function that returns void, so a missing laser is reported
        // by throwing, which fails the test before the null pointer is used.
        if (laser == nullptr) {
            throw std::runtime_error("no line laser");
        }
        return *laser;
    }
};

TEST_F(ArtirayLaserTest, TheFarEndSweepsToTheEndPointInAThirdOfASecondWhileTheLineNarrows) {
    ArtirayLaser& laser = Shoot(Owner());
    EXPECT_FLOAT_EQ(laser.LineRen->startWidth, 0.026f);
    Frames(1);
    ExpectPoint(laser.LineRen->GetPosition(0), {0, 0});
    ExpectPoint(laser.LineRen->GetPosition(1), kSweepStart);
    // One frame of 0.125 s takes 0.00375 off the starting 0.026, a rate of 0.03 a second, at both
    // ends alike.
    EXPECT_NEAR(laser.LineRen->startWidth, 0.02225f, 1e-6f);
    EXPECT_NEAR(laser.LineRen->endWidth, 0.02225f, 1e-6f);
    Frames(1);  // three sweeps a second: 0.375 of the way
    ExpectPoint(laser.LineRen->GetPosition(1), {-0.25f, 2});
    Frames(1);
    ExpectPoint(laser.LineRen->GetPosition(1), {0.5f, 2});
    // Three moving frames add up to 1.125 sweeps, so the progress has to stop at 1 for the far end
    // to rest on the end point.
    Frames(1);
    ExpectPoint(laser.LineRen->GetPosition(1), kSweepEnd);
}

TEST_F(ArtirayLaserTest, ItLingersAtTheEndThenLaunchesAWaveBulletFromTheSweepStartAndReturns) {
    Wall({0, -3}, {40, 1});  // a floor for the wave bullet to fly to
    ArtirayLaser& laser = Shoot(Owner());
    Frames(4);  // the far end reaches the end point: the first of two lingering frames
    EXPECT_TRUE(laser.gameObject().activeSelf());
    EXPECT_EQ(ActiveInPool<WaveBombBullet>(), 0);
    Frames(1);  // the linger runs out exactly
    EXPECT_FALSE(laser.gameObject().activeSelf());
    ASSERT_EQ(ActiveInPool<WaveBombBullet>(), 1);
    const engine::Transform& bullet = pool().GetComponentInChildren<WaveBombBullet>()->transform();
    EXPECT_NEAR(bullet.position().x, kSweepStart.x, 0.2f);
    EXPECT_NEAR(bullet.position().y, kSweepStart.y, 0.2f);
    EXPECT_NEAR(bullet.rotation(), 135.0f, 1e-3f);
}

TEST_F(ArtirayLaserTest, ItsWaveBulletHurtsTheHeroineWhereItLandsBelowTheSweepStart) {
    Wall({0, 1}, {40, 1});  // a floor whose top is at 1.5
    PlaceHeroine({-1, 1.55f});
    // A turn of 180 degrees sends the bullet straight down from (-1, 2) onto the heroine; the 10
    // life lost below is one hit of the damage Shoot passes.
    Shoot(Owner(), 0, 0.25f, 180);
    RunSeconds(2, kFrame);
    EXPECT_EQ(LifeLost(), 10);
}

TEST_F(ArtirayLaserTest, ALostOrSwitchedOffOwnerReturnsItWithoutALaunch) {
    engine::GameObject& destroyed = Owner();
    engine::GameObject& switchedOff = Owner();
    // With no linger, a laser whose owner lives would reach the end in its fourth frame and have
    // nothing left to wait for. The owners go after the third, so the frames that follow cover the
    // moment of the launch.
    ArtirayLaser& first = Shoot(destroyed, 0, 0);
    ArtirayLaser& second = Shoot(switchedOff, 0, 0);
    Frames(3);
    engine::Destroy(&destroyed);
    switchedOff.SetActive(false);
    Frames(3);
    EXPECT_EQ(ActiveInPool<ArtirayLaser>(), 0);
    EXPECT_EQ(ActiveInPool<WaveBombBullet>(), 0);
    for (ArtirayLaser* laser : {&first, &second}) {
        ExpectPoint(laser->LineRen->GetPosition(0), {0, 0});
        ExpectPoint(laser->LineRen->GetPosition(1), {0, 0});
    }
}

TEST_F(ArtirayLaserTest, WhilePausedItNeitherSweepsNorNoticesItsOwner) {
    engine::GameObject& owner = Owner();
    ArtirayLaser& laser = Shoot(owner);
    engine::Time::SetTimeScale(0);
    // The owner is lost while time stands still, so the laser may react only in the first frame
    // after the scale is back at 1.
    engine::Destroy(&owner);
    Frames(3);
    EXPECT_TRUE(laser.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(laser.LineSetLerp, 0.0f);
    engine::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_FALSE(laser.gameObject().activeSelf());
}

TEST_F(ArtirayLaserTest, TheLineTakesItsElementsColoursAndAnElementPastTheTablesTheNearestEntry) {
    struct Case {
        int element;
        engine::Color start;
        engine::Color end;
    };
    const Case cases[] = {{0, {1, 0, 0, 1}, {1, 0.5f, 0.5f, 1}},
                          {4, {0.2f, 0.1f, 0.75f, 1}, {0.6f, 0.4f, 1, 1}},
                          {7, {0.2f, 0.1f, 0.75f, 1}, {0.6f, 0.4f, 1, 1}},
                          {-1, {1, 0, 0, 1}, {1, 0.5f, 0.5f, 1}}};
    for (const Case& item : cases) {
        const ArtirayLaser& laser = Shoot(Owner(), item.element);
        EXPECT_EQ(laser.LineRen->startColor, item.start) << item.element;
        EXPECT_EQ(laser.LineRen->endColor, item.end) << item.element;
    }
}

}  // namespace
}  // namespace game
