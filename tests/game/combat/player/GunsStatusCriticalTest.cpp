// Critical chance and damage: the second base chance of charm 15, the third-hit charm on its count and
// its clearing, the mods on their lines, the chips' sure criticals and combo factor, the caps of the
// counted terms, the rows that count cursed charms, and the overclock-core terms that every type takes.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/combat/player/GunFormulaFixture.h"

namespace game {
namespace {

// Checks the two critical getters against small tables, with chances in percent points from a base
// of 5 and damage as a factor from a base of 1.5. The heroine's guns and the companion's chips
// have separate tables because different terms apply to them. The chance getter can also clear a
// counter, which has a test of its own.
class GunsStatusCriticalTest : public GunFormulaFixture {
protected:
    // Serves both getters, so the meaning of expected depends on the helper: percent points in
    // ExpectChances, a multiplier in ExpectDamages.
    struct Case {
        std::string name;
        std::function<void()> setUp;
        float expected;
    };

    // Calls the getter exactly once after a fresh StartCase, which matters because one evaluation
    // may change the counter that the next would read. The comparison allows for float rounding.
    void ExpectChances(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            StartCase();
            c.setUp();
            EXPECT_FLOAT_EQ(gun->GetCriticalPer(), c.expected) << c.name;
        }
    }
    // Same sequence as for the chances, with the damage getter.
    void ExpectDamages(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            StartCase();
            c.setUp();
            EXPECT_FLOAT_EQ(gun->GetCriticalDamage(), c.expected) << c.name;
        }
    }
};

// The getter does not clamp its result to 0..100: charm 54 takes 30 points from the base of 5 and
// gives -25. Code that uses the chance has to cope with values outside the range.
TEST_F(GunsStatusCriticalTest, HeroineGunChance) {
    ExpectChances({
        {"template chance", [] {}, 5.0f},
        {"charm 15 counts the base chance twice", [] { HoldCharms({15}); }, 10.0f},
        {"charm 15 takes the base, not the gimmick factor",
         [this] {
             // The gimmick doubles the base to 10 and the charm adds the plain 5, which makes 15.
             // If the charm added the multiplied base, the result would be 20.
             HoldCharms({15});
             gun->Gimmick_CriticalPer = 2.0f;
         },
         15.0f},
        {"mod 1", [this] { HoldMods({1}); }, 10.0f},
        {"mod 27 on its 1-unit line",
         [this] {
             HoldMods({27});
             // The distance is exactly on the limit, so this pins that 1.0 still counts as near.
             heroine().NearEnemyDistance = 1.0f;
         },
         15.0f},
        {"mods 27 and 28 both on the line",
         [this] {
             // The two mods add up, 10 points each on top of 5, and neither replaces the other.
             HoldMods({27, 28});
             heroine().NearEnemyDistance = 1.0f;
         },
         25.0f},
        {"mod 38 at 90 % life",
         [this] {
             HoldMods({38});
             // Life 90 of 100 still earns the 5 points and 89 does not, so the pair of rows fixes
             // the limit as inclusive.
             record().Life = 90;
         },
         10.0f},
        {"mod 38 just below",
         [this] {
             HoldMods({38});
             record().Life = 89;
         },
         5.0f},
        {"mod 45 only at full life",
         [this] {
             HoldMods({45});
             record().Life = 99;
         },
         5.0f},
        {"charm 54 may take the chance below 0", [] { HoldCharms({54}); }, -25.0f},
        {"charm 104 without charm 96", [] { HoldCharms({104}); }, -25.0f},
        {"charm 104 under charm 96",
         [] {
             // Charm 96 cancels the penalty of 30 points and adds nothing itself, so the base of 5
             // is left.
             HoldCharms({104, 96});
         },
         5.0f},
        {"charm 44 with a revive shield",
         [] {
             HoldCharms({44});
             heroine().ReviveShieldCount = 1;
         },
         15.0f},
        {"charm 65: blue gun, chain 3 toward blue",
         [this] {
             gun->guntype = GunsStatus::GunType::Blue;
             HoldCharms({65});
             // A positive chain count leans to blue. Three steps give 6 points, 2 a step, on top
             // of 5.
             heroine().ChainAttack_Count[0] = 3;
         },
         11.0f},
        {"charm 116, an overclock core itself", [] { HoldCharms({116}); }, 10.0f},
        {"charm 98 with two cursed charms",
         [] {
             // Charm 98 pays 10 points for each cursed charm held, here 101 and 102, and does not
             // count itself: held alone it leaves the base of 5.
             HoldCharms({98, 101, 102});
         },
         25.0f},
        {"charm 98 with no cursed charm", [] { HoldCharms({98}); }, 5.0f},
        {"mod 48 with three cursed charms",
         [this] {
             HoldMods({48});
             // Three cursed charms at 5 points each give 15 on top of the base.
             HoldCharms({101, 102, 103});
         },
         20.0f},
        {"charm 116 reaches the extra type too",
         [this] {
             gun->guntype = GunsStatus::GunType::Extra;
             // Charm 116 adds its 5 points to the extra type, but charm 15 does not: with its
             // second base the result would be 15.
             HoldCharms({116, 15});
         },
         10.0f},
    });
}

