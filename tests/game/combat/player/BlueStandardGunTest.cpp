// The blue gun's bursts: the snipe line and the always mode, the blue side's end, the resets on a move
// or a turn to red, and the gimmicks by gun id.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/player/Blue_0_BlueStandard.h"
#include "game/combat/player/HeroineGunShot.h"
#include "game/flow/SoundPool.h"
#include "tests/game/combat/player/GunFixture.h"

namespace game {
namespace {

using GunType = GunsStatus::GunType;
using ShotType = GunsStatus::ShotType;

// AttackElement value for blue; the tests below set 0 for red.
constexpr int kBlue = 1;

// Guns are built with fixed figures, and the tests then either let frames run, so the gun decides
// for itself when to shoot, or call Shot, BulletShot or GimmickParamSet by hand, so that no recast
// stands between two shots.
class BlueStandardGunTest : public GunFixture {
protected:
    // The base set-up comes first because the line after it already uses the heroine.
    void SetUp() override {
        GunFixture::SetUp();
        heroine().AttackElement = kBlue;
    }

    // The defaults are written before stats runs, so a test can override each of them. With 10
    // points a shot, a blue gauge at 85 takes two shots before it is full. The two sounds go in by
    // order: the second is the one gun 15's test counts.
    GunsStatus& MakeBlue(int id, std::function<void(GunsStatus&)> stats = {}) {
        return MakeGun<Blue_0_BlueStandard>(GunType::Blue, id, [stats, this](GunsStatus& status) {
            status.shottype = ShotType::Allways;
            status.UseElementPoint = 10.0f;
            status.ShotSE = {firstSound, secondSound};
            if (stats) {
                stats(status);
            }
        });
    }

    static Blue_0_BlueStandard& Behaviour(GunsStatus& gun) {
        return *gun.GetComponent<Blue_0_BlueStandard>();
    }

    // Starts a burst without a trigger: the flag opens it, and the count is filled from the gun's
    // own burst size, so the BurstShotCount given to MakeBlue must be set before.
    static void StartBurst(GunsStatus& gun) {
        gun.ShotFrag = true;
        gun.ShotCount = gun.GetBurstShotCount();
    }

    // Sounds still playing of the clip; the clips outlast every test.
    static int Playing(const std::shared_ptr<const engine::AudioClip>& clip) {
        // Voices are matched by clip pointer, not by name, and an inactive voice is not counted.
        // The && binds tighter than the ?:, so each voice adds 1 only when both conditions hold.
        int count = 0;
        SoundPool::Required().ForEachVoice([&](const SoundObject& voice) {
            count += voice.gameObject().activeSelf() && voice.clip() == clip.get() ? 1 : 0;
        });
        return count;
    }

    // A 0.2 box tagged as given on the enemy layer, its centre distance units along the muzzle's line.
    static engine::GameObject* PlaceOnTheLine(float distance, const std::string& tag) {
        // The box reaches at most 0.14 nearer than its centre, whatever the angle of the line: at
        // 20.2 it still lies beyond 20 units, at 19.9 it lies within them.
        engine::GameObject* target = engine::GameObject::Create("LineTarget");
        target->SetLayer(engine::LayerMask::kEnemyLayer);
        target->SetTag(tag);
        target->transform().SetPosition(MuzzlePosition() + MuzzleUp() * distance);
        target->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
        return target;
    }

