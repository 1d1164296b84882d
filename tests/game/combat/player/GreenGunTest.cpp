// A chip's turn: its shots by shot mode from the companion's muzzle, the time between shots, the
// half-cost shots of the dual buff, the buffs a buff chip raises, and the gimmicks by chip id.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "tests/game/combat/player/ChipFixture.h"

namespace game {
namespace {

using ShotType = GunsStatus::ShotType;
using ShotMode = GreenGun::ShotMode;

constexpr float kTolerance = 1e-4f;
// The target lies to the companion's right, which the muzzle faces at -90 degrees.
constexpr float kAim = -90.0f;

// The tests read a turn's outcome from the bullets still active under the gun's pool, so a case
// has to look at them before Land puts them away, and a case that reuses the setup begins with
// StartOver.
class GreenGunTest : public ChipFixture {
protected:
    // Runs the chip's turn up to its last shot; how far each bullet in flight turns off the aim, sorted.
    std::vector<float> FireTurn(GreenGun& chip) {
        // The loop stops while ShotFrag is still up and the count is used up, which is the moment
        // after the last shot. A count of 0 alone would not do, since it may also be 0 before the
        // turn has begun. The cap of 120 frames lets a chip that never finishes fail on its bullet
        // count instead of hanging the run.
        for (int frame = 0; frame < 120 && !(StatusOf(chip).ShotFrag && chip.ShotCount <= 0.0f); ++frame) {
            Frames(1);
        }
        std::vector<float> angles;
        for (engine::GameObject* bullet : Flying(StatusOf(chip))) {
            // Angles are kept as the signed turn off kAim rather than as raw rotations, so the
            // tables can list offsets such as -10 or 5.
            angles.push_back(engine::Mathf::DeltaAngle(kAim, bullet->transform().rotation()));
        }
        // Flying returns the bullets in creation order, which depends on the side a fan fires
        // first. Sorting makes the result comparable with a table written from lowest to highest.
        std::sort(angles.begin(), angles.end());
        return angles;
    }
};

TEST_F(GreenGunTest, EachShotModePutsOutItsBulletsAtTheAim) {
    struct Case {
        std::string what;
        ShotMode mode;
        float burst;
        std::vector<float> offsets;
    };
    // A fan is one bullet on the aim plus whole pairs 5 degrees apart: 5 gives two pairs, 4 gives
    // one pair and so 3 bullets, 2 gives the middle bullet alone. The spread puts its 3 bullets on
    // the same angle because the gun has no inaccuracy, and a burst puts out one bullet per shot
    // whatever its burst count.
    const std::vector<Case> cases = {
        {"burst of a burst count 3 chip", ShotMode::Burst, 3, {0}},
        {"spread of 3", ShotMode::Spred, 3, {0, 0, 0}},
        {"fan of 5", ShotMode::SideSpred, 5, {-10, -5, 0, 5, 10}},
        {"fan of 4 has one pair", ShotMode::SideSpred, 4, {-5, 0, 5}},
        {"fan of 2 has none", ShotMode::SideSpred, 2, {0}},
    };
    int id = 30;
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        StartOver();
        GreenGun& chip = Equip(id++, ShotType::None, [&](GunsStatus& status, GreenGun& gun) {
            status.BurstShotCount = check.burst;
            gun.shotmode = check.mode;
            // One shot per turn, so all the angles FireTurn returns belong to the same shot.
            gun.MaxShotCount = 1;
        });

        std::vector<float> angles = FireTurn(chip);

        EXPECT_NEAR(chip.GetRad(), kAim, kTolerance);
        // This must stop the test on a mismatch, because the loop below indexes the expected
        // offsets by the number of bullets found.
        ASSERT_EQ(angles.size(), check.offsets.size());
        for (size_t bullet = 0; bullet < angles.size(); ++bullet) {
            EXPECT_NEAR(angles[bullet], check.offsets[bullet], kTolerance);
        }
        Land(StatusOf(chip));
    }
}

TEST_F(GreenGunTest, TheDualBuffDoublesTheShotsOfATurn) {
    for (bool dual : {false, true}) {
        SCOPED_TRACE(dual ? "dual" : "plain");
        StartOver();
        GreenGun& chip = Equip(dual ? 31 : 30, ShotType::None, [](GunsStatus&, GreenGun& gun) {
            gun.ShotRecastTime = 0.001f;  // one shot a frame
        });
        // The buff goes up before FireTurn runs a frame, so the shots counted below are fired
        // under it.
        companion().Gimmick_NextDual = dual;

        // The turn has a count of 3 to spend. At a cost of 1 a shot that gives 3 bullets, at the
        // dual cost of 0.5 it gives 3 / 0.5 = 6.
        EXPECT_EQ(FireTurn(chip).size(), dual ? 6u : 3u);
        EXPECT_FLOAT_EQ(chip.UseShotCount(), dual ? 0.5f : 1.0f);
        Land(StatusOf(chip));
    }
}

TEST_F(GreenGunTest, TheTimeBetweenShotsFollowsTheRapidBuffTheComboAndTheGimmickDivisor) {
    struct Case {
        std::string what;
        bool rapid;
        bool comboRate;
        int combo;
        float divisor;
        float expected;
    };
    // A combo adds 0.2 per step to the divisor: combo 2 divides by 1.4 and combo 5 by 2, so rapid
    // on combo 5 is 0.2 / 2 / 2 = 0.05. The base case carries a combo of 2 with the passive off,
    // to show that the combo alone changes nothing.
    const std::vector<Case> cases = {
        {"base", false, false, 2, 1, 0.2f},
        {"rapid halves it", true, false, 0, 1, 0.1f},
        {"combo rate with combo 2", false, true, 2, 1, 0.2f / 1.4f},
        {"combo rate with no combo", false, true, 0, 1, 0.2f},
        {"gimmick divisor 3", false, false, 0, 3, 0.2f / 3.0f},
        {"rapid on combo 5", true, true, 5, 1, 0.05f},
    };
    // One chip serves the whole table, because the time is worked out afresh on each call and each
    // case sets all four inputs again.
    GreenGun& chip = Equip(30, ShotType::None, [](GunsStatus&, GreenGun& gun) { gun.ShotRecastTime = 0.2f; });
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        companion().Gimmick_NextRapid = check.rapid;
        companion().Passive_Status[3] = check.comboRate ? 1 : 0;
        companion().ShotComboCount = check.combo;
        chip.Gimmick_ShotRecastTime = check.divisor;

        EXPECT_NEAR(chip.GetShotRecastTime(), check.expected, 1e-6f);
    }
}

