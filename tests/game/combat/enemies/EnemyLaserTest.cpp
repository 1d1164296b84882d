// The beam laser through the factory: its warning line and marker, the frames its phases end on, the
// beam's hit box, homing and following, pausing, and the ways it ends and returns to the pool. Frames
// last 1/8 s, exact in binary, so phase times land on known frames.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"
#include "game/combat/enemies/EnemyLaser.h"
#include "tests/game/combat/enemies/LaserFixture.h"

namespace game {
namespace {

constexpr int kHit = 10;  // the heroine's loss from one laser hit of attack 10

struct Shot {
    engine::Vector2 position{0, 0};
    float rotation = 0;
    int element = 0;
    float size = 1;
    float shotTime = 0.5f;
    float shotEndTime = 0.5f;
    bool homing = false;
    float homingSpeed = 0;
    float homingTime = 0;
    engine::GameObject* positionObject = nullptr;
    engine::GameObject* aimObject = nullptr;
    float addRad = 0;
    bool preLine = true;
    float rotateSpeed = 0;
};

class EnemyLaserTest : public LaserFixture {
protected:
    void SetUp() override {
        LaserFixture::SetUp();
        PlaceHeroine({5, -5});
    }

    static EnemyLaser& Shoot(const Shot& shot, engine::GameObject& owner) {
        EnemyLaser* laser = Taken<EnemyLaser>([&] {
            factory().LaserShot(&owner, shot.position, shot.rotation, shot.element, 10, shot.size,
                                shot.shotTime, shot.shotEndTime, shot.homing, shot.homingSpeed,
                                shot.homingTime, false, shot.positionObject, shot.aimObject, shot.addRad,
                                shot.preLine, shot.rotateSpeed);
        });
        if (laser == nullptr) {
            throw std::runtime_error("no laser");
        }
        return *laser;
    }

    // A wall across the room whose lower face is at y 2.5.
    static void CeilingWall() { Wall({0, 3}, {10, 1}); }
};

TEST_F(EnemyLaserTest, TheWarningLineRunsToTheWallWhileItsMarkerTravelsUpIt) {
    CeilingWall();
    EnemyLaser& laser = Shoot({.shotTime = 1}, Owner());

    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::ShotWait);
    EXPECT_FLOAT_EQ(laser.transform().position().z, 1.0f);
    ExpectPoint(laser.LineRen->GetPosition(0), {0, 0});
    ExpectPoint(laser.LineRen->GetPosition(1), {0, 2.5f});
    ExpectPoint(laser.MakerLineRen->GetPosition(0), {-0.5f, 0});
    ExpectPoint(laser.MakerLineRen->GetPosition(1), {0.5f, 0});
    EXPECT_FLOAT_EQ(laser.LineRen->startWidth, 0.2f);
    EXPECT_FLOAT_EQ(laser.MakerLineRen->startWidth, 0.2f);

    Frames(1);  // an eighth of the warning gone: the marker an eighth of the way to the wall
    ExpectPoint(laser.MakerLineRen->GetPosition(0), {-0.5f, 0.3125f});
    ExpectPoint(laser.MakerLineRen->GetPosition(1), {0.5f, 0.3125f});
}

TEST_F(EnemyLaserTest, WithoutPreLineTheWarningShowsNoWidthAndTheBeamWidensOnlyWhenFiring) {
    CeilingWall();
    EnemyLaser& laser = Shoot({.shotTime = 0.25f, .preLine = false}, Owner());
    EXPECT_FLOAT_EQ(laser.LineRen->startWidth, 0.0f);
    EXPECT_FLOAT_EQ(laser.MakerLineRen->startWidth, 0.0f);

    Frames(1);  // fires at the end of this warning step
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::Shooting);
    EXPECT_FLOAT_EQ(laser.LineRen->startWidth, 0.0f);
    Frames(1);  // from 0 toward the full width 1 by at most 4 widths a second
    EXPECT_FLOAT_EQ(laser.LineRen->startWidth, 0.5f);
    ExpectPoint(laser.MakerLineRen->GetPosition(0), {0, 2.5f});
    ExpectPoint(laser.MakerLineRen->GetPosition(1), {0, 2.5f});
}

