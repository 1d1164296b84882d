// The companion's timings and its attack factor, worked by hand: each level and skill term cuts a
// percentage off a base time, the reload and the post-landing wait stop at 0.1 s, the pauses between
// chips do not stop at all.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/combat/player/GunFormulaFixture.h"

namespace game {
namespace {

constexpr float kTolerance = 1e-5f;

class ZorizaBaseFormulasTest : public GunFormulaFixture {
protected:
    struct Case {
        std::string what;
        // Run after everything has been reset and just before the formula, so it needs to set no
        // more than what its case is about.
        std::function<void()> arrange;
        float expected;
    };

    // Each case starts from the neutral surroundings.
    void Check(const std::vector<Case>& cases, const std::function<float()>& formula) {
        for (const Case& check : cases) {
            SCOPED_TRACE(check.what);
            StartCase();
            // The combo and the one-time buffs enter several of the formulas, so a value left by
            // the previous case would shift the next result.
            companion().ShotComboCount = 0;
            companion().GimmickParam_Reset();
            check.arrange();
            // No frame is stepped between arranging and reading, so the timers and the rotation
            // cannot change what was arranged.
            EXPECT_NEAR(formula(), check.expected, kTolerance);
        }
    }

    // Each level takes 5 % off the reload, the pause between chips and the wait after a landing,
    // so level 4 is a 20 % cut.
    static void SpeedLevel(int level) { record().StatusLv[2] = level; }
    // Returned by reference so that a case can write a level. By the results below, slot 7 cuts
    // the reload by 5 % a level, while slots 6 and 8 cut the chip pause and the landing wait by 10
    // % a level.
    static std::array<int, 9>& CompanionSkills() { return SkillTreeStatus::Instance->ZorizaSkillTree; }
};

TEST_F(ZorizaBaseFormulasTest, TheReloadLastsTwoSecondsLessItsCutsAndNeverUnderATenth) {
    const std::vector<Case> cases = {
        {"nothing cut", [] {}, 2.0f},
        {"speed level 4 cuts 20 %", [] { SpeedLevel(4); }, 1.6f},
        {"the short-reload passive cuts 50 %", [] { HoldPassives({17}); }, 1.0f},
        {"recharge skill 3 cuts 15 %", [] { CompanionSkills()[7] = 3; }, 1.7f},
        {"all three",
         [] {
             // The cuts are added before they are applied: 10 + 50 + 10 = 70 %, and 2 s less 70 %
             // is 0.6 s. Applied one after another they would leave 0.81 s.
             SpeedLevel(2);
             HoldPassives({17});
             CompanionSkills()[7] = 2;
         },
         0.6f},
        {"a 95 % cut lands on the floor", [] { SpeedLevel(19); }, 0.1f},
        {"a full cut stops at the floor",
         [] {
             // 50 % from the levels and 50 % from the passive would leave 0 s, so the floor of 0.1
             // s takes over.
             SpeedLevel(10);
             HoldPassives({17});
         },
         0.1f},
        {"speed level raised by the combo passive",
         [] {
             // The passive adds the combo count to the speed level: 1 + 3 = 4, the same 20 % cut
             // as a plain level 4.
             SpeedLevel(1);
             HoldPassives({21});
             companion().ShotComboCount = 3;
         },
         1.6f},
    };
    Check(cases, [this] { return companion().GetReloadTime(); });
}

// The getter also writes its result into ReloadTime, so calling it is not free of side effects.
// The field is put back to 2 first to make that write visible.
TEST_F(ZorizaBaseFormulasTest, TheReloadFigureIsKeptAsTheLengthOfTheReload) {
    SpeedLevel(4);
    companion().ReloadTime = 2.0f;

    float reload = companion().GetReloadTime();

    EXPECT_NEAR(reload, 1.6f, kTolerance);
    EXPECT_NEAR(companion().ReloadTime, 1.6f, kTolerance);
}

TEST_F(ZorizaBaseFormulasTest, ThePauseBeforeTheNextChipMayComeOutNegative) {
    // The pause is (0.5 + 0.3) s less the cuts, with no floor: level 30 cuts 150 %, and 0.8 * -0.5
    // = -0.4.
    const std::vector<Case> cases = {
        {"base plus the chip's recast", [] {}, 0.8f},
        {"speed level 4", [] { SpeedLevel(4); }, 0.64f},
        {"shot-recast skill 2", [] { CompanionSkills()[6] = 2; }, 0.64f},
        {"speed level 30 turns it negative", [] { SpeedLevel(30); }, -0.4f},
        {"the next-recast buff removes it",
         [] {
             // The level alone would give 0.64 s; the buff overrides the formula and returns
             // exactly zero.
             SpeedLevel(4);
             companion().Gimmick_NextGunRecast = true;
         },
         0.0f},
    };
    Check(cases, [this] { return companion().GetGunChangeTime(0.3f); });
}

// Here a level takes off whole seconds, not a percentage: 0.5 - 5 = -4.5.
TEST_F(ZorizaBaseFormulasTest, ThePauseAfterABuffChipLosesFiveSecondsPerSpeedLevel) {
    const std::vector<Case> cases = {
        {"base", [] {}, 0.5f},
        {"speed level 1", [] { SpeedLevel(1); }, -4.5f},
        {"the free-buff passive",
         [] {
             // Level 1 alone would give -4.5, so the 0 expected here shows that the passive
             // replaces the result and does not merely shorten it.
             SpeedLevel(1);
             HoldPassives({15});
         },
         0.0f},
    };
    // The 0.7 passed in does not show in the results: the base case gives 0.5, not 1.2.
    Check(cases, [this] { return companion().GetBuffTime(0.7f); });
}

// The speed level takes 5 % and the teleport skill 10 % for each level. Level 18 reaches 0.1 s by
// the cut itself, while level 20 would give 0 s and is held at the floor.
TEST_F(ZorizaBaseFormulasTest, TheWaitAfterALandingIsCutDownToATenth) {
    const std::vector<Case> cases = {
        {"base", [] {}, 1.0f},
        {"speed level 4", [] { SpeedLevel(4); }, 0.8f},
        {"teleport skill 3", [] { CompanionSkills()[8] = 3; }, 0.7f},
        {"a 90 % cut lands on the floor", [] { SpeedLevel(18); }, 0.1f},
        {"a larger cut stops at the floor", [] { SpeedLevel(20); }, 0.1f},
    };
    Check(cases, [this] { return companion().GetTeleportAfterShotRecastTime(); });
}

TEST_F(ZorizaBaseFormulasTest, TheAttackFactorGrowsWithTheComboTheBuffsAndTheStyles) {
    const std::vector<Case> cases = {
        {"neutral", [] {}, 1.0f},
        {"a combo alone adds nothing", [] { companion().ShotComboCount = 3; }, 1.0f},
        {"combo passive, combo 3",
         [] {
             // The passive is worth 0.2 for each step of the combo: 1 + 3 * 0.2 = 1.6. Without it
             // or the skill the combo has no effect.
             HoldPassives({0});
             companion().ShotComboCount = 3;
         },
         1.6f},
        {"combo skill 2, combo 4",
         [] {
             // Skill level and combo multiply, 0.05 * 2 * 4 = 0.4.
             CompanionSkills()[2] = 2;
             companion().ShotComboCount = 4;
         },
         1.4f},
        {"the charge buff", [] { companion().Gimmick_NextCharge = true; }, 1.5f},
        {"charge buff on combo passive, combo 2",
         [] {
             // The charge multiplies the combo term and is not added to it: (1 + 2 * 0.2) * 1.5 =
             // 2.1, where adding would give 1.9.
             HoldPassives({0});
             companion().ShotComboCount = 2;
             companion().Gimmick_NextCharge = true;
         },
         2.1f},
        {"charm collection bonus 12", [] { UnlockManager::Instance->UnlockBonus_Charm = 12.0f; }, 1.12f},
        {"attack skill 2", [] { CompanionSkills()[1] = 2; }, 1.1f},
        {"flat attack passive", [] { HoldPassives({8}); }, 1.3f},
        {"rapid style",
         [] {
             // The style's bonus is held in per cent, so 25 gives 1.25. It counts only while the
             // passive is held, as the case after this one shows.
             HoldPassives({9});
             companion().RapidStyle_AddAttack = 25.0f;
         },
         1.25f},
        {"rapid bonus without its passive", [] { companion().RapidStyle_AddAttack = 25.0f; }, 1.0f},
        {"turret style",
         [] {
             HoldPassives({10});
             companion().TurretStyle_AddAttack = 60.0f;
         },
         1.6f},
        {"overclock charm with three cores",
         [] {
             HoldCharms({115, 116, 117});
         },
         1.3f},
        {"flat passive on a charged combo",
         [] {
             // Three separate factors: 1.2 for the combo, 1.5 for the charge and 1.3 for the flat
             // passive, about 2.34 in all.
             HoldPassives({0, 8});
             companion().ShotComboCount = 1;
             companion().Gimmick_NextCharge = true;
         },
         1.2f * 1.5f * 1.3f},
    };
    Check(cases, [this] { return companion().GetBaseAttack(); });
}

}  // namespace
}  // namespace game