TEST_F(GreenGunTest, EachBuffChipRaisesItsOwnBuffAndOtherIdsNone) {
    struct Case {
        int id;
        bool ZorizaBase::*buff;
    };
    const std::vector<Case> cases = {
        {19, &ZorizaBase::Gimmick_NextCharge},    {20, &ZorizaBase::Gimmick_NextGunRecast},
        {21, &ZorizaBase::Gimmick_NextPenetrate}, {22, &ZorizaBase::Gimmick_NextElement},
        {23, &ZorizaBase::Gimmick_NextBomber},    {24, &ZorizaBase::Gimmick_NextRapid},
        {25, &ZorizaBase::Gimmick_NextFocus},     {26, &ZorizaBase::Gimmick_NextBound},
        {52, &ZorizaBase::Gimmick_NextDual},      {53, &ZorizaBase::Gimmick_NextBulletSpeed},
        {54, &ZorizaBase::Gimmick_NextRangeUp},   {27, nullptr},
    };
    // The full list of flags is checked after each chip, so a buff that raises a second flag by
    // mistake fails too. For id 27 the expected pointer is null, which equals no entry, and so all
    // the flags must stay down.
    const std::vector<bool ZorizaBase::*> every = {
        &ZorizaBase::Gimmick_NextCharge,    &ZorizaBase::Gimmick_NextGunRecast,
        &ZorizaBase::Gimmick_NextPenetrate, &ZorizaBase::Gimmick_NextElement,
        &ZorizaBase::Gimmick_NextBomber,    &ZorizaBase::Gimmick_NextRapid,
        &ZorizaBase::Gimmick_NextFocus,     &ZorizaBase::Gimmick_NextBound,
        &ZorizaBase::Gimmick_NextDual,      &ZorizaBase::Gimmick_NextBulletSpeed,
        &ZorizaBase::Gimmick_NextRangeUp};
    GreenGun& chip = Equip(19, ShotType::Item);
    for (const Case& check : cases) {
        SCOPED_TRACE(check.id);
        // Without this the flag raised by the previous case would still be up and would count as a
        // second buff.
        companion().GimmickParam_Reset();
        // Buff picks its flag by the id at the time of the call, so relabelling the same chip is
        // enough to test another one.
        StatusOf(chip).GunID = check.id;

        chip.Buff();

        for (bool ZorizaBase::*buff : every) {
            EXPECT_EQ(companion().*buff, buff == check.buff);
        }
    }
}

