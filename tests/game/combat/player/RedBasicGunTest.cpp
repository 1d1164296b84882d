// The red gun's burst: its shot modes, the aim at the heroine's lock target, the rules that drop a
// burst, and the gimmicks by gun id.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/player/Red_BasicGun.h"
#include "tests/game/combat/player/GunFixture.h"

namespace game {
namespace {

using GunType = GunsStatus::GunType;
using Mode = Red_BasicGun::ShotMode;

// A turn other than zero separates angles measured from the muzzle from absolute ones: the outer
// bullet of a fan of five must fly at 40, not at 10.
constexpr float kMuzzleTurn = 30.0f;

// Builds a red gun per case and fires it at the depth each test needs: whole frames for timing and
// interruption, Shot for a burst step, BulletShot for the random gimmicks, or GimmickParamSet
// alone for the gimmick fields. Shots draw on state held outside the gun, namely the gauge, the
// heroine's colour and chain counts, and the charms. That state outlives a gun, so loops over
// cases put back what they depend on and destroy each gun before building the next. Red spending
// moves the gauge down, so costs show up as negative values.
class RedBasicGunTest : public GunFixture {
protected:
    void SetUp() override {
        GunFixture::SetUp();
        heroine().ShotPosObj->transform().SetRotation(kMuzzleTurn);
    }

    // The default cost of 10 is set before the caller's stats run, so a test can override it. An
    // empty function has to be skipped because calling one throws. The returned reference is good
    // until the gun's object is destroyed.
    GunsStatus& MakeRed(int id, std::function<void(GunsStatus&)> stats = {}) {
        GunsStatus& gun = MakeGun<Red_BasicGun>(GunType::Red, id, [stats](GunsStatus& status) {
            status.UseElementPoint = 10.0f;
            if (stats) {
                stats(status);
            }
        });
        // Turned again after the gun is built, so that the expected angles hold from the first
        // shot whatever the building did.
        heroine().ShotPosObj->transform().SetRotation(kMuzzleTurn);
        return gun;
    }

    static Red_BasicGun& Behaviour(GunsStatus& gun) { return *gun.GetComponent<Red_BasicGun>(); }

    // One shot of a burst that has just been accepted, fired at once.
    static void FireOneShot(GunsStatus& gun) {
        gun.ShotFrag = true;
        // Refills a spent burst only. Repeated calls therefore carry on with the same burst, and a
        // count the test has set itself is kept.
        if (gun.ShotCount <= 0) {
            gun.ShotCount = gun.GetBurstShotCount();
        }
        Behaviour(gun).Shot();
    }

    // Sorted, so that comparisons do not depend on the order in which the bullets are listed.
    static std::vector<float> Angles(const GunsStatus& gun) {
        std::vector<float> angles;
        for (engine::GameObject* bullet : Flying(gun)) {
            angles.push_back(bullet->transform().rotation());
        }
        std::sort(angles.begin(), angles.end());
        return angles;
    }

