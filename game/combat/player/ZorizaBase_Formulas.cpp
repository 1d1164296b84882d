// The companion's timings and its attack factor. Each level and skill term cuts a percentage off a
// base time; only the reload and the post-landing wait have a floor, so the pauses between chips may
// come out negative and the next chip then starts at once.
#include <algorithm>

#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/SkillTreeStatus.h"

namespace game {

namespace {

using gun_terms::ChipParam;
using gun_terms::When;

constexpr float kBaseReloadSeconds = 2.0f;
constexpr float kMinimumSeconds = 0.1f;
constexpr int kSpeedStatus = 2;
constexpr size_t kSpeedLevelPoint = 3;

// Companion skill tree nodes.
constexpr size_t kAttackNode = 1;
constexpr size_t kComboAttackNode = 2;
constexpr size_t kShotRecastNode = 6;
constexpr size_t kRechargeNode = 7;
constexpr size_t kTeleportNode = 8;

constexpr int kComboAttackPassive = 0;
constexpr int kFlatAttackPassive = 8;
constexpr int kRapidStylePassive = 9;
constexpr int kTurretStylePassive = 10;
constexpr int kSingleShooterPassive = 11;
constexpr int kFreeBuffPassive = 15;
constexpr int kShortReloadPassive = 17;
constexpr int kOverclockCharm = 115;
constexpr size_t kOverclockCharmEntry = 130;

// The percentage cut of companion speed levels.
float SpeedLevelCut() {
    // The result is a positive number of percentage points; the callers put the minus sign in
    // front themselves.
    return gun_terms::LevelPoint(kSpeedLevelPoint) * gun_terms::CompanionLevel(kSpeedStatus);
}

float SkillPercent(int perLevel, size_t node) {
    return static_cast<float>(perLevel * SkillTreeStatus::Required().ZorizaSkillTree[node]);
}

}  // namespace

float ZorizaBase::GetReloadTime() {
    // Cuts are summed before they are applied: 10, 5 and 15 points give a cut of -30 and a reload
    // of 2.0 * 0.7 = 1.4 seconds. Beyond 95 points the floor of 0.1 takes over.
    float cut = -SpeedLevelCut() - When(HasPassive(kShortReloadPassive), ChipParam(20)) -
                SkillPercent(SkillTreeStatus::NeSkill_RechargeReduce, kRechargeNode);
    // The base is the constant and not ReloadTime, since ReloadTime is overwritten here and
    // repeated calls would otherwise compound the cut. The stored value is also what
    // ReloadGage_Update divides by.
    ReloadTime = std::max(kMinimumSeconds, kBaseReloadSeconds * (1.0f + cut / 100.0f));
    return ReloadTime;
}

float ZorizaBase::GetGunChangeTime(float extra) const {
    // This bonus drops the whole pause, the caller's extra included.
    if (Gimmick_NextGunRecast) {
        return 0.0f;
    }
    float cut = -SpeedLevelCut() - SkillPercent(SkillTreeStatus::NeSkill_ShotRecastReduce, kShotRecastNode);
    // The extra is added before the cut and so shrinks with it: 0.5 + 0.3 seconds under a 20
    // percent cut give 0.64.
    return (GunChangeTime + extra) * (1.0f + cut / 100.0f);
}

float ZorizaBase::GetBuffTime(float) const {
    return HasPassive(kFreeBuffPassive) ? 0.0f : BuffTime - SpeedLevelCut();
}

float ZorizaBase::GetTeleportAfterShotRecastTime() const {
    float cut = -SpeedLevelCut() - SkillPercent(SkillTreeStatus::NeSkill_TeleportReduce, kTeleportNode);
    // The floor keeps a short wait after a landing however high the cuts climb.
    return std::max(kMinimumSeconds, TeleportAfterShotRecastTime * (1.0f + cut / 100.0f));
}

float ZorizaBase::GetShotComboAddPer() const {
    // Passive and skill node add up to one percentage per counted shot. With 5 percent and a
    // ShotComboCount of 4 the factor is 1.2; at a count of 0 it is exactly 1.
    float perShot = When(HasPassive(kComboAttackPassive), ChipParam(5)) +
                    SkillPercent(SkillTreeStatus::NeSkill_ComboAttackAdd, kComboAttackNode);
    return 1.0f + perShot * static_cast<float>(ShotComboCount) / 100.0f;
}

float ZorizaBase::GetBaseAttack() const {
    // Combo and charge multiply, while the bonuses below are summed first and applied once: a
    // combo of 1.2 with bonuses of 10 and 20 percent gives 1.2 * 1.3 = 1.56.
    float combo = GetShotComboAddPer() * (Gimmick_NextCharge ? ChipParam(0) : 1.0f);
    float percent =
        gun_terms::CharmCollectionBonus() + SkillPercent(SkillTreeStatus::NeSkill_AttackAdd, kAttackNode);
    percent += When(HasPassive(kFlatAttackPassive), ChipParam(12));
    // The two style amounts change over time in the frame code: RapidStyle_Update clears the
    // first, UseGunID_Add raises the second.
    percent += When(HasPassive(kRapidStylePassive), RapidStyle_AddAttack);
    percent += When(HasPassive(kTurretStylePassive), TurretStyle_AddAttack);
    percent += When(HasPassive(kSingleShooterPassive) && GetShotChipCount() == 1, ChipParam(18));
    percent += When(gun_terms::Charm(kOverclockCharm),
                    gun_terms::CharmParam(kOverclockCharmEntry) * gun_terms::OverclockCores());
    return combo * (1.0f + percent / 100.0f);
}

}  // namespace game