TEST_F(GreenGunTest, TheLevelChipsGainTheirEffectFromLevelTenOn) {
    struct Case {
        int id;
        int status;
        int level;
    };
    const std::vector<Case> cases = {
        {47, 0, 9}, {47, 0, 10}, {48, 1, 9}, {48, 1, 10}, {49, 2, 9}, {49, 2, 10},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(std::to_string(check.id) + " at level " + std::to_string(check.level));
        StartOver();
        // The recast starts at 0.4 rather than 0, otherwise the drop to 0 that chip 49 gains at
        // level 10 could not be seen.
        GreenGun& chip =
            Equip(check.id, ShotType::None, [](GunsStatus& status, GreenGun&) { status.ShotRecast = 0.4f; });
        GunsStatus& status = StatusOf(chip);
        // All levels are cleared first, so the attack bonus can come only from the status this
        // chip is tied to.
        record().StatusLv = {};
        record().StatusLv[static_cast<size_t>(check.status)] = check.level;
        const bool reached = check.level >= 10;

        chip.GimmickParamSet();

        // The attack bonus has no threshold: level 9 gives 1.9 and level 10 gives 2.0. The extra
        // effects below are what waits for level 10.
        EXPECT_NEAR(status.Gimmick_AttackPer, 1.0f + 0.1f * static_cast<float>(check.level), kTolerance);
        EXPECT_EQ(status.Gimmick_isHoming, check.id == 47 && reached);
        EXPECT_EQ(status.Gimmick_CriticalPer, check.id == 48 && reached ? 1000.0f : 1.0f);
        const bool faster = check.id == 49 && reached;
        // The gimmick value divides the time between shots, so 3 means shots three times as fast.
        EXPECT_EQ(chip.Gimmick_ShotRecastTime, faster ? 3.0f : 1.0f);
        EXPECT_EQ(status.ShotRecast, faster ? 0.0f : 0.4f);
    }
}

TEST_F(GreenGunTest, TheRandomChipDrawsEveryValueInsideItsRange) {
    GreenGun& chip = Equip(18, ShotType::None);
    GunsStatus& status = StatusOf(chip);
    // The same chip is drawn again and again, so a value that built on the previous draw instead
    // of replacing it would soon leave its range. Odd draws carry the dual buff, even ones do not.
    for (int draw = 0; draw < 400; ++draw) {
        SCOPED_TRACE(draw);
        const bool dual = draw % 2 == 1;
        companion().Gimmick_NextDual = dual;

        chip.GimmickParamSet();

        EXPECT_TRUE(status.BulletID == 0 || status.BulletID == 1);
        EXPECT_TRUE(status.Gimmick_AttackPer >= 1.0f && status.Gimmick_AttackPer <= 1.5f);
        EXPECT_TRUE(status.Gimmick_BulletSpeed >= 0.5f && status.Gimmick_BulletSpeed <= 2.0f);
        EXPECT_TRUE(status.Gimmick_BulletSize >= 0.5f && status.Gimmick_BulletSize <= 3.0f);
        EXPECT_TRUE(status.Gimmick_PenetrateCount >= 1 && status.Gimmick_PenetrateCount <= 3);
        EXPECT_EQ(status.Gimmick_CriticalPer, 1.0f);
        EXPECT_TRUE(status.Gimmick_CriticalDamage >= 1.0f && status.Gimmick_CriticalDamage <= 2.0f);
        EXPECT_TRUE(status.Gimmick_BurstShotCount >= 1.0f && status.Gimmick_BurstShotCount <= 4.0f);
        EXPECT_TRUE(status.Gimmick_BombSize >= 1.0f && status.Gimmick_BombSize <= 2.0f);
        EXPECT_TRUE(status.Gimmick_BoundCount == 0 || status.Gimmick_BoundCount == 1);
        // The dual buff doubles the drawn count, so it is halved again before the range check: 12
        // becomes 6. Whole-number division would also turn 13 into 6, which is why evenness is
        // checked as well.
        const int maxShots = chip.MaxShotCount / (dual ? 2 : 1);
        EXPECT_TRUE(maxShots >= 1 && maxShots <= 6 && (!dual || chip.MaxShotCount % 2 == 0));
        EXPECT_TRUE(chip.ShotRecastTime >= 0.1f && chip.ShotRecastTime <= 0.5f);
        EXPECT_TRUE(chip.SideSpredRad >= 3.0f && chip.SideSpredRad <= 6.0f);
        // A fan must come with an accuracy value of exactly 0, while a burst may draw 0 or 1. The
        // else branch also shows that Spred is not among the modes drawn.
        if (chip.shotmode == ShotMode::SideSpred) {
            EXPECT_EQ(status.Gimmick_Accuracy, 0.0f);
        } else {
            EXPECT_EQ(chip.shotmode, ShotMode::Burst);
            EXPECT_TRUE(status.Gimmick_Accuracy == 0.0f || status.Gimmick_Accuracy == 1.0f);
        }
    }
}

}  // namespace
}  // namespace game
