// The copied bullet stats besides attack and critical: the floors and the accuracy clamp on their lines,
// the slow-bullet room, the fixed single pass-through of charm 150, the gauge cost with its minimum,
// doubling and waivers, the gauge fraction, the element swaps, bounces, recast, burst and debuff, and
// the gimmick reset with the three fields it keeps.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/combat/player/GunFormulaFixture.h"

namespace game {
namespace {

using Type = BulletBase::BulletType;

// Covers many small getters, so the table helper takes the getter as an argument. Tests that check
// side effects or a sequence of calls use plain assertions instead. The expected values depend on
// the order inside a getter, such as whether a minimum is applied before or after a doubling, and
// the rows are chosen so that a different order gives a different number.
class GunsStatusStatsTest : public GunFormulaFixture {
protected:
    // The expected value is a float even for counts; those getters are cast by their callers so
    // that one table type fits them all.
    struct Case {
        std::string name;
        std::function<void()> setUp;
        float expected;
    };

    // The getter is passed as a callable and run only after setUp, so it sees the state of its own
    // row. Evaluating it earlier would test the template every time.
    void Expect(const std::function<float()>& getter, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            StartCase();
            c.setUp();
            EXPECT_FLOAT_EQ(getter(), c.expected) << c.name;
        }
    }
};

// Covers one getter per table. The lower limits differ: 0.1 for speed, 0.01 for size and recast,
// 0.05 for blast size.
TEST_F(GunsStatusStatsTest, FloorsAndTheAccuracyClamp) {
    Expect([this] { return gun->GetBulletSpeed(); },
           {
               {"speed on its floor", [this] { gun->BulletSpeed = 0.1f; }, 0.1f},
               {"speed below its floor", [this] { gun->Gimmick_BulletSpeed = 0.0f; }, 0.1f},
               {"mod 4: +50 %", [this] { HoldMods({4}); }, 1.5f},
               {"room rule 12 slows to a tenth",
                [this] {
                    // 5 x 0.1 = 0.5, which is above the floor, so the slowing itself is visible.
                    gun->BulletSpeed = 5.0f;
                    record().AreaElement_List = {12};
                },
                0.5f},
               {"a tenth still keeps the floor",
                [this] {
                    // The floor is applied after the slowing: 0.5 x 0.1 = 0.05 is raised to 0.1.
                    // With the floor applied first, 0.05 would come out.
                    gun->BulletSpeed = 0.5f;
                    record().AreaElement_List = {12};
                },
                0.1f},
           });
    Expect([this] { return gun->GetBulletSize(); },
           {
               {"size below its floor", [this] { gun->Gimmick_BulletSize = 0.0f; }, 0.01f},
               {"charm 70 doubles", [] { HoldCharms({70}); }, 2.0f},
               {"charm 70 is for the heroine's guns",
                [this] {
                    // A chip keeps size 1, while the same charm doubles a heroine gun's bullet.
                    MakeChip();
                    HoldCharms({70});
                },
                1.0f},
           });
    Expect([this] { return gun->GetBombSize(); }, {
                                                      {"blast size below its floor", [] {}, 0.05f},
                                                      {"mod 13 and charm 144 on a red bullet",
                                                       [this] {
                                                           // The template blast size lies below the floor, as
                                                           // the first row shows, so a size of 1 is set to make
                                                           // the modifiers readable.
                                                           gun->BombSize = 1.0f;
                                                           HoldMods({13});
                                                           HoldCharms({144});
                                                       },
                                                       0.9f},
                                                      {"charm 144 skips a swapped bullet",
                                                       [this] {
                                                           gun->BombSize = 1.0f;
                                                           // Charm 27 turns the red bullet blue, and charm 144
                                                           // looks at the element after that swap. The room
                                                           // rules of the attack read the gun's own element
                                                           // instead, so the two must not be made to share one
                                                           // reading.
                                                           HoldCharms({144, 27});
                                                       },
                                                       1.0f},
                                                  });
    // Modifiers act on the firing rate, so the wait is divided: +30 % gives 0.5 / 1.3, about
    // 0.385, and not 0.5 x 0.7 = 0.35.
    Expect([this] { return gun->GetShotRecast(false); },
           {
               {"recast below its floor", [this] { gun->Gimmick_ShotRecast = 0.0f; }, 0.01f},
               {"mod 8 shortens: 0.5 / 1.3", [this] { HoldMods({8}); }, 0.5f / 1.3f},
               {"mod 10 lengthens: 0.5 / 0.8", [this] { HoldMods({10}); }, 0.625f},
               {"charm 129 on a chip: speed level 5 gives +10 %",
                [this] {
                    MakeChip();
                    HoldCharms({129});
                    // With charm 129 held, five speed levels shorten a chip's wait by the factor
                    // 1.1.
                    record().StatusLv[2] = 5;
                },
                0.5f / 1.1f},
           });
    // The argument true asks for the wait inside a burst, which is read from its own field.
    Expect([this] { return gun->GetShotRecast(true); },
           {
               {"a burst waits its own recast", [this] { gun->BurstShotRecast = 0.2f; }, 0.2f},
               {"the burst gimmick is not part of it",
                [this] {
                    gun->BurstShotRecast = 0.2f;
                    // A factor of 3 would turn 0.2 into 0.6 if it were applied; the unchanged 0.2
                    // shows that this getter leaves it out.
                    gun->Gimmick_BurstShotRecast = 3.0f;
                },
                0.2f},
           });
    // Despite the name, a larger value means a wider spread: 0 is an exact shot and 100 the
    // widest. The result is kept within 0..100 at both ends.
    Expect([this] { return gun->GetAccuracy(); },
           {
               {"accuracy on its top", [this] { gun->Accuracy = 100.0f; }, 100.0f},
               {"accuracy above its top", [this] { gun->Accuracy = 150.0f; }, 100.0f},
               {"accuracy below 0", [this] { gun->Gimmick_Accuracy = -1.0f; }, 0.0f},
               {"mods 3 and 26 together take the spread away",
                [this] {
                    // The starting spread of 10 is needed so that a result of 0 comes from the
                    // mods and not from the template.
                    gun->Accuracy = 10.0f;
                    HoldMods({3, 26});
                },
                0.0f},
               {"charm 47 takes the spread away",
                [this] {
                    gun->Accuracy = 10.0f;
                    HoldCharms({47});
                },
                0.0f},
               {"passive 2 narrows a green chip with the combo",
                [this] {
                    MakeChip();
                    gun->Accuracy = 10.0f;
                    HoldPassives({2});
                    // Each combo step takes a quarter of the spread, so two steps halve 10 to 5.
                    companion().ShotComboCount = 2;
                },
                5.0f},
               {"the next-focus buff makes a green chip exact",
                [this] {
                    MakeChip();
                    gun->Accuracy = 10.0f;
                    companion().Gimmick_NextFocus = true;
                },
                0.0f},
           });
}

TEST_F(GunsStatusStatsTest, AccuracyRangeStaysWithinTheSpread) {
    gun->Accuracy = 10.0f;
    // The angle is drawn at random, so only its limits can be checked. Many draws make it likely
    // that a range that is too wide shows up.
    for (int draw = 0; draw < 200; ++draw) {
        float angle = gun->AccuracyRange();
        EXPECT_GE(angle, -10.0f);
        EXPECT_LE(angle, 10.0f);
    }
    // With no spread the result has to be exactly 0, so it is compared without a tolerance.
    gun->Accuracy = 0.0f;
    EXPECT_EQ(gun->AccuracyRange(), 0.0f);
}

// Both getters take the bullet as well as the gun, because a bonus can depend on what kind of
// bullet is flying.
TEST_F(GunsStatusStatsTest, PassThroughsAndBounces) {
    Expect([this] { return static_cast<float>(gun->GetPenetrateCount(*bullet)); },
           {
               {"template count", [] {}, 1.0f},
               {"gimmick, mod 5 and charm 14 add",
                [this] {
                    // Adds up as 1 from the template, 3 from the gimmick and 3 from the mod and
                    // the charm together.
                    gun->Gimmick_PenetrateCount = 3;
                    HoldMods({5});
                    HoldCharms({14});
                },
                7.0f},
               {"charm 150 fixes one, whatever else adds",
                [this] {
                    // The template, the gimmick, a mod and another charm would all raise the
                    // count, yet the result is 1: charm 150 replaces the sum and does not lower
                    // it.
                    gun->PenetrateCount = 4;
                    gun->Gimmick_PenetrateCount = 3;
                    HoldMods({5});
                    HoldCharms({14, 150, 128});
                },
                1.0f},
               {"charm 150 leaves the chips alone",
                [this] {
                    // The count of 4 survives on a chip, where a heroine gun with the same charm
                    // would get 1.
                    MakeChip();
                    gun->PenetrateCount = 4;
                    HoldCharms({150});
                },
                4.0f},
               {"next-penetrate buff on a chip",
                [this] {
                    MakeChip();
                    companion().Gimmick_NextPenetrate = true;
                },
                2.0f},
           });
    Expect([this] { return static_cast<float>(gun->GetBoundCount(*bullet)); },
           {
               {"template count", [] {}, 0.0f},
               {"mod 44 and the gimmick",
                [this] {
                    HoldMods({44});
                    gun->Gimmick_BoundCount = 2;
                },
                3.0f},
               {"charm 144 adds only to a red blast", [this] { HoldCharms({144}); }, 0.0f},
               {"charm 144 on a red blast",
                [this] {
                    HoldCharms({144});
                    // The row before holds the same charm on a normal bullet and gets 0, so the
                    // bullet type alone makes the difference. The type is read from the bullet,
                    // not from the gun.
                    bullet->bullettype = Type::Bomb;
                },
                1.0f},
               {"chip: next-bound buff and passive 18",
                [this] {
                    MakeChip();
                    // The buff and the passive together give 3 bounces on top of a template count
                    // of 0.
                    companion().Gimmick_NextBound = true;
                    HoldPassives({18});
                },
                3.0f},
           });
    // Puts back the bullet type that the red-blast row changed.
    bullet->bullettype = Type::Normal;
}

// The order is percent changes, then the minimum of 1, then the doubling, and last the waivers,
// which may go below the minimum down to 0.
TEST_F(GunsStatusStatsTest, GaugeCostWithItsMinimumDoublingAndWaivers) {
    Expect([this] { return gun->GetUseElementPoint(); },
           {
               {"template cost", [] {}, 10.0f},
               {"charm 1: +50 %", [] { HoldCharms({1}); }, 15.0f},
               {"charm 23 on the red gun: -50 %", [] { HoldCharms({23}); }, 5.0f},
               {"charm 23 on the blue gun: +30 %",
                [this] {
                    gun->guntype = GunsStatus::GunType::Blue;
                    // The same charm works in opposite directions: it takes 50 % off a red gun's
                    // cost and adds 30 % to a blue gun's.
                    HoldCharms({23});
                },
                13.0f},
               {"mod 6 is for the heroine's guns only",
                [this] {
                    MakeChip();
                    HoldMods({6});
                },
                10.0f},
               {"cost exactly on its minimum", [this] { gun->Gimmick_UseElementPoint = 0.1f; }, 1.0f},
               {"cost below its minimum", [this] { gun->Gimmick_UseElementPoint = 0.05f; }, 1.0f},
               {"charm 32 doubles the minimum",
                [this] {
                    // 10 x 0.05 = 0.5 is first raised to 1 and then doubled to 2. Doubling before
                    // the minimum would give 1.
                    gun->Gimmick_UseElementPoint = 0.05f;
                    HoldCharms({32});
                },
                2.0f},
               {"charm 34 waives the first shot after a move",
                [] {
                    HoldCharms({34});
                    heroine().MoveAfterShotCount = 0;
                },
                0.0f},
               {"charm 34 on a later shot", [] { HoldCharms({34}); }, 10.0f},
               {"charm 154 on its 5 s line",
                [] {
                    HoldCharms({154});
                    // Exactly 5 seconds after the collapse the waiver still holds.
                    heroine().ElementCollapseAfterTime = 5.0f;
                },
                0.0f},
               {"charm 129 waives it for every gun", [] { HoldCharms({129}); }, 0.0f},
           });

    StartCase();
    HoldCharms({93});
    record().ElementValue = 40.0f;
    // The call changes the gauge as well as returning the cost, so the gauge is checked after it.
    // Anything that asks for the cost merely to show it empties the gauge too while the charm is
    // held.
    EXPECT_EQ(gun->GetUseElementPoint(), 0.0f);
    EXPECT_EQ(record().ElementValue, 0.0f) << "charm 93 empties the gauge on every evaluation";
}

// The fraction is the used share of the gun's own side: -25 is 0.25 for red and -0.25 for blue.
// isElementLow is true when that share reaches the argument, so 0.25 passes and 0.26 does not.
TEST_F(GunsStatusStatsTest, GaugeFractionOfTheGunsOwnSide) {
    record().ElementValue = -25.0f;
    EXPECT_FLOAT_EQ(gun->GetElementPer(), 0.25f);
    EXPECT_TRUE(gun->isElementLow(0.25f));
    EXPECT_FALSE(gun->isElementLow(0.26f));
    gun->guntype = GunsStatus::GunType::Blue;
    EXPECT_FLOAT_EQ(gun->GetElementPer(), -0.25f) << "the gauge leans to the other colour";
    MakeChip();
    EXPECT_EQ(gun->GetElementPer(), 0.0f);
    // A share of 0 would reach -1, so a plain comparison would say true; a chip has to answer
    // false regardless of the limit.
    EXPECT_FALSE(gun->isElementLow(-1.0f));
}

// Elements are 0 for red, 1 for blue and 2 for green. Charm and gimmick each flip red and blue, so
// both together cancel out, and charm 129 overrides the flips with green.
TEST_F(GunsStatusStatsTest, BulletElementSwaps) {
    // Has separate fields instead of a setUp function, since the rows vary only in the charms
    // held, the gimmick flag and the gun's element.
    struct ElementCase {
        std::string name;
        std::initializer_list<int> charms;
        bool isGimmickSwap;
        int element;
        int expected;
    };
    for (const ElementCase& c : {
             ElementCase{"plain red", {}, false, 0, 0},
             ElementCase{"charm 27 swaps", {27}, false, 0, 1},
             ElementCase{"the gimmick swaps back", {27}, true, 0, 0},
             ElementCase{"the gimmick alone", {}, true, 1, 0},
             ElementCase{"green is not swapped", {27}, true, 2, 2},
             ElementCase{"charm 129 turns every bullet green", {27, 129}, false, 0, 2},
         }) {
        StartCase();
        HoldCharms(c.charms);
        gun->Gimmick_Change_BulletElement = c.isGimmickSwap;
        gun->BulletElement = c.element;
        EXPECT_EQ(gun->GetBulletElement(), c.expected) << c.name;
    }
    // Only red and blue have an opposite; other values, even one beyond green, come back
    // unchanged.
    EXPECT_EQ(GunsStatus::ElementReverse(3), 3);
}

// A removal to 0 wins over the increases: charm 5 is tested with charm 4 also held, and passive 8
// with passive 4.
TEST_F(GunsStatusStatsTest, DebuffChance) {
    Expect([this] { return gun->GetElementDebuffPer(Type::Normal); },
           {
               {"template chance", [] {}, 10.0f},
               {"charm 4 and mod 21",
                [this] {
                    HoldCharms({4});
                    HoldMods({21});
                },
                15.0f},
               {"charm 5 takes it away",
                [] {
                    HoldCharms({5, 4});
                },
                0.0f},
               {"charm 100 without charm 96", [] { HoldCharms({100}); }, 1.0f},
               {"mod 31 cuts it by half", [this] { HoldMods({31}); }, 5.0f},
               {"chip: passive 8 takes it away",
                [this] {
                    MakeChip();
                    HoldPassives({8, 4});
                },
                0.0f},
               {"chip: next-element buff doubles",
                [this] {
                    MakeChip();
                    companion().Gimmick_NextElement = true;
                },
                20.0f},
           });
    StartCase();
    // The blast base of 30 differs from the normal base of 10, so 30 x 1.3 = 39 can only come from
    // the blast field; the normal one would give 13.
    gun->ElementDebuffPer_Bomb = 30.0f;
    HoldCharms({4});
    EXPECT_FLOAT_EQ(gun->GetElementDebuffPer(Type::Bomb), 39.0f) << "a blast reads its own base";
}

// The steps build on each other up to the StartCase in the middle, so moving a line changes what
// the later ones see.
TEST_F(GunsStatusStatsTest, DistancesBurstsChargeAndGimmickSwitch) {
    HoldMods({9});
    EXPECT_FLOAT_EQ(gun->GetElaseDistance(), 7.5f);
    gun->Gimmick_DamageDownDistance = 2.0f;
    EXPECT_FLOAT_EQ(gun->GetDamageDownDistance(), 3.0f);
    // Damage falloff takes the factor of 2 and the erase distance does not, although mod 9 raises
    // the latter.
    EXPECT_FLOAT_EQ(gun->GetElaseDistance(), 7.5f) << "the erase distance takes no gimmick factor";
    MakeChip();
    companion().Gimmick_NextRangeUp = true;
    // The chip's reach is 5 x 3 = 15. Mod 9 is a heroine gun bonus and does not count here,
    // otherwise the result would be 22.5.
    EXPECT_FLOAT_EQ(gun->GetElaseDistance(), 15.0f) << "the range buff triples a chip's reach";
    StartCase();

    gun->BurstShotCount = 3;
    gun->Gimmick_BurstShotCount = 2.0f;
    gun->GimmickEnabled = true;
    // The gimmick factor multiplies the burst: 3 x 2 = 6.
    EXPECT_EQ(gun->GetBurstShotCount(), 6);
    EXPECT_TRUE(gun->GetGimmickEnabled());
    HoldCharms({95, 82});
    // Charm 95 overrides the gun's own GimmickEnabled, which is still true.
    EXPECT_FALSE(gun->GetGimmickEnabled());
    EXPECT_EQ(gun->GetBurstShotCount(), 3);
    // The factor is written back to 1 in the field itself and not just skipped in the result, so
    // the earlier value of 2 is lost.
    EXPECT_EQ(gun->Gimmick_BurstShotCount, 1.0f);
    EXPECT_FLOAT_EQ(gun->GetChargeSpeed(), 1.5f);
    MakeChip();
    EXPECT_TRUE(gun->GetGimmickEnabled()) << "charm 95 switches only the heroine's gun gimmicks off";
}

// All values are set away from neutral beforehand, so a field that the reset misses would show.
// Neutral is 1 for a factor, 0 for a count, time or id, and false for a flag.
TEST_F(GunsStatusStatsTest, GimmickResetKeepsRecastCriticalDamageAndChargeTime) {
    gun->Gimmick_Change_BulletElement = true;
    gun->Gimmick_AttackPer = 3.0f;
    gun->Gimmick_PenetrateCount = 2;
    gun->Gimmick_isHoming = true;
    gun->Gimmick_HomingWaitTime = 0.5f;
    gun->Gimmick_BurstShotCount = 4.0f;
    gun->Gimmick_BoundCount = 1;
    gun->Gimmick_isCharge = true;
    gun->Gimmick_ShotRecast = 2.0f;
    gun->Gimmick_CriticalDamage = 2.0f;
    gun->Gimmick_ChargeTime = 2.0f;
    gun->BulletID = 1;

    gun->GimmickParam_Reset();

    EXPECT_FALSE(gun->Gimmick_Change_BulletElement);
    EXPECT_EQ(gun->Gimmick_AttackPer, 1.0f);
    EXPECT_EQ(gun->Gimmick_PenetrateCount, 0);
    EXPECT_FALSE(gun->Gimmick_isHoming);
    EXPECT_EQ(gun->Gimmick_HomingWaitTime, 0.0f);
    EXPECT_EQ(gun->Gimmick_BurstShotCount, 1.0f);
    EXPECT_EQ(gun->Gimmick_BoundCount, 0);
    EXPECT_FALSE(gun->Gimmick_isCharge);
    EXPECT_EQ(gun->BulletID, 0);
    // These three must survive the reset with the value set above; returning them to 1 with the
    // other factors would break this rule.
    EXPECT_EQ(gun->Gimmick_ShotRecast, 2.0f);
    EXPECT_EQ(gun->Gimmick_CriticalDamage, 2.0f);
    EXPECT_EQ(gun->Gimmick_ChargeTime, 2.0f);
}

// Mods are flags in a list indexed by mod id. An index below 0 or past the end must answer false
// and not read outside the list, and with the list emptied even index 0 is outside.
TEST_F(GunsStatusStatsTest, ModFlagsPastTheListReadAsAbsent) {
    HoldMods({49});
    EXPECT_TRUE(gun->HasMod(49));
    EXPECT_FALSE(gun->HasMod(50));
    EXPECT_FALSE(gun->HasMod(-1));
    gun->ActiveGunMods.clear();
    EXPECT_FALSE(gun->HasMod(0));
}

}  // namespace
}  // namespace game
