// The companion's chip rotation as it runs frame by frame: one chip's turn after another in child
// order, the pause after each turn, the reload after the last, the one-time buffs of buff chips, and the
// restart after the heroine lands.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "tests/game/combat/player/ChipFixture.h"

namespace game {
namespace {

using ShotType = GunsStatus::ShotType;

constexpr float kTolerance = 1e-4f;

class ZorizaBaseRotationTest : public ChipFixture {
protected:
    // Steps until the pred holds, at most `limit` frames; the number of frames it took, or -1.
    int FramesUntil(const std::function<bool()>& pred, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            if (pred()) {
                return frame;
            }
            Frames(1);
        }
        return pred() ? limit : -1;
    }
    // ShotFrag stays up for as long as the chip's own turn lasts, so it tells a running turn from
    // a pause or a reload.
    static bool TurnRuns(GreenGun& chip) { return StatusOf(chip).ShotFrag; }
};

TEST_F(ZorizaBaseRotationTest, AfterTheLastChipThePauseRunsOutThenTheReload) {
    record().StatusLv[2] = 4;  // pause 0.5 s and reload 2 s, both cut by 20 %
    GreenGun& chip = Equip(30, ShotType::None);

    ASSERT_TRUE(RunToReload());
    // The reload's full length is already set when the pause begins, but it does not count down
    // yet.
    EXPECT_NEAR(companion().ReloadTimeCount, 1.6f, kTolerance);
    EXPECT_NEAR(companion().ReloadTime, 1.6f, kTolerance);
    // The index has wrapped to the first chip by now, before the reload has run.
    EXPECT_EQ(companion().UseGunID, 0);
    EXPECT_EQ(companion().ShotComboCount, 1) << "the wrap resets the combo before the turn's end counts it";

    // 0.4 s of pause, then 1.6 s of reload: the next turn starts 2 s after the turn's end.
    Frames(20);
    EXPECT_FLOAT_EQ(chip.ShotCount, 3.0f) << "refilled while reloading";
    EXPECT_NEAR(companion().ReloadTimeCount, 1.6f, kTolerance) << "the reload waits for the pause";
    // 20 + 52 frames are 1.2 s at 60 frames a second. Less the 0.4 s pause, 0.8 s of the 1.6 s
    // reload is gone.
    Frames(52);
    EXPECT_NEAR(companion().ReloadGage->fillAmount(), 0.5f, 0.03f) << "half the reload gone at 1.2 s";
    EXPECT_EQ(companion().ReloadGage->color.a, 1.0f);
    EXPECT_TRUE(companion().isReloadTime);
    // 114 frames in all, 1.9 s. The turn is due at 2 s, frame 120, so the 12 frames allowed below
    // end at 2.1 s.
    Frames(42);
    EXPECT_FALSE(TurnRuns(chip)) << "1.9 s after the turn's end";
    EXPECT_GE(FramesUntil([&] { return TurnRuns(chip); }, 12), 0) << "by 2.1 s";
    EXPECT_FALSE(companion().isReloadTime);
    EXPECT_EQ(companion().ShotComboCount, 0) << "the reload's end clears the combo";
}

TEST_F(ZorizaBaseRotationTest, ABuffChipReadiesTheNextShootingChipWhichSpendsIt) {
    GreenGun& buff = Equip(19, ShotType::Item);
    GreenGun& shooter = Equip(30, ShotType::None);

    // UseGunID is a place in the rotation, not a chip's id. It reaches 1 once the buff chip's turn
    // at place 0 is over.
    ASSERT_GE(FramesUntil([&] { return companion().UseGunID == 1; }), 0);
    EXPECT_TRUE(companion().Gimmick_NextCharge);
    EXPECT_EQ(companion().ShotComboCount, 0) << "a buff chip's turn is not a shot of the combo";
    EXPECT_TRUE(Flying(StatusOf(buff)).empty());

    // A count below 3 means the shooter has fired at least once. The buff is thus not used up by
    // the first bullet but stays for the turn.
    ASSERT_GE(FramesUntil([&] { return TurnRuns(shooter) && shooter.ShotCount < 3.0f; }), 0);
    EXPECT_TRUE(companion().Gimmick_NextCharge) << "still in force for the shooting chip's shots";
    ASSERT_TRUE(RunToReload());
    EXPECT_FALSE(companion().Gimmick_NextCharge);
}

TEST_F(ZorizaBaseRotationTest, ABuffChipLastInTheRotationIsLostToTheReload) {
    Equip(30, ShotType::None);
    Equip(19, ShotType::Item);

    // The buff chip's turn comes last, and the rotation wraps before any shooting chip can use its
    // charge. The combo is 0 here, not 1 as after a shooting chip, since a buff chip's turn does
    // not add to it.
    ASSERT_TRUE(RunToReload());

    EXPECT_FALSE(companion().Gimmick_NextCharge);
    EXPECT_EQ(companion().ShotComboCount, 0);
}

TEST_F(ZorizaBaseRotationTest, PassiveChipsAreSkippedAtOnce) {
    Equip(1, ShotType::Passive, [](GunsStatus& status, GreenGun&) { status.BuffID = 8; });
    GreenGun& shooter = Equip(30, ShotType::None);

    // Three frames are far less than the ordinary 0.5 s pause, so the passive chip can have had
    // neither a turn nor a pause of its own.
    ASSERT_GE(FramesUntil([&] { return TurnRuns(shooter); }, 3), 0);
    EXPECT_EQ(companion().UseGunID, 1);
    EXPECT_TRUE(companion().isTeleportAfterAttack);
}

TEST_F(ZorizaBaseRotationTest, ANegativePauseStartsTheNextChipAtOnce) {
    // Level 30 cuts 150 %, so 0.5 s becomes 0.5 * -0.5 = -0.25 s. A countdown that starts below
    // zero has to count as finished, or the rotation would hang here.
    record().StatusLv[2] = 30;  // the pause comes out at -0.25 s
    Equip(30, ShotType::None);
    GreenGun& second = Equip(31, ShotType::None);

    ASSERT_GE(FramesUntil([&] { return companion().UseGunID == 1; }), 0);

    EXPECT_GE(FramesUntil([&] { return TurnRuns(second); }, 2), 0);
}

TEST_F(ZorizaBaseRotationTest, ADashAbandonsTheTurnAndRefillsEveryChip) {
    GreenGun& first = Equip(30, ShotType::None);
    Equip(31, ShotType::None);
    // The chip starts with 3 shots, so a count of 2 stops the test in the middle of its turn.
    ASSERT_GE(FramesUntil([&] { return first.ShotCount == 2.0f; }), 0);

    companion().TeleportStart({0.0f, 0.0f});
    Frames(2);
    EXPECT_FALSE(TurnRuns(first));
    // Refilled during the dash itself, before the landing is reported.
    EXPECT_FLOAT_EQ(first.ShotCount, 3.0f);
    EXPECT_FALSE(companion().isShot);
    EXPECT_FALSE(companion().AimTargetObj);
    companion().TeleportComplete(false);

    EXPECT_EQ(companion().UseGunID, 0);
    EXPECT_FALSE(companion().isTeleportAfterAttack);
    EXPECT_NEAR(companion().TeleportAfterShotRecastTimeCount, 1.0f, kTolerance);
    // The 1 s wait is 60 frames: after 55 the turn must not have begun, and it must begin within
    // the next 10.
    Frames(55);
    EXPECT_FALSE(TurnRuns(first)) << "the wait after a landing";
    EXPECT_GE(FramesUntil([&] { return TurnRuns(first); }, 10), 0);
}

TEST_F(ZorizaBaseRotationTest, ALandingEndsARunningReloadAtOnce) {
    GreenGun& chip = Equip(30, ShotType::None);
    ASSERT_TRUE(RunToReload());
    // The pause is 30 frames, so about 10 frames of the 2 s reload have run and some 110 are left.
    Frames(40);  // past the pause, into the reload

    companion().TeleportStart({0.0f, 0.0f});
    companion().TeleportComplete(false);

    EXPECT_EQ(companion().ReloadTimeCount, 0.0f);
    // The landing sets the count to zero but leaves the flag up, so for a moment isReloadTime is
    // true with no time left.
    EXPECT_TRUE(companion().isReloadTime) << "ended by the next shot step";
    Frames(55);
    EXPECT_FALSE(TurnRuns(chip));
    // At most 65 frames after the landing, well before the 110 or so that the reload still had to
    // run.
    EXPECT_GE(FramesUntil([&] { return TurnRuns(chip); }, 10), 0) << "only the wait after a landing";
}

TEST_F(ZorizaBaseRotationTest, TheRotationKeepingPassiveKeepsChipComboAndBuffsOverALanding) {
    struct Case {
        std::string what;
        bool keeps;
    };
    for (const Case& check : std::vector<Case>{{"without the passive", false}, {"with the passive", true}}) {
        SCOPED_TRACE(check.what);
        StartOver();
        // Both cases equip a passive chip, so the places in the rotation are the same and the buff
        // id is the single difference.
        Equip(1, ShotType::Passive,
              [&](GunsStatus& status, GreenGun&) { status.BuffID = check.keeps ? 14 : 8; });
        Equip(30, ShotType::None);
        Equip(19, ShotType::Item);
        Equip(31, ShotType::None);
        // At place 3 chip 30 has fired, for a combo of 1, and chip 19 has readied the charge, so
        // there is something to lose in all three values.
        ASSERT_GE(FramesUntil([&] { return companion().UseGunID == 3; }), 0);

        companion().TeleportStart({0.0f, 0.0f});
        Frames(1);
        companion().TeleportComplete(false);

        EXPECT_EQ(companion().UseGunID, check.keeps ? 3 : 0);
        EXPECT_EQ(companion().ShotComboCount, check.keeps ? 1 : 0);
        EXPECT_EQ(companion().Gimmick_NextCharge, check.keeps);
    }
}

TEST_F(ZorizaBaseRotationTest, NothingRunsWhileFrozenAndOnlyTheGaugeHidesWithoutControl) {
    Equip(30, ShotType::None);
    ASSERT_TRUE(RunToReload());
    Frames(40);
    // Taken while the reload is running, so even one frame that was not frozen would make the
    // exact comparisons below fail.
    const float reloadLeft = companion().ReloadTimeCount;

    heroine().GimmickLock = true;
    Frames(10);
    // The gimmick lock stops the animation as well as the timers. With player control off the
    // animation goes on at speed 1 while the reload still stands.
    EXPECT_EQ(companion().Anim->speed, 0.0f);
    EXPECT_EQ(companion().ReloadTimeCount, reloadLeft);
    heroine().GimmickLock = false;

    MainManager::Required().isPlayerControllEnabled = false;
    Frames(10);
    EXPECT_EQ(companion().ReloadTimeCount, reloadLeft);
    // The gauge is hidden by scaling it to zero, so its object stays in place for when control
    // comes back.
    EXPECT_EQ(companion().ReloadGageRect->transform().localScale(), engine::Vector3::Zero());
    EXPECT_FALSE(companion().isShot);
    EXPECT_EQ(companion().Anim->speed, 1.0f);
}

}  // namespace
}  // namespace game
