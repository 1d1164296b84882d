// The cycle every gun runs under its behaviour: trigger acceptance after the recast, the charge of a
// charge gun, the gauge payment with the chain counters, a chip's turn and its end, and the start-up
// that fills the pool and the mod flags.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/combat/player/ZorizaBase.h"
#include "tests/game/combat/player/GunFixture.h"

namespace game {
namespace {

using GunType = GunsStatus::GunType;
using Trigger = PlayerBase::ShotTrigger;

// Most guns here are made without a behaviour, so nothing fires or uses up a started burst, and
// what the tests see is the work of GunsStatus itself. Frames advances the timers, while payment,
// chain, chip turn and mod reload are called directly.
class GunsFiringCycleTest : public GunFixture {
protected:
    // This is the same 1/60 the tests pass to Frames, narrowed to float, so a timer set to it can
    // run out exactly on a frame.
    static float FrameTime() { return static_cast<float>(1.0 / 60.0); }
    static ZorizaBase& companion() { return *ZorizaBase::Instance; }
};

TEST_F(GunsFiringCycleTest, AHeldTriggerIsAcceptedInTheFrameTheRecastReachesZero) {
    GunsStatus& gun = MakeGun(GunType::Red, 0, [](GunsStatus& status) {
        status.BurstShotCount = 3;
        status.ShotRecast = 0.4f;
    });
    heroine().shottrigger = Trigger::Red;
    // Two frames leave 0.001 seconds, and the third takes the timer past zero. The small rest
    // keeps rounding from letting the second frame accept.
    gun.ShotRecastTime = 2.0f * FrameTime() + 0.001f;

    Frames(2, 1.0 / 60.0);
    EXPECT_FALSE(gun.ShotFrag) << "still a hair of recast left";
    EXPECT_EQ(heroine().shottrigger, Trigger::Red) << "the trigger waits on the heroine";

    Frames(1, 1.0 / 60.0);
    EXPECT_TRUE(gun.ShotFrag);
    EXPECT_EQ(gun.ShotCount, 3);
    EXPECT_EQ(heroine().shottrigger, Trigger::None);
    // The timer restarts at the full 0.4. The part of the frame by which it overshot zero is not
    // taken off.
    EXPECT_FLOAT_EQ(gun.ShotRecastTime, 0.4f);

    // Five running frames would take about 0.083 off the timer, far more than the comparison
    // allows, so a recast that kept running would show.
    Frames(5, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(gun.ShotRecastTime, 0.4f) << "the recast stands still while the burst runs";
}

TEST_F(GunsFiringCycleTest, ARecastRunningOutExactlyOnThisFrameAccepts) {
    GunsStatus& gun = MakeGun(GunType::Blue, 0);
    heroine().shottrigger = Trigger::Blue;
    // One frame brings the timer to zero exactly, so the check for readiness has to include zero
    // itself.
    gun.ShotRecastTime = FrameTime();

    Frames(1, 1.0 / 60.0);

    EXPECT_TRUE(gun.ShotFrag);
}

TEST_F(GunsFiringCycleTest, EachGunAcceptsOnlyItsOwnColourAndChipsNeverTriggerThemselves) {
    struct Case {
        GunType type;
        Trigger trigger;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {GunType::Red, Trigger::Red, true},      {GunType::Red, Trigger::Blue, false},
        {GunType::Blue, Trigger::Blue, true},    {GunType::Blue, Trigger::Red, false},
        {GunType::Green, Trigger::Green, false}, {GunType::Extra, Trigger::Red, false},
        {GunType::Red, Trigger::None, false},
    };
    for (const Case& check : cases) {
        // The trace number joins both values of a case: the tens are the gun type, the last digit
        // is the trigger.
        SCOPED_TRACE(static_cast<int>(check.type) * 10 + static_cast<int>(check.trigger));
        GunsStatus& gun = MakeGun(check.type, 0);
        heroine().shottrigger = check.trigger;

        Frames(1, 1.0 / 60.0);

        EXPECT_EQ(gun.ShotFrag, check.accepted);
        // A refused trigger stays on the heroine, and the gun stays in the scene. Both are cleared
        // so that neither can affect the next case.
        heroine().shottrigger = Trigger::None;
        engine::Destroy(&gun.gameObject());
    }
}

TEST_F(GunsFiringCycleTest, WithoutPlayerControlNothingRunsButAMoveStillClearsTheMoveCount) {
    GunsStatus& gun = MakeGun(GunType::Red, 0);
    heroine().shottrigger = Trigger::Red;
    // The 30 frames below last 0.5 seconds, so a recast of 0.2 that still ran would reach zero and
    // the waiting trigger would be accepted.
    gun.ShotRecastTime = 0.2f;
    gun.ShotCount_MoveReset = 7;
    MainManager::Required().isPlayerControllEnabled = false;
    StartMoving();

    Frames(30, 1.0 / 60.0);

    EXPECT_FLOAT_EQ(gun.ShotRecastTime, 0.2f);
    EXPECT_FALSE(gun.ShotFrag);
    EXPECT_EQ(gun.ShotCount_MoveReset, 0);
}

TEST_F(GunsFiringCycleTest, AChipsRecastIsClearedWhileTheCompanionReloads) {
    GunsStatus& chip = MakeGun(GunType::Green, 0);
    chip.ShotRecastTime = 3.0f;
    companion().isReloadTime = true;
    // With control off the ordinary countdown stands still, and one frame could not take 3 seconds
    // off anyway. The zero must therefore come from the companion's reload.
    MainManager::Required().isPlayerControllEnabled = false;

    Frames(1, 1.0 / 60.0);

    EXPECT_EQ(chip.ShotRecastTime, 0.0f);
}

TEST_F(GunsFiringCycleTest, TheChargeGathersOnlyWhileHeldWithRedLeftAndDropsOnBlue) {
    struct Case {
        const char* what;
        bool held;
        float gauge;
        int autoCharge;
        int element;
        bool gimmick;
        float before;
        float after;
    };
    const float frame = FrameTime();
    // Red ends at -100, so a gauge of -99.99 still lets the charge gather and -100 does not. From
    // 0.99 one frame would reach about 1.007, which is cut to the charge time of 1. In the first
    // blue case an automatic charge is waiting and the trigger is held, yet the charge still drops
    // to 0.
    const std::vector<Case> cases = {
        {"held: one frame's worth", true, 0.0f, 0, 0, true, 0.25f, 0.25f + frame},
        {"held, red just short of its end", true, -99.99f, 0, 0, true, 0.0f, frame},
        {"held, red used up", true, -100.0f, 0, 0, true, 0.25f, 0.25f},
        {"not held", false, 0.0f, 0, 0, true, 0.25f, 0.25f},
        {"no gimmick", true, 0.0f, 0, 0, false, 0.25f, 0.25f},
        {"stops at the full charge", true, 0.0f, 0, 0, true, 0.99f, 1.0f},
        {"an automatic charge fills it at once", true, 0.0f, 1, 0, true, 0.0f, 1.0f},
        {"blue drops it, held or not", true, 0.0f, 1, 1, true, 0.5f, 0.0f},
        {"blue drops it without holding", false, 0.0f, 0, 1, true, 0.5f, 0.0f},
    };
    // The same gun runs through the whole table, so each case writes all the values the charge
    // depends on, including the charge left by the case before.
    GunsStatus& gun = MakeGun(GunType::Red, 18, [](GunsStatus& status) {
        status.shottype = GunsStatus::ShotType::Charge;
        status.ChargeTime = 1.0f;
    });
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        gun.GimmickEnabled = check.gimmick;
        gun.ChargeTimeCount = check.before;
        Gauge() = check.gauge;
        heroine().isChargeng = check.held;
        heroine().AutoCharge_Count = check.autoCharge;
        heroine().AttackElement = check.element;

        Frames(1, 1.0 / 60.0);

        EXPECT_FLOAT_EQ(gun.ChargeTimeCount, check.after);
    }
}

TEST_F(GunsFiringCycleTest, APaidShotMovesTheGaugeWithinItsEndsAndResetsTheHeroinesCounters) {
    struct Case {
        const char* what;
        GunType type;
        float cost;
        float before;
        float after;
    };
    // The gauge runs from -100 to 100. A red cost of 250 from 100 would land at -150 and stops at
    // -100, and a blue cost of 10 from 95 would land at 105 and stops at 100.
    const std::vector<Case> cases = {
        {"red lowers it", GunType::Red, 10.0f, 0.0f, -10.0f},
        {"red stops at its end", GunType::Red, 10.0f, -95.0f, -100.0f},
        {"a red cost past the whole gauge", GunType::Red, 250.0f, 100.0f, -100.0f},
        {"blue raises it", GunType::Blue, 10.0f, 0.0f, 10.0f},
        {"blue reaching its end exactly", GunType::Blue, 10.0f, 90.0f, 100.0f},
        {"blue stops at its end", GunType::Blue, 10.0f, 95.0f, 100.0f},
        {"an extra gun leaves it alone", GunType::Extra, 10.0f, 40.0f, 40.0f},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        GunsStatus& gun = MakeGun(check.type, 0, [&check](GunsStatus& status) {
            status.UseElementPoint = check.cost;
            status.ShotCount_MoveReset = 2;
        });
        Gauge() = check.before;
        // The counters start away from zero, so a reset and a step up can both be told from a
        // value nobody touched. They change for the extra gun too, although its gauge stays put.
        heroine().MoveAfterShotCount = 3;
        heroine().MoveCount_AttackReset = 4;
        heroine().LastShotTimeCount = 5.0f;

        gun.UseElementGage();

        EXPECT_FLOAT_EQ(Gauge(), check.after);
        EXPECT_EQ(heroine().MoveAfterShotCount, 4);
        EXPECT_EQ(heroine().MoveCount_AttackReset, 0);
        EXPECT_EQ(heroine().LastShotTimeCount, 0.0f);
        EXPECT_EQ(gun.ShotCount_MoveReset, 3);
        engine::Destroy(&gun.gameObject());
    }
}

TEST_F(GunsFiringCycleTest, ChainCountersCountShotsOfOneColourInARowUpToThirty) {
    GunsStatus& red = MakeGun(GunType::Red, 0);
    GunsStatus& blue = MakeGun(GunType::Blue, 0);
    auto chainAfter = [&](const std::string& shots) {
        for (char shot : shots) {
            (shot == 'R' ? red : blue).ChainAttackCount();
        }
        return heroine().ChainAttack_Count;
    };
    struct Case {
        std::string shots;
        int chain;
    };
    // The cases are one running sequence, since the counters are not reset between them. A shot of
    // the other colour only brings the chain back to 0, and the next one starts its own count:
    // from 2, blue gives 0, -1, -2. From 1, 35 red shots would reach 36 and stop at 30.
    const std::vector<Case> cases = {
        {"R", 1},  {"R", 2},
        {"B", 0},  {"B", -1},
        {"B", -2}, {"R", 0},
        {"R", 1},  {std::string(35, 'R'), 30},
        {"B", 0},  {std::string(35, 'B'), -30},
        {"R", 0},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.shots);
        const std::array<int, 3> chain = chainAfter(check.shots);
        // All three counters move alike when the shots go through ChainAttackCount alone.
        EXPECT_EQ(chain, (std::array<int, 3>{check.chain, check.chain, check.chain}));
    }
}

TEST_F(GunsFiringCycleTest, AChipRefusesWhileItsRecastRunsAndOtherwiseSetsTheCompanionsPause) {
    struct Case {
        const char* what;
        GunsStatus::ShotType shottype;
        float pause;  // GunChangeTime 0.5 and BuffTime 0.5 at companion level 0
    };
    // The shooting chip holds the companion for 0.5 + 0.3 = 0.8 seconds. The passive chip sets the
    // pause to 0, which is not the same as leaving it alone.
    const std::vector<Case> cases = {
        {"a shooting chip: the change time plus its recast", GunsStatus::ShotType::None, 0.5f + 0.3f},
        {"a buff chip: the buff time", GunsStatus::ShotType::Item, 0.5f},
        {"a passive chip: no pause", GunsStatus::ShotType::Passive, 0.0f},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        GunsStatus& chip = MakeGun(GunType::Green, 0, [&check](GunsStatus& status) {
            status.shottype = check.shottype;
            status.ShotRecast = 0.3f;
        });
        // 9 is a value none of the cases sets, so it shows whether Shot wrote the pause: it must
        // survive the refused call and be replaced by the accepted one.
        companion().GunChangeTimeCount = 9.0f;
        chip.ShotRecastTime = 0.01f;

        chip.Shot();
        EXPECT_FALSE(chip.ShotFrag);
        EXPECT_EQ(companion().GunChangeTimeCount, 9.0f);

        // The recast is cleared by hand because no frame runs between the two calls.
        chip.ShotRecastTime = 0.0f;
        chip.Shot();
        EXPECT_TRUE(chip.ShotFrag);
        EXPECT_FLOAT_EQ(chip.ShotRecastTime, 0.3f);
        EXPECT_FLOAT_EQ(companion().GunChangeTimeCount, check.pause);
        engine::Destroy(&chip.gameObject());
    }
}

TEST_F(GunsFiringCycleTest, AChipsTurnEndsOnTheNextChipAndOnlyAShootingTurnCountsAndSpendsTheBuffs) {
    std::vector<GunsStatus*> chips;
    for (int id = 0; id < 3; ++id) {
        chips.push_back(&MakeGun(GunType::Green, id));
        // The chips enter the list in the order of their ids, so moving on from chip 0 must give
        // UseGunID 1.
        companion().EquipGunStatus.emplace_back(chips.back());
    }
    for (bool isItem : {false, true}) {
        SCOPED_TRACE(isItem ? "a buff chip" : "a shooting chip");
        companion().UseGunID = 0;
        companion().ShotComboCount = 2;
        companion().isGunUsed = true;
        companion().Gimmick_NextDual = true;
        // The turn is set up by hand instead of through Shot, so the state before the end is the
        // same for both kinds of chip.
        chips[0]->ShotFrag = true;

        // Both kinds of turn advance to the next chip and clear the two turn flags. Only the
        // shooting one raises the combo from 2 to 3 and drops the buffs, because a buff chip's
        // buffs are meant for the turn that follows.
        chips[0]->ZorizaShotEnd(isItem);

        EXPECT_EQ(companion().UseGunID, 1);
        EXPECT_EQ(companion().ShotComboCount, isItem ? 2 : 3);
        EXPECT_FALSE(companion().isGunUsed);
        EXPECT_FALSE(chips[0]->ShotFrag);
        EXPECT_EQ(companion().Gimmick_NextDual, isItem) << "a buff chip's turn keeps the buffs it readied";
    }
}

TEST_F(GunsFiringCycleTest, ModFlagsAreRebuiltWholeFromTheModList) {
    GunsStatus& gun = MakeGun(GunType::Red, 0, [](GunsStatus& status) {
        // 34 stands in the list twice on purpose: an entry is a flag, so it must read 1 and not 2.
        // 0 and 49 are the two ends of the table.
        status.GunMods.get() = {0, 34, 49, 34};
    });
    ASSERT_EQ(gun.ActiveGunMods.size(), 50u) << "rebuilt on the first frame";
    for (int mod = 0; mod < 50; ++mod) {
        EXPECT_EQ(gun.ActiveGunMods[static_cast<size_t>(mod)], mod == 0 || mod == 34 || mod == 49 ? 1 : 0)
            << "mod " << mod;
    }

    // The table holds ids 0 to 49, so 50 and -1 fall just outside either end and must be passed
    // over without growing it.
    gun.GunMods.get() = {5, 50, -1};
    gun.ActiveGunMods_Reload();

    EXPECT_EQ(gun.ActiveGunMods.size(), 50u);
    EXPECT_EQ(gun.ActiveGunMods[5], 1);
    EXPECT_EQ(gun.ActiveGunMods[34], 0) << "an old flag does not survive the rebuild";
    // A total of one flag, with mod 5 known to be set, also proves that 0 and 49 from the first
    // list are gone.
    EXPECT_EQ(std::count(gun.ActiveGunMods.begin(), gun.ActiveGunMods.end(), 1), 1)
        << "ids past the table refused";
}

TEST_F(GunsFiringCycleTest, TheFirstFrameFillsThePoolWithEachBulletTemplatesCount) {
    GunsStatus& gun = MakeGun(GunType::Blue, 0, [](GunsStatus& status) {
        status.BulletPoolingCount = {3, 1};
    });

    // The checks below read through the pool, so the test has to stop here if the gun did not find
    // it.
    ASSERT_TRUE(gun.BulletPool);
    ASSERT_EQ(gun.BulletPool->PrePoolObj.size(), 2u);
    EXPECT_EQ(gun.BulletPool->PrePoolObj[0]->name, kFirstBullet);
    EXPECT_EQ(gun.BulletPool->PrePoolObj[1]->name, kSecondBullet);
    EXPECT_EQ(gun.BulletPool->PrePoolCount, (std::vector<int>{3, 1}));
    // 3 of the first template and 1 of the second make 4 children, and none of them is active
    // before a shot.
    EXPECT_EQ(gun.BulletPool->transform().childCount(), 4);
    EXPECT_TRUE(Flying(gun).empty());

    GunsStatus& unpooled =
        MakeGun(GunType::Blue, 0, [](GunsStatus& status) { status.BulletPoolingCount = {}; });
    EXPECT_FALSE(unpooled.BulletPool) << "a gun without counts does not look for its pool";
}

}  // namespace
}  // namespace game