TEST_F(EnemyLaserTest, AWarningNoLongerThanTheFrameFiresDuringItsSetup) {
    struct Case {
        float shotTime;
        EnemyLaser::LaserStatus afterSetup;
    };
    const Case cases[] = {{0.0f, EnemyLaser::LaserStatus::Shooting},
                          {0.1f, EnemyLaser::LaserStatus::Shooting},
                          {0.125f, EnemyLaser::LaserStatus::Shooting},
                          {0.13f, EnemyLaser::LaserStatus::ShotWait}};
    for (const Case& item : cases) {
        EXPECT_EQ(Shoot({.shotTime = item.shotTime}, Owner()).laserstatus, item.afterSetup) << item.shotTime;
    }
}

TEST_F(EnemyLaserTest, EachPhaseEndsOnTheFrameItsTimeRunsOutAndTheLaserReturnsAfterItsBlink) {
    CeilingWall();
    EnemyLaser& laser = Shoot({.shotTime = 0.5f, .shotEndTime = 0.5f}, Owner());
    Frames(2);
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::ShotWait);
    Frames(1);  // 0.5 s of warning with the setup's step
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::Shooting);
    Frames(3);
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::Shooting);
    Frames(1);  // 0.5 s of beam
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::ShotEnd);

    // Narrowing from at most 1.2 by 0.5 a frame takes three frames, the blink starts in the fourth
    // and lasts six more.
    Frames(3);
    EXPECT_FLOAT_EQ(laser.NowSize, 0.0f);
    EXPECT_FALSE(laser.EndAnimation);
    Frames(1);
    EXPECT_TRUE(laser.EndAnimation);
    Frames(1);
    EXPECT_FLOAT_EQ(laser.LineRen->startWidth, 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(laser.LineRen->startWidth, 0.01f);
    Frames(1);
    EXPECT_TRUE(laser.gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(laser.gameObject().activeSelf());
    EXPECT_EQ(laser.transform().parent(), &pool().transform());
}

TEST_F(EnemyLaserTest, TheBeamHitsTheHeroineInEveryFrameSheIsNotInvincible) {
    CeilingWall();
    PlaceHeroine({0, 1.5f});
    Shoot({.shotTime = 0}, Owner());
    EXPECT_EQ(LifeLost(), 0);  // the setup only fires
    Frames(1);
    EXPECT_EQ(LifeLost(), kHit);
    Frames(1);
    EXPECT_EQ(LifeLost(), kHit);
    Vulnerable();
    Frames(1);
    EXPECT_EQ(LifeLost(), 2 * kHit);
}

TEST_F(EnemyLaserTest, TheWarningNeverHurts) {
    CeilingWall();
    PlaceHeroine({0, 1.5f});
    Shoot({.shotTime = 1}, Owner());
    Frames(6);
    EXPECT_EQ(LifeLost(), 0);
}

struct BeamCase {
    engine::Vector2 heroine;
    bool hit;
};

class EnemyLaserBeamBoxTest : public EnemyLaserTest, public ::testing::WithParamInterface<BeamCase> {};

// One frame after firing from the warning width 0.2 the beam is 0.7 wide and hurts over 0.6 of that:
// 0.21 either side of its axis, plus the 0.03 half-width of her hit box; from the muzzle to the wall.
TEST_P(EnemyLaserBeamBoxTest, TheBeamHurtsWithinSixTenthsOfItsWidthFromMuzzleToWall) {
    CeilingWall();
    PlaceHeroine(GetParam().heroine);
    Shoot({.shotTime = 0}, Owner());
    Frames(1);
    EXPECT_EQ(LifeLost(), GetParam().hit ? kHit : 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, EnemyLaserBeamBoxTest,
                         ::testing::Values(BeamCase{{0.22f, 1.5f}, true}, BeamCase{{-0.22f, 1.5f}, true},
                                           BeamCase{{0.26f, 1.5f}, false}, BeamCase{{0, 0.1f}, true},
                                           BeamCase{{0, -0.1f}, false}, BeamCase{{0, 2.4f}, true},
                                           BeamCase{{0, 3.7f}, false}));

TEST_F(EnemyLaserTest, HomingFollowsTheHeroineUntilHomingTimeBeforeFiringThenLocks) {
    // A factor of 8 a second over an eighth of a second turns all the way in one frame.
    PlaceHeroine({1, 1});
    EnemyLaser& laser = Shoot({.shotTime = 1, .homing = true, .homingSpeed = 8, .homingTime = 0.5f}, Owner());
    Frames(1);
    EXPECT_NEAR(laser.transform().rotation(), -45.0f, 0.01f);
    PlaceHeroine({-1, 1});
    Frames(1);  // 0.625 s of warning left: still homing
    EXPECT_NEAR(laser.transform().rotation(), 45.0f, 0.01f);
    PlaceHeroine({1, 1});
    Frames(1);  // 0.5 s left, no longer more than the homing time: locked
    EXPECT_NEAR(laser.transform().rotation(), 45.0f, 0.01f);
    Frames(5);
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::Shooting);
    EXPECT_NEAR(laser.transform().rotation(), 45.0f, 0.01f);
}

TEST_F(EnemyLaserTest, HomingWhoseLockComesAtOrBeforeTheStartNeverTurns) {
    PlaceHeroine({1, 1});
    for (float homingTime : {1.0f, 1.5f}) {
        EnemyLaser& laser =
            Shoot({.shotTime = 1, .homing = true, .homingSpeed = 8, .homingTime = homingTime}, Owner());
        Frames(3);
        EXPECT_FLOAT_EQ(laser.transform().rotation(), 0.0f) << homingTime;
    }
}

TEST_F(EnemyLaserTest, ItTurnsAtItsRateAndFollowsItsPositionAndAimObjects) {
    EnemyLaser& turning = Shoot({.shotTime = 1, .rotateSpeed = 90}, Owner());
    engine::GameObject& carrier = Owner({3, 0});
    engine::GameObject& target = Owner({3, 1});
    EnemyLaser& following =
        Shoot({.shotTime = 1, .positionObject = &carrier, .aimObject = &target, .addRad = 30}, Owner());
    Frames(2);
    EXPECT_NEAR(turning.transform().rotation(), 22.5f, 1e-3f);
    EXPECT_NEAR(following.transform().position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(following.transform().rotation(), 30.0f, 1e-3f);
}

TEST_F(EnemyLaserTest, WhilePausedItFollowsButNeitherCountsDownNorHurts) {
    CeilingWall();
    PlaceHeroine({0, 1.5f});
    engine::GameObject& carrier = Owner({0, 0});
    EnemyLaser& firing = Shoot({.shotTime = 0, .positionObject = &carrier}, Owner());
    EnemyLaser& warning = Shoot({.shotTime = 1}, Owner({-3, 0}));
    engine::Time::SetTimeScale(0);
    carrier.transform().SetPosition(engine::Vector2{0.05f, 0});
    Frames(4);
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_FLOAT_EQ(firing.WaitElapsed, 0.0f);
    EXPECT_FLOAT_EQ(warning.WaitElapsed, 0.125f);
    EXPECT_NEAR(firing.transform().position().x, 0.05f, 1e-5f);

    engine::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(LifeLost(), kHit);
}

TEST_F(EnemyLaserTest, LaserShotEndFromTheWarningSkipsTheBeamAndReturnsAfterItsFade) {
    CeilingWall();
    PlaceHeroine({0, 1.5f});
    EnemyLaser& laser = Shoot({.shotTime = 0.25f}, Owner());
    laser.LaserShotEnd();
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::ShotEnd);
    // From the warning width 0.2: gone in one frame, the blink starts in the next and lasts six.
    Frames(7);
    EXPECT_TRUE(laser.gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(laser.gameObject().activeSelf());
    EXPECT_EQ(LifeLost(), 0);
}

TEST_F(EnemyLaserTest, LaserShotEndOnAFadingLaserGoesOnFromItsWidthAndStartsItsBlinkOver) {
    CeilingWall();
    EnemyLaser& laser = Shoot({.shotTime = 0}, Owner());
    Frames(2);  // from 0.2 through 0.7 to the full width 1
    laser.LaserShotEnd();
    Frames(1);
    laser.LaserShotEnd();
    Frames(1);  // on from 0.5, not again from the full width
    EXPECT_FLOAT_EQ(laser.NowSize, 0.0f);
    Frames(4);  // the blink starts, then three of its six frames
    laser.LaserShotEnd();
    Frames(6);  // a new blink: its start and five of its frames
    EXPECT_TRUE(laser.gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(laser.gameObject().activeSelf());
}

TEST_F(EnemyLaserTest, LaserShotWaitStartsTheWarningOver) {
    CeilingWall();
    EnemyLaser& laser = Shoot({.shotTime = 0.25f}, Owner());
    Frames(2);
    ASSERT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::Shooting);
    laser.LaserShotWait();
    Frames(1);
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::ShotWait);
    Frames(1);
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::Shooting);
}