    // 48000 * 600 samples at 48000 a second make ten minutes, so no voice ends by itself while a
    // test counts it.
    std::shared_ptr<const engine::AudioClip> firstSound =
        engine::AudioClip::Silent("BlueShot", 48000 * 600, 1, 48000);
    std::shared_ptr<const engine::AudioClip> secondSound =
        engine::AudioClip::Silent("BlueGimmick", 48000 * 600, 1, 48000);
};

// One burst of 3 is carried through four scenes: an empty line, a blocked enemy, an enemy too far
// away and one in reach. Since the same burst finally fires, the earlier scenes also show that
// waiting uses nothing up.
TEST_F(BlueStandardGunTest, ASnipeGunHoldsItsBurstUntilAnEnemyLiesWithinTwentyUnitsOnItsLine) {
    GunsStatus& gun = MakeBlue(0, [](GunsStatus& status) {
        status.shottype = ShotType::Snipe;
        status.BurstShotCount = 3;
    });
    StartBurst(gun);

    Frames(5, 1.0 / 60.0);
    EXPECT_TRUE(Flying(gun).empty());
    EXPECT_TRUE(gun.ShotFrag);
    EXPECT_EQ(gun.ShotCount, 3) << "the burst is held, not lost";

    // The blocker sits on the enemy layer too, so the line does meet it; its tag alone makes it no
    // target, and it hides the enemy 5 units behind it.
    engine::GameObject* blocker = PlaceOnTheLine(5.0f, "Untagged");
    engine::GameObject* hidden = PlaceOnTheLine(10.0f, "Enemy");
    Frames(3, 1.0 / 60.0);
    EXPECT_TRUE(Flying(gun).empty()) << "the first collider on the line is not an enemy";

    engine::Destroy(blocker);
    engine::Destroy(hidden);
    // A frame passes before the next target is placed, so the check at 20.2 begins with an empty
    // line.
    Frames(1, 1.0 / 60.0);
    PlaceOnTheLine(20.2f, "Enemy");
    Frames(3, 1.0 / 60.0);
    EXPECT_TRUE(Flying(gun).empty()) << "an enemy just past the line's end";

    // The nearer box stands in front of the one at 20.2 and is met first. One frame is enough for
    // one bullet, which takes the count from 3 to 2.
    PlaceOnTheLine(19.9f, "Enemy");
    Frames(1, 1.0 / 60.0);
    EXPECT_EQ(Flying(gun).size(), 1u);
    EXPECT_EQ(gun.ShotCount, 2);
}

TEST_F(BlueStandardGunTest, AnAlwaysGunFiresWithoutATargetAndOtherShotTypesNever) {
    for (ShotType type : {ShotType::Allways, ShotType::None, ShotType::Charge}) {
        SCOPED_TRACE(static_cast<int>(type));
        GunsStatus& gun = MakeBlue(0, [type](GunsStatus& status) { status.shottype = type; });
        StartBurst(gun);

        // Two frames still give one bullet in the always mode, as the recast holds back the
        // second.
        Frames(2, 1.0 / 60.0);

        EXPECT_EQ(Flying(gun).size(), type == ShotType::Allways ? 1u : 0u);
        // Each round builds its own gun, so the old one is removed before it can shoot in the next
        // round.
        engine::Destroy(&gun.gameObject());
    }
}

TEST_F(BlueStandardGunTest, TheBurstStopsAtTheShotThatWouldStartWithTheBlueSideFull) {
    struct Case {
        float before;
        size_t bullets;
    };
    // At 10 points a shot, 85 goes to 95, then to 100 instead of 105, and the third try finds the
    // side full: two bullets. 99.99 still allows one shot, while 100 allows none.
    for (const Case& check : std::vector<Case>{{85.0f, 2}, {90.0f, 1}, {99.99f, 1}, {100.0f, 0}}) {
        SCOPED_TRACE(check.before);
        GunsStatus& gun = MakeBlue(0, [](GunsStatus& status) { status.BurstShotCount = 5; });
        Gauge() = check.before;
        StartBurst(gun);

        // Four calls are more than the case with two bullets needs to reach the refused shot, so
        // the burst has ended in every case. The count is then back at 5, ready for the next
        // burst.
        for (int shot = 0; shot < 4; ++shot) {
            Behaviour(gun).Shot();
        }

        EXPECT_EQ(Flying(gun).size(), check.bullets);
        EXPECT_FLOAT_EQ(Gauge(), 100.0f) << "the last shot may reach the end, never pass it";
        EXPECT_FALSE(gun.ShotFrag);
        EXPECT_EQ(gun.ShotCount, 5);
        engine::Destroy(&gun.gameObject());
    }
}

// Both rounds build up the same gimmick and differ only in what interrupts it, so the flag is the
// one expected difference: cleared by the move, kept by the turn to red. The count is refilled to
// 9 either way.
TEST_F(BlueStandardGunTest, AMoveDropsTheBurstAndTurningRedKeepsItButBothResetTheGimmicks) {
    for (bool moving : {true, false}) {
        SCOPED_TRACE(moving ? "a move" : "a turn to red");
        GunsStatus& gun = MakeBlue(8, [](GunsStatus& status) {
            status.GimmickEnabled = true;
            status.BurstShotCount = 9;
        });
        StartBurst(gun);
        for (int shot = 0; shot < 3; ++shot) {
            Behaviour(gun).Shot();
        }
        // Three shots at 0.025 each bring 1.0 down to 0.925. Without this check the reset below
        // could pass on a gimmick that had not started.
        ASSERT_FLOAT_EQ(gun.Gimmick_Accuracy, 0.925f);

        if (moving) {
            StartMoving();
        } else {
            heroine().AttackElement = 0;
        }
        Frames(1, 1.0 / 60.0);

        EXPECT_EQ(gun.ShotFrag, !moving);
        EXPECT_EQ(gun.ShotCount, 9);
        EXPECT_EQ(Behaviour(gun).GimmickCount, 0);
        EXPECT_FLOAT_EQ(gun.Gimmick_Accuracy, 1.0f);
        // Both interruptions are undone whichever was used, so the next round starts standing
        // still and blue.
        StopMoving();
        heroine().AttackElement = kBlue;
        engine::Destroy(&gun.gameObject());
    }
}

TEST_F(BlueStandardGunTest, CountedGimmicksFollowTheShotsSinceTheLastReset) {
    struct Case {
        int id;
        int count;  // this shot's count
        float accuracy;
        float recastSpeed;
    };
    // Gun 8 loses 0.025 accuracy a shot and stops at 0 on the 40th. Guns 9 and 13 gain 0.2 recast
    // speed a shot: 9 stops at 10 (1 + 45 * 0.2), 13 at 5 (1 + 20 * 0.2). Gun 7 changes neither
    // figure.
    const std::vector<Case> cases = {
        {8, 1, 0.975f, 1.0f}, {8, 39, 0.025f, 1.0f}, {8, 40, 0.0f, 1.0f},  {8, 41, 0.0f, 1.0f},
        {9, 1, 1.0f, 1.2f},   {9, 44, 1.0f, 9.8f},   {9, 45, 1.0f, 10.0f}, {9, 46, 1.0f, 10.0f},
        {13, 1, 1.0f, 1.2f},  {13, 20, 1.0f, 5.0f},  {13, 21, 1.0f, 5.0f}, {7, 30, 1.0f, 1.0f},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(std::to_string(check.id) + " at " + std::to_string(check.count));
        GunsStatus& gun = MakeBlue(check.id, [](GunsStatus& status) { status.GimmickEnabled = true; });
        // GimmickParamSet counts the shot before it works out the figures, so the count is set one
        // lower: 38 here tests the 39th shot.
        Behaviour(gun).GimmickCount = check.count - 1;

        Behaviour(gun).GimmickParamSet();

        EXPECT_NEAR(gun.Gimmick_Accuracy, check.accuracy, 1e-5f);
        EXPECT_NEAR(gun.Gimmick_ShotRecastSpeed, check.recastSpeed, 1e-5f);
        EXPECT_TRUE(Behaviour(gun).isShotEnable);
        engine::Destroy(&gun.gameObject());
    }
}

TEST_F(BlueStandardGunTest, GunTenGrowsWithTheRedLeanAndItsRecastSpeedNeverGoesBelowZero) {
    struct Case {
        float maxima;
        float gauge;
        float attackPer;
        float recastSpeed;
    };
    // The figures follow a lean of twice the maximum less the gauge: attack is 0.0033 times the
    // lean, speed 0.01 times the lean less 0.75. For 100 and -100 the lean is 300, which gives
    // 0.99 and 2.25; for 50 and 25 it is 75, which gives 0.2475 and 0.
    const std::vector<Case> cases = {
        {100.0f, -100.0f, 0.99f, 2.25f}, {100.0f, 100.0f, 0.33f, 0.25f},
        {50.0f, 25.0f, 0.2475f, 0.0f},  // the lean of 75 where the speed reaches 0
        {50.0f, 50.0f, 0.165f, 0.0f},   // would be -0.25
        {30.0f, 30.0f, 0.099f, 0.0f},   // would be -0.45
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.gauge);
        GunsStatus& gun = MakeBlue(10, [](GunsStatus& status) { status.GimmickEnabled = true; });
        heroine().ElementMax = {check.maxima, check.maxima};
        Gauge() = check.gauge;

        Behaviour(gun).GimmickParamSet();

        EXPECT_NEAR(gun.Gimmick_AttackPer, check.attackPer, 1e-5f);
        EXPECT_NEAR(gun.Gimmick_ShotRecastSpeed, check.recastSpeed, 1e-5f);
        engine::Destroy(&gun.gameObject());
    }
}

// A maximum of 30 and a gauge of 20 give a lean of 40 and a speed of 0.4 - 0.75, held at 0. The
// recast then stands still after the first shot, so two seconds of frames bring no second one; a
// negative speed would push the remaining time above 0.5.
TEST_F(BlueStandardGunTest, GunTenLeaningBlueNeverJamsAndFiresAgainWithinItsRecastAfterAMove) {
    GunsStatus& gun = MakeBlue(10, [](GunsStatus& status) {
        status.GimmickEnabled = true;
        status.ShotRecast = 0.5f;
        status.UseElementPoint = 1.0f;
    });
    heroine().ElementMax = {30.0f, 30.0f};
    Gauge() = 20.0f;
    heroine().shottrigger = PlayerBase::ShotTrigger::Blue;

    Frames(120, 1.0 / 60.0);
    ASSERT_EQ(Flying(gun).size(), 1u);
    EXPECT_LE(gun.ShotRecastTime, 0.5f) << "the recast stands still, it never grows";

    StartMoving();
    Frames(1, 1.0 / 60.0);
    StopMoving();
    heroine().shottrigger = PlayerBase::ShotTrigger::Blue;
    // The move resets the gimmick, so the recast runs again: 33 frames are 0.55 s, just more than
    // the 0.5 s it needs.
    Frames(33, 1.0 / 60.0);

    EXPECT_EQ(Flying(gun).size(), 2u);
}

TEST_F(BlueStandardGunTest, GunFourteensSpecialShotUsesTheSecondTemplateAndAlwaysEndsTheBurst) {
    GunsStatus& gun = MakeBlue(14, [](GunsStatus& status) { status.GimmickEnabled = true; });
    constexpr int kTries = 400;
    int specials = 0;
    for (int shot = 0; shot < kTries; ++shot) {
        // Gauge and count are set anew for each try, so the side cannot fill up over 400 shots and
        // the count left afterwards tells the two kinds apart: 0 after a special shot, 4 after a
        // plain one.
        Gauge() = 0.0f;
        gun.ShotCount = 5;

        Behaviour(gun).BulletShot();

        ASSERT_EQ(Flying(gun).size(), 1u) << "one bullet, plain or special";
        EXPECT_GE(gun.Gimmick_ShotRecastSpeed, 0.5f);
        EXPECT_LE(gun.Gimmick_ShotRecastSpeed, 1.5f);
        EXPECT_GT(Gauge(), 0.0f) << "every shot is paid once";
        if (FlyingNamed(gun, kSecondBullet) == 1) {
            ++specials;
            EXPECT_EQ(gun.ShotCount, 0);
        } else {
            EXPECT_EQ(gun.ShotCount, 4);
        }
        // The bullet is cleared away so that the next try counts only its own.
        Land(gun);
    }
    // Nine in ten shots are special, so 360 are expected. The spread of such a count is about 6,
    // which makes 30 five times the spread and a failure by chance very rare.
    EXPECT_NEAR(specials, kTries * 9 / 10, 30);
}

TEST_F(BlueStandardGunTest, GunFifteenNeedsSixSoundingTriesAfterEveryResetBeforeItShoots) {
    GunsStatus& gun = MakeBlue(15, [](GunsStatus& status) {
        status.GimmickEnabled = true;
        status.BurstShotCount = 99;
    });
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Voices from the first round are still playing in the second, so only the difference
        // counts.
        const int soundsBefore = Playing(secondSound);
        for (int shot = 1; shot <= 7; ++shot) {
            // A blank try sets the count to 0 and so ends the burst; it is refilled each time to
            // let the tries go on. The seventh shoots and takes just one, leaving 4.
            gun.ShotCount = 5;
            Behaviour(gun).BulletShot();
            EXPECT_EQ(Flying(gun).size(), shot == 7 ? 1u : 0u) << "try " << shot;
            EXPECT_EQ(gun.ShotCount, shot == 7 ? 4 : 0);
            Frames(1, 1.0 / 60.0);
        }
        EXPECT_EQ(Playing(secondSound) - soundsBefore, 7);
        Land(gun);
        // A single frame in red resets the tries, and blue is restored for the second round, which
        // must again go through six blanks.
        heroine().AttackElement = 0;
        Frames(1, 1.0 / 60.0);
        heroine().AttackElement = kBlue;
    }
}

}  // namespace
}  // namespace game