    static void ExpectAngles(const GunsStatus& gun, std::vector<float> expected) {
        std::sort(expected.begin(), expected.end());
        const std::vector<float> angles = Angles(gun);
        // The sizes must match before the loop indexes both lists. A failed ASSERT leaves just
        // this helper, so the calling test carries on with its next checks.
        ASSERT_EQ(angles.size(), expected.size());
        for (size_t index = 0; index < angles.size(); ++index) {
            EXPECT_NEAR(angles[index], expected[index], 1e-3f) << "bullet " << index;
        }
    }
};

// Cost and chain count go by shot, not by bullet: a fan of five still takes 10 from the gauge and
// adds 1 to the chain. Fans lie 5 degrees apart around the aim and come out odd, so 4 gives three
// bullets and 2 gives one. Burst mode uses up one of its count, 3 leaving 2, while the fan and
// spread modes use up all of it.
TEST_F(RedBasicGunTest, EachShotModePutsOutItsBulletsAndPaysTheGaugeOnce) {
    struct Case {
        const char* what;
        Mode mode;
        int burst;
        std::vector<float> offsets;  // from the muzzle's turn
        int shotsLeft;
    };
    const std::vector<Case> cases = {
        {"a burst shot is one bullet", Mode::Burst, 3, {0.0f}, 2},
        {"a fan of five", Mode::SideSpred, 5, {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f}, 0},
        {"an even fan drops one", Mode::SideSpred, 4, {-5.0f, 0.0f, 5.0f}, 0},
        {"a fan of two is one bullet", Mode::SideSpred, 2, {0.0f}, 0},
        {"a fan of one", Mode::SideSpred, 1, {0.0f}, 0},
        {"a spread puts the whole burst out at the aim", Mode::Spred, 3, {0.0f, 0.0f, 0.0f}, 0},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        GunsStatus& gun = MakeRed(0, [&check](GunsStatus& status) { status.BurstShotCount = check.burst; });
        Behaviour(gun).shotmode = check.mode;
        // The gauge and chain count belong to the heroine's side and would otherwise still hold
        // the last case's shot.
        Gauge() = 0.0f;
        heroine().ChainAttack_Count = {0, 0, 0};

        FireOneShot(gun);

        std::vector<float> expected;
        for (float offset : check.offsets) {
            expected.push_back(kMuzzleTurn + offset);
        }
        ExpectAngles(gun, expected);
        EXPECT_EQ(gun.ShotCount, check.shotsLeft);
        EXPECT_FLOAT_EQ(Gauge(), -10.0f);
        EXPECT_EQ(heroine().ChainAttack_Count[0], 1);
        engine::Destroy(&gun.gameObject());
    }
}

// Zero is straight up and angles grow counterclockwise, which is atan2(y, x) in degrees minus 90.
// To the left that is 180 - 90 = 90, and straight down -90 - 90 = -180, not +180.
TEST_F(RedBasicGunTest, ShotsAimAtTheLockTargetOrAlongTheMuzzleWithoutOne) {
    GunsStatus& gun = MakeRed(0);
    const engine::Vector2 muzzle(heroine().ShotPosObj->transform().position());
    engine::GameObject* target = engine::GameObject::Create("Target");
    struct Case {
        engine::Vector2 offset;
        float angle;
    };
    for (const Case& check : std::vector<Case>{{{-1.0f, 0.0f}, 90.0f},
                                               {{1.0f, 0.0f}, -90.0f},
                                               {{0.0f, 2.0f}, 0.0f},
                                               {{0.0f, -2.0f}, -180.0f}}) {
        SCOPED_TRACE(check.angle);
        // The offset is taken from the muzzle, not from the heroine's own position. Lengths of 1
        // and 2 are mixed because distance must not affect the angle.
        target->transform().SetPosition(muzzle + check.offset);
        heroine().AimTarget = target;
        EXPECT_NEAR(Behaviour(gun).GetRad(), check.angle, 1e-3f);
    }
    heroine().AimTarget = nullptr;
    EXPECT_FLOAT_EQ(Behaviour(gun).GetRad(), kMuzzleTurn);
}

TEST_F(RedBasicGunTest, ABurstFiresOneShotPerIntervalThenLetsTheRecastRun) {
    GunsStatus& gun = MakeRed(0, [](GunsStatus& status) {
        status.BurstShotCount = 3;
        status.BurstShotRecast = 0.25f;
        status.ShotRecast = 1.0f;
    });
    heroine().shottrigger = PlayerBase::ShotTrigger::Red;

    // At 60 frames a second the 0.25 interval lasts 15 frames. Two frames bring the first shot, 16
    // in all still show just that one, and 18 bring the second.
    Frames(2, 1.0 / 60.0);
    EXPECT_EQ(Flying(gun).size(), 1u);
    EXPECT_EQ(gun.ShotCount, 2);

    Frames(14, 1.0 / 60.0);
    EXPECT_EQ(Flying(gun).size(), 1u) << "the interval has not run out";

    Frames(2, 1.0 / 60.0);
    EXPECT_EQ(Flying(gun).size(), 2u);

    // Now 68 frames in all, more than enough for the third shot, which is due about 15 frames
    // after the second.
    Frames(50, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(Gauge(), -30.0f) << "three shots, three payments";
    EXPECT_FALSE(gun.ShotFrag) << "the spent burst is over";
    // Ending the burst refills the count for the next one, so a full count together with a cleared
    // ShotFrag means idle, not about to fire.
    EXPECT_EQ(gun.ShotCount, 3);
    EXPECT_LT(gun.ShotRecastTime, 1.0f) << "the recast runs once the burst is over";
}

TEST_F(RedBasicGunTest, MovingLosingControlOrTurningBlueDropsTheBurstAndTheGimmickCount) {
    struct Case {
        const char* what;
        std::function<void()> interrupt;
    };
    const std::vector<Case> cases = {
        {"a teleport", [] { StartMoving(); }},
        {"control off", [] { MainManager::Required().isPlayerControllEnabled = false; }},
        {"turning blue", [] { heroine().AttackElement = 1; }},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        // Gun 5 counts its shots for its gimmick, which gives the test a GimmickCount of 1 to
        // lose. The 0.5 interval is far longer than the single frame run below, so no second shot
        // can blur the result.
        GunsStatus& gun = MakeRed(5, [](GunsStatus& status) {
            status.BurstShotCount = 4;
            status.BurstShotRecast = 0.5f;
            status.GimmickEnabled = true;
        });
        FireOneShot(gun);
        ASSERT_EQ(Behaviour(gun).GimmickCount, 1);

        check.interrupt();
        Frames(1, 1.0 / 60.0);

        EXPECT_FALSE(gun.ShotFrag);
        EXPECT_EQ(gun.ShotCount, 4);
        EXPECT_EQ(Behaviour(gun).GimmickCount, 0);
        // All three interruptions are undone whichever one was used; one left in force would stop
        // the next case's burst too.
        StopMoving();
        heroine().AttackElement = 0;
        MainManager::Required().isPlayerControllEnabled = true;
        engine::Destroy(&gun.gameObject());
    }
}

// The cost of 10 from -95 would lead to -105, but the gauge stops at the red end, -100. The shot
// that reaches the end still fires and empties the count; the next call to Shot then clears
// ShotFrag without putting out a bullet.
TEST_F(RedBasicGunTest, UsingUpTheRedSideEndsTheBurst) {
    GunsStatus& gun = MakeRed(0, [](GunsStatus& status) { status.BurstShotCount = 5; });
    Gauge() = -95.0f;

    FireOneShot(gun);
    EXPECT_FLOAT_EQ(Gauge(), -100.0f);
    EXPECT_EQ(gun.ShotCount, 0);

    Behaviour(gun).Shot();
    EXPECT_FALSE(gun.ShotFrag);
    EXPECT_EQ(Flying(gun).size(), 1u);
}

TEST_F(RedBasicGunTest, GunFourFiresThreeBulletsEveryThirdShotAndHalvesItsRecastSpeed) {
    GunsStatus& gun = MakeRed(4, [](GunsStatus& status) {
        status.GimmickEnabled = true;
        // Nine shots leave room for all six fired here within one burst, so the three-shot rhythm
        // is not disturbed by a burst ending.
        status.BurstShotCount = 9;
    });
    // Running totals, since no bullet is landed between shots: 1, 1 and 3 make 5, and the same
    // again makes 10.
    const std::vector<size_t> bulletsAfter = {1, 2, 5, 6, 7, 10};
    for (size_t shot = 0; shot < bulletsAfter.size(); ++shot) {
        SCOPED_TRACE(shot);
        FireOneShot(gun);
        EXPECT_EQ(Flying(gun).size(), bulletsAfter[shot]);
        EXPECT_FLOAT_EQ(gun.Gimmick_ShotRecastSpeed, shot % 3 == 2 ? 0.5f : 1.0f);
    }
    EXPECT_FLOAT_EQ(Gauge(), -60.0f) << "the extra bullets ride on their shot's payment";
}

// GimmickParamSet advances the five-step cycle by itself, with no bullet fired. Eleven steps cover
// two full rounds and the start of a third. All four fields are compared at each step, so the
// plain step after a power step also proves that the power values are put back.
TEST_F(RedBasicGunTest, GunFiveGoesPlainSlowSlowPlainPowerAndRoundAgain) {
    GunsStatus& gun = MakeRed(5, [](GunsStatus& status) { status.GimmickEnabled = true; });
    struct Step {
        float recastSpeed;
        float attackPer;
        float criticalPer;
        float bulletSize;
    };
    const Step plain{1.0f, 1.0f, 1.0f, 1.0f};
    const Step slow{0.5f, 1.0f, 1.0f, 1.0f};
    const Step power{0.15f, 1.5f, 100.0f, 2.0f};
    const std::vector<Step> steps = {plain, slow, slow, plain, power, plain, slow, slow, plain, power, plain};
    for (size_t shot = 0; shot < steps.size(); ++shot) {
        SCOPED_TRACE(shot);
        Behaviour(gun).GimmickParamSet();
        EXPECT_FLOAT_EQ(gun.Gimmick_ShotRecastSpeed, steps[shot].recastSpeed);
        EXPECT_FLOAT_EQ(gun.Gimmick_AttackPer, steps[shot].attackPer);
        EXPECT_FLOAT_EQ(gun.Gimmick_CriticalPer, steps[shot].criticalPer);
        EXPECT_FLOAT_EQ(gun.Gimmick_BulletSize, steps[shot].bulletSize);
    }
}

// The attack factor is the room left down to the red end divided by 50: from 100 it is 200 / 50 =
// 4, from 0 it is 2, and from -99 just 1 / 50 = 0.02. It has to be taken from the gauge before the
// shot empties it, as afterwards the room is always 0.
TEST_F(RedBasicGunTest, GunFifteenSpendsTheWholeRedSideForTheRoomThatWasLeft) {
    struct Case {
        float before;
        float attackPer;
    };
    for (const Case& check :
         std::vector<Case>{{100.0f, 4.0f}, {0.0f, 2.0f}, {-50.0f, 1.0f}, {-99.0f, 0.02f}}) {
        SCOPED_TRACE(check.before);
        GunsStatus& gun = MakeRed(15, [](GunsStatus& status) {
            status.GimmickEnabled = true;
            status.BurstShotCount = 3;
        });
        Gauge() = check.before;

        FireOneShot(gun);

        EXPECT_FLOAT_EQ(gun.Gimmick_AttackPer, check.attackPer);
        EXPECT_FLOAT_EQ(Gauge(), -100.0f);
        EXPECT_EQ(gun.ShotCount, 0) << "the burst ends on its first shot";
        EXPECT_EQ(Flying(gun).size(), 1u);
        engine::Destroy(&gun.gameObject());
    }
}

TEST_F(RedBasicGunTest, GunSixteenMisfiresTwoTimesInThreeWithoutBulletOrCost) {
    GunsStatus& gun = MakeRed(16, [](GunsStatus& status) { status.GimmickEnabled = true; });
    constexpr int kTries = 600;
    int misfires = 0;
    for (int shot = 0; shot < kTries; ++shot) {
        Gauge() = 0.0f;
        // Restored for each try because a misfire sets it to 0 and a fired shot lowers it to 2;
        // those two outcomes are told apart below.
        gun.ShotCount = 3;
        Behaviour(gun).BulletShot();
        const bool fired = Flying(gun).size() == 1u;
        // Clears the bullet away so that the next try's count sees its own shot alone.
        Land(gun);
        if (fired) {
            EXPECT_FLOAT_EQ(Gauge(), -10.0f);
            EXPECT_EQ(gun.ShotCount, 2);
        } else {
            ++misfires;
            EXPECT_FLOAT_EQ(Gauge(), 0.0f) << "a misfire costs nothing";
            EXPECT_EQ(gun.ShotCount, 0) << "a misfire ends the burst";
        }
    }
    // About 400 of 600 are expected. The spread of such a count is near 11.5, so a margin of 60 is
    // some five times that, and a chance failure is very unlikely.
    EXPECT_NEAR(misfires, kTries * 2 / 3, 60);
}

TEST_F(RedBasicGunTest, GunTwentySixAddsOneTwoOrFourBulletsSixTimesInFifteen) {
    GunsStatus& gun = MakeRed(26, [](GunsStatus& status) { status.GimmickEnabled = true; });
    constexpr int kTries = 1500;
    std::vector<int> shotsWithExtras(5, 0);  // by extra bullets 0 to 4
    for (int shot = 0; shot < kTries; ++shot) {
        gun.ShotCount = 3;
        Behaviour(gun).BulletShot();
        // With no bullet at all this unsigned subtraction would wrap to a huge number. The ASSERT
        // below stops the test before that number, or an extra count of 3, could be used as an
        // index.
        const size_t extras = Flying(gun).size() - 1;
        Land(gun);
        ASSERT_TRUE(extras <= 2 || extras == 4) << extras << " extra bullets";
        ++shotsWithExtras[extras];
    }
    // Rolls 0 to 14: none for 6 to 14, one for 0 to 2, two for 3 and 4, four for 5.
    EXPECT_NEAR(shotsWithExtras[0], kTries * 9 / 15, 70);
    // Expected counts here are 900, 300, 200 and 100 out of 1500. Each margin is more than three
    // and a half times the natural spread, for example 70 against about 19 for the first.
    EXPECT_NEAR(shotsWithExtras[1], kTries * 3 / 15, 60);
    EXPECT_NEAR(shotsWithExtras[2], kTries * 2 / 15, 50);
    EXPECT_NEAR(shotsWithExtras[4], kTries * 1 / 15, 35);
}

// Full means the count has reached ChargeTime, so 1.0 qualifies and 0.999 does not. A full charge
// doubles the cost from 10 to 20, and charm 83 doubles that again to 40. Short or full, the shot
// sets the stored charge back to 0. Gun 28's fan has two bullets along the muzzle and none at +10,
// unlike the even spacing of the side fan mode.
TEST_F(RedBasicGunTest, ChargeGunsFireTheSecondTemplateOnAFullChargeAndOtherwiseLoseIt) {
    struct Case {
        const char* what;
        int id;
        float charge;
        bool doubledCost;
        float cost;
        std::vector<float> offsets;
        const char* bullet;
        float bulletSize;
    };
    const std::vector<Case> cases = {
        {"gun 18 full", 18, 1.0f, false, 20.0f, {0.0f}, kSecondBullet, 3.0f},
        {"gun 18 full with charm 83", 18, 1.0f, true, 40.0f, {0.0f}, kSecondBullet, 3.0f},
        {"gun 18 just short", 18, 0.999f, false, 10.0f, {0.0f}, kFirstBullet, 1.0f},
        {"gun 27 full", 27, 1.0f, false, 20.0f, {0.0f}, kSecondBullet, 4.0f},
        {"gun 28 full: a fan of five",
         28,
         1.0f,
         false,
         20.0f,
         {-10.0f, -5.0f, 0.0f, 0.0f, 5.0f},
         kSecondBullet,
         0.5f},
        {"gun 28 short", 28, 0.5f, false, 10.0f, {0.0f}, kFirstBullet, 1.0f},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        // The empty list matters as much as the charm, since the charm 83 case is followed by
        // cases that expect the ordinary cost.
        HoldCharms(check.doubledCost ? std::initializer_list<int>{83} : std::initializer_list<int>{});
        GunsStatus& gun = MakeRed(check.id, [](GunsStatus& status) {
            status.GimmickEnabled = true;
            status.shottype = GunsStatus::ShotType::Charge;
            status.ChargeTime = 1.0f;
        });
        gun.ChargeTimeCount = check.charge;
        Gauge() = 0.0f;

        FireOneShot(gun);

        std::vector<float> expected;
        for (float offset : check.offsets) {
            expected.push_back(kMuzzleTurn + offset);
        }
        ExpectAngles(gun, expected);
        EXPECT_EQ(FlyingNamed(gun, check.bullet), static_cast<int>(check.offsets.size()));
        EXPECT_FLOAT_EQ(gun.Gimmick_BulletSize, check.bulletSize);
        // The expected size doubles as the flag: in this table each full charge has a size other
        // than 1 and each short one has exactly 1. A new full-charge case of size 1 would need a
        // field of its own.
        EXPECT_EQ(gun.Gimmick_isCharge, check.bulletSize != 1.0f);
        EXPECT_FLOAT_EQ(Gauge(), -check.cost);
        EXPECT_EQ(gun.ChargeTimeCount, 0.0f);
        engine::Destroy(&gun.gameObject());
    }
}

// The attack factor is preset to 3.0 to reveal who writes it. Guns 19 and 21 bring it back to 1.0,
// while gun 23 and the unlisted id 0 leave the 3.0 standing.
TEST_F(RedBasicGunTest, SimpleGimmicksSetTheirFieldsAndUnlistedIdsLeaveThemAlone) {
    struct Case {
        int id;
        std::function<void(const GunsStatus&)> expect;
    };
    const std::vector<Case> cases = {
        {19,
         [](const GunsStatus& gun) {
             EXPECT_FLOAT_EQ(gun.Gimmick_Accuracy, 360.0f);
             EXPECT_FLOAT_EQ(gun.Gimmick_HomingWaitTime, 0.5f);
             EXPECT_FLOAT_EQ(gun.Gimmick_HomingPower, 0.2f);
             EXPECT_FLOAT_EQ(gun.Gimmick_AttackPer, 1.0f);
         }},
        {21,
         [](const GunsStatus& gun) {
             EXPECT_FLOAT_EQ(gun.Gimmick_CameraShakePower, 10.0f);
             EXPECT_FLOAT_EQ(gun.Gimmick_CameraShakeCount, 2.0f);
             EXPECT_FLOAT_EQ(gun.Gimmick_AttackPer, 1.0f);
         }},
        {23,
         [](const GunsStatus& gun) {
             EXPECT_FLOAT_EQ(gun.Gimmick_BurstShotCount, 9999.0f);
             EXPECT_FLOAT_EQ(gun.Gimmick_AttackPer, 3.0f) << "no reset";
         }},
        {0, [](const GunsStatus& gun) { EXPECT_FLOAT_EQ(gun.Gimmick_AttackPer, 3.0f); }},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.id);
        GunsStatus& gun = MakeRed(check.id, [](GunsStatus& status) { status.GimmickEnabled = true; });
        gun.Gimmick_AttackPer = 3.0f;

        Behaviour(gun).GimmickParamSet();

        check.expect(gun);
        EXPECT_TRUE(Behaviour(gun).isShotEnable);
        engine::Destroy(&gun.gameObject());
    }
}

TEST_F(RedBasicGunTest, GunTwentyNinesAttackGrowsWithItsBulletSpeed) {
    GunsStatus& gun = MakeRed(29, [](GunsStatus& status) {
        status.GimmickEnabled = true;
        status.BulletSpeed = 50.0f;
    });

    Behaviour(gun).GimmickParamSet();

    EXPECT_FLOAT_EQ(gun.Gimmick_AttackPer, 1.5f);
}

// Without the charm, gun 15 at gauge 0 would get a factor of 100 / 50 = 2 and empty the red side.
// With it the shot costs the usual 10, and the gimmick count stays at 0.
TEST_F(RedBasicGunTest, WithCharmNinetyFiveNoGimmickAppliesAndEveryShotIsNeutral) {
    HoldCharms({95});
    GunsStatus& gun = MakeRed(15, [](GunsStatus& status) {
        status.GimmickEnabled = true;
        status.BurstShotCount = 3;
    });
    // Both presets differ from neutral on purpose: the shot has to write 1.0 over the 3.0 and fire
    // the first template despite the BulletID of 1, not merely leave the fields untouched.
    gun.Gimmick_AttackPer = 3.0f;
    gun.BulletID = 1;
    Gauge() = 0.0f;

    FireOneShot(gun);

    EXPECT_FLOAT_EQ(gun.Gimmick_AttackPer, 1.0f);
    EXPECT_EQ(FlyingNamed(gun, kFirstBullet), 1);
    EXPECT_FLOAT_EQ(Gauge(), -10.0f) << "no whole-side spend";
    EXPECT_EQ(Behaviour(gun).GimmickCount, 0);
}

}  // namespace
}  // namespace game
