// The heroine's life, shield and revive-shield changes, on the lines their clamps draw.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/SkillTreeStatus.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

// Each test puts the run record and the heroine in a known state, calls one life or shield method
// and compares the stored whole numbers. Maxima come from level counters in the record, such as
// AddLv_MaxLife, while charm effects depend on a table that CharmListReload refreshes after
// ItemMods changes. The table-driven tests therefore assign the charms, reload, set the starting
// life or shields and make the call, in that order. The starting values sit just below, on or past
// a limit, so a wrong clamp or rounding changes the result.
class PlayerBaseLifeTest : public HeroineFixture {};

TEST_F(PlayerBaseLifeTest, ReviveShieldsStopAtOneDuringThePrologueAndAtTheSkilledCapacityAfter) {
    heroine().MaxReviveShieldCount = 2;
    // Level 1 of this skill adds one to the base of 2, giving the capacity of 3 expected at step
    // 10. At step 9 the same settings give 1, so the prologue limit overrides both.
    SkillTreeStatus::Instance->SelkaSkillTree[4] = 1;
    struct Case {
        int prologueStep;
        int capacity;
    };
    for (Case check : {Case{9, 1}, Case{10, 3}}) {
        SCOPED_TRACE("prologue step " + std::to_string(check.prologueStep));
        SetPrologueStep(check.prologueStep);
        heroine().ReviveShieldCount = 0;
        EXPECT_EQ(heroine().GetMaxReviveShield(), check.capacity);
        // Counting up one at a time shows that each add below the capacity takes effect. The extra
        // call after the loop must then leave the count unchanged.
        for (int add = 1; add <= check.capacity; ++add) {
            heroine().AddReviveShield();
            EXPECT_EQ(heroine().ReviveShieldCount, add);
        }
        heroine().AddReviveShield();
        EXPECT_EQ(heroine().ReviveShieldCount, check.capacity) << "one past the capacity";
    }
}

TEST_F(PlayerBaseLifeTest, ShieldsAreClampedToTheMaximumAndToZeroAndCharm103ForbidsThem) {
    record().AddLv_MaxShieldCount = 3;  // no charm: maximum 3
    struct Case {
        const char* what;
        std::vector<int> charms;
        int start;
        int add;
        bool isItem;
        int shields;
        int life;  // from 50, with a maximum of 100
    };
    // Charm 103 empties the shields even when the add is positive: 2 + 1 ends at 0. Holding charm
    // 96 as well cancels that, so the same add reaches 3. Charm 84 heals 10 percent of 100 only
    // when isItem is true, taking life from 50 to 60.
    const std::vector<Case> cases = {
        {"up to the maximum", {}, 2, 1, false, 3, 50},
        {"past the maximum", {}, 2, 5, false, 3, 50},
        {"below zero", {}, 1, -4, false, 0, 50},
        {"charm 103", {103}, 2, 1, false, 0, 50},
        {"charm 103 with 96", {103, 96}, 2, 1, false, 3, 50},
        {"charm 84 from an item heals 10 percent", {84}, 0, 1, true, 1, 60},
        {"charm 84 not from an item", {84}, 0, 1, false, 1, 50},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        HoldCharms(std::initializer_list<int>{});
        record().ItemMods = check.charms;
        heroine().CharmListReload();
        record().ShieldCount = check.start;
        record().Life = 50;
        heroine().ShieldAdd(check.add, check.isItem, true);
        EXPECT_EQ(record().ShieldCount, check.shields);
        EXPECT_EQ(record().Life, check.life);
    }
}