TEST_F(EnemyLaserTest, ALostOrSwitchedOffOwnerEndsTheLaserAndCollapsesItsLine) {
    CeilingWall();
    engine::GameObject& destroyed = Owner();
    engine::GameObject& switchedOff = Owner();
    EnemyLaser& first = Shoot({.position = {-1, 0}, .shotTime = 0}, destroyed);
    EnemyLaser& second = Shoot({.position = {1, 0}, .shotTime = 1}, switchedOff);
    engine::Destroy(&destroyed);
    switchedOff.SetActive(false);
    Frames(1);  // the destroyed owner is gone at the end of this frame
    EXPECT_EQ(ActiveInPool<EnemyLaser>(), 1);
    Frames(1);
    EXPECT_EQ(ActiveInPool<EnemyLaser>(), 0);
    for (EnemyLaser* laser : {&first, &second}) {
        const engine::Vector2 muzzle = laser->transform().position();
        ExpectPoint(laser->LineRen->GetPosition(0), muzzle);
        ExpectPoint(laser->LineRen->GetPosition(1), muzzle);
    }
}

TEST_F(EnemyLaserTest, ABeamThatMeetsNoWallReachesFiftyUnitsHurtsAlongThemAndStillEnds) {
    PlaceHeroine({-40, 0});
    EnemyLaser& laser = Shoot({.rotation = 90, .shotTime = 0.125f, .shotEndTime = 0.125f}, Owner());
    Frames(1);
    ExpectPoint(laser.LineRen->GetPosition(1), {-50, 0});
    EXPECT_EQ(LifeLost(), kHit);
    EXPECT_EQ(laser.laserstatus, EnemyLaser::LaserStatus::ShotEnd);
    // Narrowing from 0.7 takes two frames, the blink starts in the third and lasts six.
    Frames(8);
    EXPECT_TRUE(laser.gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(laser.gameObject().activeSelf());
}

TEST_F(EnemyLaserTest, ElementsZeroAndOneStopAtTheirOwnLayersAndKeepTheirGradients) {
    constexpr int kElement0Wall = 12;
    constexpr int kElement1Wall = 13;
    Wall({0, 4}, {10, 1});  // ground, lower face at 3.5
    for (auto [layer, centre] : {std::pair{kElement0Wall, 2.0f}, std::pair{kElement1Wall, 3.0f}}) {
        Wall({0, centre}, {10, 1}).SetLayer(layer);
    }
    engine::GameObject& owner = Owner();
    auto& laser = *pool().GetGameObject(AttackTemplate("EnemyLaser"), {0, 0}, 0)->GetComponent<EnemyLaser>();
    laser.Element1Layer = 1u << kElement0Wall;
    laser.Element2Layer = 1u << kElement1Wall;

    struct Case {
        int element;
        float wallFace;
        EnemyLaser::LineGradient shown;
    };
    // Elements without a gradient of their own keep the one the laser last had.
    const Case cases[] = {{0, 1.5f, laser.Element1Color},
                          {1, 2.5f, laser.Element2Color},
                          {4, 3.5f, laser.Element5Color},
                          {2, 3.5f, laser.Element5Color},
                          {3, 3.5f, laser.Element5Color}};
    for (const Case& item : cases) {
        laser.ParamSet(&owner, 10, 1, 0, 1, false, 0, 0, false, item.element, nullptr, nullptr, 0, true, 0);
        ExpectPoint(laser.LineRen->GetPosition(1), {0, item.wallFace});
        EXPECT_EQ(laser.LineRen->startColor, item.shown.start) << item.element;
        EXPECT_EQ(laser.MakerLineRen->endColor, item.shown.end) << item.element;
    }
}

}  // namespace
}  // namespace game
