// The attack of a hit: the gun and charm percents with the 0.1 floor of the charm factor only, the
// single-precision floor, the room's element rule by the gun's own element, the gauge shortfall with
// its exemptions, the getters' one-time effects, and the companion's two attacks.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/combat/player/GunFormulaFixture.h"

namespace game {
namespace {

using Type = BulletBase::BulletType;

// Compares whole attack numbers, so an expected value holds the sums, the products and the final
// floor together. The table tests hand their cases to ExpectAttacks, while the later tests call
// the getters directly, because there the second call or the state left behind is the point. The
// base attack is 100, which lets a result be read as a percentage.
class GunsStatusAttackTest : public GunFormulaFixture {
protected:
    // One row of a table: setUp makes the only changes to the template state, and type picks a
    // normal hit or a blast. Rows that leave type out are asked for a normal hit.
    struct Case {
        std::string name;
        std::function<void()> setUp;
        int expected;
        Type type = Type::Normal;
    };

    // StartCase has to run before setUp, since the rows state only their differences from the
    // template; without it, charms and gauge values would leak from one row into the next. The
    // name is streamed into the failure text because the rows share one assertion line.
    void ExpectAttacks(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            StartCase();
            c.setUp();
            EXPECT_EQ(gun->GetAttack_Selka(c.type), c.expected) << c.name;
        }
    }
    // Gun colour and bullet element are separate fields, so both are set: the gauge side follows
    // the gun type, while the room rules read the element.
    void BlueGun() {
        gun->guntype = GunsStatus::GunType::Blue;
        gun->BulletElement = 1;
    }
};

TEST_F(GunsStatusAttackTest, GunAndCharmPercentsWithTheCharmFactorFloor) {
    // Percents of one group add up before the groups multiply. The charm factor is held at 0.1 or
    // more: -95 % would leave 0.05 but gives 10, while the same -95 % on the gun side gives 5. For
    // -85 %, 1 - 0.85 in single precision lands just under 0.15, so the product falls just short
    // of 15 and floors to 14.
    ExpectAttacks({
        {"template attack alone", [] {}, 100},
        {"upgrade level 5: +15 %", [this] { gun->UpgradeLv = 5; }, 115},
        {"collection bonus for guns", [] { UnlockManager::Instance->UnlockBonus_Gun = 10.0f; }, 110},
        {"boss rush reads its own gun total",
         [] {
             // Both bonuses are set to show that only one is read: 40 % gives 140, whereas adding
             // the gun bonus as well would give 150.
             UnlockManager::Instance->UnlockBonus_Gun = 10.0f;
             UnlockManager::Instance->UnlockBonus_Total[0] = 40.0f;
             record().gamemode = InGameDataManager::GameMode::BossRush;
         },
         140},
        {"level 2, mod 0, charms 1 and 5: 100 x 1.16 x 1.6 = 185.6",
         [this] {
             // The gun side gives 1.16 and the charms 1.6. Multiplied they make 185.6, floored to
             // 185; one common sum of 76 % would give 176 instead.
             gun->UpgradeLv = 2;
             HoldMods({0});
             HoldCharms({1, 5});
         },
         185},
        {"charm factor exactly on its floor", [] { UnlockManager::Instance->UnlockBonus_Charm = -90.0f; },
         10},
        {"charm factor below -90 % keeps 10 %", [] { UnlockManager::Instance->UnlockBonus_Charm = -95.0f; },
         10},
        {"the gun percent has no floor", [] { UnlockManager::Instance->UnlockBonus_Gun = -95.0f; }, 5},
        {"15 % of 100 in single precision floors to 14",
         [] { UnlockManager::Instance->UnlockBonus_Charm = -85.0f; }, 14},
        {"charm 40 raises the base", [] { HoldCharms({40}); }, 105},
        {"gimmick factor doubles", [this] { gun->Gimmick_AttackPer = 2.0f; }, 200},
        {"mod 14 capped at 30 shots",
         [this] {
             HoldMods({14});
             // Ten shots over the cap, so a missing cap would show as 140 instead of 130.
             gun->ShotCount_MoveReset = 40;
         },
         130},
        {"mod 12 lifts a blast",
         [this] {
             HoldMods({12});
             // A blast takes its base from BombAttack and not from the normal attack, so the base
             // is set here to 100 to make the +30 % readable.
             gun->BombAttack = 100;
         },
         130, Type::Bomb},
        {"mod 12 leaves a normal hit", [this] { HoldMods({12}); }, 100},
        {"charm 12 at half life: lerp 50 to 0 by 0.5",
         [] {
             HoldCharms({12});
             // Life 50 is half of the full 100, so the bonus is halfway from 50 to 0, which is 25
             // %.
             record().Life = 50;
         },
         125},
        {"charm 8 at full life", [] { HoldCharms({8}); }, 120},
        {"charm 8 one point short",
         [] {
             HoldCharms({8});
             // The bonus needs completely full life; a single missing point removes all of it,
             // with no partial amount.
             record().Life = 99;
         },
         100},
        {"charm 64: red gun, chain 4 toward red",
         [] {
             HoldCharms({64});
             // The sign of the chain count is its colour, negative for red. Four steps toward red
             // give a red gun 12 %, which is 3 % a step.
             heroine().ChainAttack_Count[0] = -4;
         },
         112},
        {"charm 64: blue gun, chain toward red counts nothing",
         [this] {
             BlueGun();
             HoldCharms({64});
             heroine().ChainAttack_Count[0] = -4;
         },
         100},
        {"charm 41 on its 5 s line",
         [] {
             HoldCharms({41});
             // The value sits exactly on the limit to pin that 5 seconds still counts.
             heroine().ElementOverAfterTime = 5.0f;
         },
         120},
        {"charm 148 capped at 30", [] { HoldCharms({148}); }, 130},
    });
}

// The red side ends at -100 and the blue side at +100, and a shot costs 10. At -95 only 5 of the
// 10 are left, so the hit is scaled by 0.5; at -90 the room equals the cost and nothing is lost.
TEST_F(GunsStatusAttackTest, GaugeShortfallScalesTheHitWithItsExemptions) {
    ExpectAttacks({
        {"red, half the cost left", [] { record().ElementValue = -95.0f; }, 50},
        {"red, room exactly the cost", [] { record().ElementValue = -90.0f; }, 100},
        {"red, 95 % of the cost left", [] { record().ElementValue = -90.5f; }, 95},
        {"blue, half the cost left",
         [this] {
             BlueGun();
             record().ElementValue = 95.0f;
         },
         50},
        {"charm 76 is exempt",
         [] {
             HoldCharms({76});
             record().ElementValue = -95.0f;
         },
         100},
        {"red gun 15 is exempt",
         [this] {
             // The exemption needs both the gun id and the red type; the next row keeps id 15 on a
             // blue gun and gets the halved hit.
             gun->GunID = 15;
             record().ElementValue = -95.0f;
         },
         100},
        {"blue gun 15 is not",
         [this] {
             BlueGun();
             gun->GunID = 15;
             record().ElementValue = 95.0f;
         },
         50},
        {"a doubled cost doubles the shortfall",
         [] {
             // The cost becomes 20 while 10 is left, so the factor is 10 / 20. Without the charm
             // the same gauge value gives the full 100.
             HoldCharms({32});
             record().ElementValue = -90.0f;
         },
         50},
    });
}

// The matching element gets 1.5 and the opposite one 0.5, and rules 16 and 17 mirror each other.
TEST_F(GunsStatusAttackTest, RoomElementRuleFollowsTheGunsOwnElement) {
    ExpectAttacks({
        {"rule 16, red bullets", [] { record().AreaElement_List = {16}; }, 150},
        {"rule 16, blue bullets",
         [this] {
             BlueGun();
             record().AreaElement_List = {16};
         },
         50},
        {"rule 17, red bullets", [] { record().AreaElement_List = {17}; }, 50},
        {"rule 17, blue bullets",
         [this] {
             BlueGun();
             record().AreaElement_List = {17};
         },
         150},
        {"a later entry is not the room's rule",
         [] {
             // Only the first entry of the list decides, so 16 in second place has no effect.
             record().AreaElement_List = {0, 16};
         },
         100},
        {"charm 27 swaps the bullets, not the rule's reading",
         [] {
             // The charm turns the red bullets blue, yet the rule still reads the gun's own red
             // element and gives 150. Reading the swapped element would give 50.
             HoldCharms({27});
             record().AreaElement_List = {16};
         },
         150},
    });
}

// GetAttack_Selka changes game state, so the order and number of calls matter here. The first call
// pays 300 and uses up the count; the second finds 0 and is back at 100. An extra call, even for
// logging, would use up the bonus.
TEST_F(GunsStatusAttackTest, OneTimeBonusesAreSpentByTheEvaluation) {
    HoldCharms({90});
    record().Charm90_Count = 1;
    EXPECT_EQ(gun->GetAttack_Selka(Type::Normal), 300);
    EXPECT_EQ(record().Charm90_Count, 0);
    EXPECT_EQ(gun->GetAttack_Selka(Type::Normal), 100);

    StartCase();
    HoldCharms({80});
    gun->Gimmick_isCharge = true;
    heroine().AutoCharge_Count = 1;
    EXPECT_EQ(gun->GetAttack_Selka(Type::Normal), 130);
    EXPECT_EQ(heroine().AutoCharge_Count, 0);
    // Unlike charm 90, this bonus is paid again with the counter at 0, and the counter must not go
    // below 0.
    EXPECT_EQ(gun->GetAttack_Selka(Type::Normal), 130) << "the bonus does not need the counter";
    EXPECT_EQ(heroine().AutoCharge_Count, 0) << "the counter stops at 0";
}

// The getter also writes isElementLow, so the flag is read after the call that refreshes it. At
// -50 the test passes and gives +20 %; at -49 the flag has to be cleared again and not merely left
// as it was.
TEST_F(GunsStatusAttackTest, LowGaugeCharmStoresItsTestOnTheLine) {
    HoldCharms({2});
    record().ElementValue = -50.0f;  // half the red side used: the 50 % line
    EXPECT_EQ(gun->GetAttack_Selka(Type::Normal), 120);
    EXPECT_TRUE(heroine().isElementLow);

    record().ElementValue = -49.0f;
    EXPECT_EQ(gun->GetAttack_Selka(Type::Normal), 100);
    EXPECT_FALSE(heroine().isElementLow);
}

// State builds up through this test without a StartCase. Two attack levels give +10 %, rule 11
// multiplies by 1.5, and the blast applies the same factors to its own base: 40 x 1.1 x 1.5 = 66.
TEST_F(GunsStatusAttackTest, CompanionHitsAndItsElementExplosion) {
    MakeChip();
    EXPECT_EQ(gun->GetAttack_Zoriza(Type::Normal), 100);
    record().StatusLv[0] = 2;
    EXPECT_EQ(gun->GetAttack_Zoriza(Type::Normal), 110);
    record().AreaElement_List = {11};
    EXPECT_EQ(gun->GetAttack_Zoriza(Type::Normal), 165) << "100 x 1.1 x 1.5";
    gun->BombAttack = 40;
    EXPECT_EQ(gun->GetAttack_Zoriza(Type::Bomb), 66);

    // The level, the room rule and the blast base set above are still in place, yet the result is
    // 100, so none of them enters this second attack.
    EXPECT_EQ(gun->GetTrueAttack_Zoriza(), 100);
    HoldPassives({16});
    EXPECT_EQ(gun->GetTrueAttack_Zoriza(), 150);
    // The terms add: 50 % from the passive and 40 % from two tree levels give 190, where
    // multiplying 1.5 by 1.4 would give 210.
    SkillTreeStatus::Instance->ZorizaSkillTree[3] = 2;
    EXPECT_EQ(gun->GetTrueAttack_Zoriza(), 190);
}

}  // namespace
}  // namespace game