TEST_F(PlayerBaseLifeTest, HealsAreRoundedDownAndClampedToTheMaximum) {
    record().AddLv_MaxLife = 1;  // maximum 110
    struct Case {
        const char* what;
        bool isPercent;
        float amount;
        bool isHealStand;
        bool holdsCharm45;
        int start;
        int life;
    };
    // The fraction is dropped, not rounded: 5 percent of 110 is 5.5 and moves 50 to 55. In the
    // last case, 50 percent of 110 is 55, the heal stand with charm 45 makes it 82.5, and 10 +
    // 82.5 ends at 92.
    const std::vector<Case> cases = {
        {"100 percent heals to full", true, 100.0f, false, false, 1, 110},
        {"5 percent of 110 is 5.5", true, 5.0f, false, false, 50, 55},
        {"a percent heal stops at the maximum", true, 5.0f, false, false, 108, 110},
        {"a heal that lands on the maximum", false, 10.0f, false, false, 100, 110},
        {"2.9 points heal 2", false, 2.9f, false, false, 50, 52},
        {"a heal stand with charm 45 adds half", false, 10.0f, true, true, 50, 65},
        {"a heal stand without charm 45", false, 10.0f, true, false, 50, 60},
        {"charm 45 away from a heal stand", false, 10.0f, false, true, 50, 60},
        {"the percent heal passes the heal stand on: 55 x 1.5", true, 50.0f, true, true, 10, 92},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        record().ItemMods = check.holdsCharm45 ? std::vector<int>{45} : std::vector<int>{};
        heroine().CharmListReload();
        record().Life = check.start;
        if (check.isPercent) {
            heroine().LifeHealing_LifePer(check.amount, true, check.isHealStand);
        } else {
            heroine().LifeHealing(check.amount, true, check.isHealStand);
        }
        EXPECT_EQ(record().Life, check.life);
    }
}

TEST_F(PlayerBaseLifeTest, TrueDamageRoundsDownAndNeverTakesTheLastPoint) {
    struct Case {
        int start;
        float damage;
        int life;
    };
    // The damage is rounded down before it is subtracted: 10.9 becomes 10 and leaves 40, whereas
    // rounding the remainder of 39.1 would leave 39. From 10 life, 9.0 lands exactly on the floor
    // of 1, and larger damage stops there too.
    for (Case check : {Case{50, 10.9f, 40}, Case{10, 8.99f, 2}, Case{10, 9.0f, 1}, Case{10, 10.0f, 1},
                       Case{10, 500.0f, 1}, Case{1, 1.0f, 1}}) {
        SCOPED_TRACE(std::to_string(check.start) + " life, " + std::to_string(check.damage) + " damage");
        record().Life = check.start;
        heroine().TrueDamage(check.damage);
        EXPECT_EQ(record().Life, check.life);
    }
}

TEST_F(PlayerBaseLifeTest, FullRecoveryFillsLifeAndShieldsAndAddsOneReviveShield) {
    SetPrologueStep(10);
    heroine().MaxReviveShieldCount = 2;
    record().AddLv_MaxLife = 2;
    record().AddLv_MaxShieldCount = 4;
    record().Life = 3;
    record().ShieldCount = 0;
    // The capacity is 2 here, so ending at 1 shows that a full recovery adds a single revive
    // shield and does not fill them.
    heroine().ReviveShieldCount = 0;

    heroine().FullRecovery();

    EXPECT_EQ(record().Life, 120);
    EXPECT_EQ(record().ShieldCount, 4);
    EXPECT_EQ(heroine().ReviveShieldCount, 1);
}

TEST_F(PlayerBaseLifeTest, LevelUpsMoveTheMaximaAndClampWhatTheyHold) {
    record().Life = 95;
    heroine().GetAddMaxLife();
    EXPECT_EQ(heroine().GetMaxLife(), 110);
    EXPECT_EQ(record().Life, 105) << "a life level heals 10 points";

    // Two levels down from 110 gives 90, below the starting maximum of 100, so the level counter
    // may go negative. Life stood at 105 and has to follow the maximum down.
    heroine().MaxLifeDown(2);
    EXPECT_EQ(heroine().PlayerMaxLife, 90);
    EXPECT_EQ(record().Life, 90) << "the lower maximum clamps the life";
    EXPECT_FLOAT_EQ(heroine().GetLifePer(), 1.0f);
    record().Life = 45;
    EXPECT_FLOAT_EQ(heroine().GetLifePer(), 0.5f);

    // Raising the maximum by 3 and lowering it by 2 leaves 1, and the 3 shields held are cut to
    // match.
    heroine().AddMaxShield(3);
    record().ShieldCount = 3;
    heroine().AddMaxShield(-2);
    EXPECT_EQ(record().AddLv_MaxShieldCount, 1);
    EXPECT_EQ(record().ShieldCount, 1);
}

}  // namespace
}  // namespace game