// The count must be exactly 3; 2 and 4 both pay nothing. The evaluation resets the counter whether
// or not it paid, so asking for the chance twice on one hit would lose the bonus the second time.
TEST_F(GunsStatusCriticalTest, ThirdHitCharmPaysOnlyOnItsCountAndClearsItEveryTime) {
    struct Count {
        int before;
        float expected;
    };
    // The 105 is the base of 5 plus 100 points, again with no cap at 100.
    for (Count c : {Count{2, 5.0f}, Count{3, 105.0f}, Count{4, 5.0f}}) {
        StartCase();
        HoldCharms({33});
        record().Charm33_Count = c.before;
        EXPECT_FLOAT_EQ(gun->GetCriticalPer(), c.expected) << "count " << c.before;
        EXPECT_EQ(record().Charm33_Count, 0) << "count " << c.before;
    }
    StartCase();
    record().Charm33_Count = 3;
    // The return value is dropped on purpose; the call is made only for its effect on the counter.
    gun->GetCriticalPer();
    EXPECT_EQ(record().Charm33_Count, 3) << "without the charm the counter is left alone";
}

// Chips start from the same base of 5 but take their bonuses from the critical level, at 3 points
// a level, and from the passives.
TEST_F(GunsStatusCriticalTest, ChipChance) {
    ExpectChances({
        {"level 0 chip", [this] { MakeChip(); }, 5.0f},
        {"critical level 2: +6",
         [this] {
             MakeChip();
             record().StatusLv[1] = 2;
         },
         11.0f},
        {"passive 12 while the first chip fires",
         [this] {
             MakeChip();
             HoldPassives({12});
             // Index 0 is the first chip. The later-chip row holds the same passive without
             // setting this and stays at 5.
             companion().UseGunID = 0;
         },
         100.0f},
        {"passive 12 on a later chip",
         [this] {
             MakeChip();
             HoldPassives({12});
         },
         5.0f},
        {"passive 6, combo 2: base x 1.4",
         [this] {
             MakeChip();
             HoldPassives({6});
             // Each combo step adds 20 % of the base, so two steps give 5 x 1.4 = 7.
             companion().ShotComboCount = 2;
         },
         7.0f},
        {"an element explosion is never critical",
         [this] {
             MakeChip();
             // The explosion ends at 0 even though the critical level would add 6 points; the next
             // row shows that it also wins over the sure critical of passive 12.
             gun->shottype = GunsStatus::ShotType::ElementExplosion;
             record().StatusLv[1] = 2;
         },
         0.0f},
        {"nor under passive 12 while the first chip fires",
         [this] {
             MakeChip();
             gun->shottype = GunsStatus::ShotType::ElementExplosion;
             HoldPassives({12});
             companion().UseGunID = 0;
         },
         0.0f},
        {"mods count only on the heroine's guns",
         [this] {
             MakeChip();
             // Both would raise a heroine gun's chance, so an unchanged 5 shows that a chip
             // ignores the mod as well as the charm.
             HoldMods({1});
             HoldCharms({15});
         },
         5.0f},
    });
}

// Bonuses are added to the factor and do not scale it: mod 2 turns 1.5 into 2.0, where a 50 %
// increase would give 2.25.
TEST_F(GunsStatusCriticalTest, CriticalDamage) {
    ExpectDamages({
        {"template factor", [] {}, 1.5f},
        {"mod 2 adds to the factor itself", [this] { HoldMods({2}); }, 2.0f},
        {"mod 16 capped at +1",
         [this] {
             HoldMods({16});
             // Forty shots is well past the point where the bonus stops growing, so the result
             // stays at 1.5 + 1.
             gun->ShotCount_MoveReset = 40;
         },
         2.5f},
        {"charm 30 at 25 hits",
         [] {
             HoldCharms({30});
             // Each hit is worth 0.02, so 25 hits add 0.5. The rows at 50 and 80 hits both end at
             // 2.5; without the cap 80 hits would give 3.1.
             record().Charm30_Count = 25;
         },
         2.0f},
        {"charm 30 reaches its cap of +1 at 50 hits",
         [] {
             HoldCharms({30});
             record().Charm30_Count = 50;
         },
         2.5f},
        {"charm 30 past its cap",
         [] {
             HoldCharms({30});
             record().Charm30_Count = 80;
         },
         2.5f},
        {"mod 42 on the first shot after a move",
         [this] {
             HoldMods({42});
             // Zero means that no shot has been fired since the move, which makes this the first
             // one.
             heroine().MoveAfterShotCount = 0;
         },
         2.2f},
        {"gimmick factor multiplies the sum",
         [this] {
             HoldMods({2});
             // The factor applies after the additions: (1.5 + 0.5) x 2 = 4. Applied to the
             // template alone it would give 3.5.
             gun->Gimmick_CriticalDamage = 2.0f;
         },
         4.0f},
        {"chip: critical level 3 and passive 5 with combo 2",
         [this] {
             MakeChip();
             record().StatusLv[1] = 3;
             HoldPassives({5});
             companion().ShotComboCount = 2;
         },
         2.2f},
        {"charm 119 reaches the chips",
         [this] {
             MakeChip();
             // An exception to the split between chips and heroine guns: this charm raises a
             // chip's factor too, by 0.15.
             HoldCharms({119});
         },
         1.65f},
    });
}

}  // namespace
}  // namespace game
