// A player hit on the enemy core: the debuff and critical rolls, the percent bonus of the heroine's
// charms and gun mods (her guns only; the companion's chips get only the collection, overclock,
// collapse and area terms), the life loss and, at no life left, a boss gauge's break or the one-way
// destruction. Invincibility swallows a hit whole: no debuff, no alert, no number.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/combat/bosses/Boss_Humanoid_Common.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyBase_Debuffs.h"
#include "game/combat/enemies/EnemyBreakFlourish.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/battle/DamageUI.h"

namespace game {

using gun_terms::Charm;
using gun_terms::CharmParam;
using gun_terms::IsHeroineGun;
using gun_terms::When;

namespace {

constexpr size_t kGreenSlot = 2;
constexpr int kDebuffBonusCharm = 72;
constexpr int kCriticalBonusCharm = 73;
constexpr int kDebuffedCriticalCharm = 6;
constexpr int kHalvedCriticalMod = 32;
constexpr int kDebuffRollRange = 100;    // a debuff roll draws an integer in [0, 100)
constexpr float kPercentScale = 100.0f;  // a critical roll draws a percent in [0, 100]
// Floor of the summed percent terms: penalties of 95 percent would leave 0.05, and the hit still
// deals a tenth.
constexpr float kLeastMultiplier = 0.1f;
// Keeps a heroine whose gauge maximum is zero or negative from turning her hits into nothing or
// into healing.
constexpr float kLeastGaugeFactor = 0.01f;
constexpr float kCollapseFactor = 1.2f;
constexpr int kCollapseBonusCharm = 138;
constexpr size_t kBossRushChipBonus = 2;  // entry of UnlockBonus_Total
constexpr int kHarderArea = 3;
constexpr int kSofterArea = 4;
constexpr int kOverclockCharm = 120;
constexpr int kFullOverclockCharm = 121;
constexpr float kFullOverclockCores = 4.0f;
constexpr float kCharm60Reach = 3.0f;  // units from the shot point to the full bonus

// The red-or-blue bonuses that a green debuff on the enemy opens with charms 72 and 73.
struct GreenBonus {
    // Scales the bullet's own debuff chance, so 50 turns a chance of 20 into 30.
    float debuff = 0.0f;
    // Added to the critical chance as plain percent points, before the halving mod applies.
    float critical = 0.0f;
};

// OnDamage calls this before the debuff roll, so a green debuff that the same hit applies does not
// count here yet.
GreenBonus GreenBonusOf(const GunsStatus& status, const EnemyBase& enemy) {
    if (!IsHeroineGun(status) || !enemy.ElementDebuff[kGreenSlot]) {
        return {};
    }
    return {When(Charm(kDebuffBonusCharm), CharmParam(96)), When(Charm(kCriticalBonusCharm), CharmParam(97))};
}

// Always drawn, so that every hit takes the same share of the unseeded stream.
bool RollsCritical(const GunsStatus& status, const BulletBase& bulletbase, const EnemyBase& enemy,
                   float bonus) {
    // The roll comes before the chance is known, and OnDamage calls this even for a hit that is
    // already critical, so the draw does not depend on charms or mods.
    const float roll = engine::Random::Global().Range(0.0f, kPercentScale);
    float chance = bonus + bulletbase.CriticalPer;
    chance +=
        When(enemy.GetDebuffCheck() && IsHeroineGun(status) && Charm(kDebuffedCriticalCharm), CharmParam(10));
    // Halves the whole sum, bonuses included: 20 from the bullet and 10 from a charm end as 15.
    if (status.HasMod(kHalvedCriticalMod)) {
        chance *= 0.5f;
    }
    return roll < chance;
}

// The enum value is the index into both tables, so an added size needs an entry in each, in enum
// order.
float SizeModPercent(const GunsStatus& status, EnemyBase::EnemySize size) {
    constexpr std::array<int, 3> kModBySize = {18, 19, 20};
    constexpr std::array<size_t, 3> kEntryBySize = {23, 24, 25};
    const auto index = static_cast<size_t>(size);
    return When(status.HasMod(kModBySize[index]), gun_terms::ModParam(kEntryBySize[index]));
}

// The heroine's own terms, in the order they add up.
float HeroineGunPercent(const GunsStatus& status, const BulletBase& bulletbase, const EnemyBase& enemy,
                        bool critical) {
    // Percents are summed, not multiplied: +20 and -10 give +10. FinalDamage turns the sum into
    // one multiplier, which is why no single term is limited here.
    float percent = SizeModPercent(status, enemy.enemysize);
    percent += When(Charm(10) && !critical, CharmParam(13));
    // This charm trades on the critical: one entry is gained on a critical hit, another is lost on
    // a normal one.
    if (Charm(9)) {
        percent += critical ? CharmParam(137) : -CharmParam(138);
    }
    percent += When(Charm(13), CharmParam(17));
    percent += When(Charm(123), CharmParam(140));
    percent -= When(Charm(14), CharmParam(19));
    percent -= When(Charm(47), CharmParam(63));
    // The bonus runs in a straight line from entry 81 at the shot point to entry 82 at 3 units and
    // stays there beyond. At 1.5 units it lies halfway between the two.
    if (Charm(60)) {
        const float reach = engine::Distance(bulletbase.StartPos, enemy.AimCentre());
        percent += CharmParam(81) + std::min(reach / kCharm60Reach, 1.0f) * (CharmParam(82) - CharmParam(81));
    }
    percent += When(Charm(71) && enemy.ElementDebuff[kGreenSlot], CharmParam(95));
    percent -= When(Charm(93), CharmParam(115));
    // Charm 96 cancels the penalty of charm 111.
    percent -= When(Charm(111) && !Charm(96), CharmParam(127));
    percent += When(Charm(150), CharmParam(176));
    // Grows with the bullet's time in flight: half of entry 189's time gives half of entry 190,
    // and the clamp holds it at the full value afterwards. Entry 189 is a divisor and has to be
    // above zero.
    if (Charm(159)) {
        const float flight = std::clamp(bulletbase.ShotAfterTimeCount / CharmParam(189), 0.0f, 1.0f);
        percent += CharmParam(190) * flight;
    }
    percent -= When(Charm(161), CharmParam(195));
    return percent;
}

// The terms every gun and chip gets.
float SharedPercent() {
    const UnlockManager& unlocks = UnlockManager::Required();
    const bool bossRush = InGameDataManager::Required().gamemode == InGameDataManager::GameMode::BossRush;
    // A boss rush swaps the unlock bonus for its own total; the two are not added together.
    float percent = bossRush ? unlocks.UnlockBonus_Total[kBossRushChipBonus] : unlocks.UnlockBonus_Chip;
    // Passed as a lambda so that the product is not worked out before When is entered; the plain
    // arguments elsewhere are evaluated whether or not the charm is held.
    percent += When(Charm(kOverclockCharm), [] { return CharmParam(135) * gun_terms::OverclockCores(); });
    return percent;
}

// Elements 0 and 1 scale with the heroine's gauge maximum of that element, where 100 is neutral
// and 150 gives 1.5. Other elements, or no heroine in the scene, leave the damage as it is.
float GaugeFactor(int element) {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (heroine == nullptr || element < 0 || element > 1) {
        return 1.0f;
    }
    return std::max(heroine->ElementMax[static_cast<size_t>(element)] / 100.0f, kLeastGaugeFactor);
}

float CollapseFactor(const EnemyBase& enemy, float multiplier) {
    if (!enemy.ElementDebuff[EnemyBase::kCollapseSlot]) {
        return multiplier;
    }
    return (multiplier + When(Charm(kCollapseBonusCharm), CharmParam(156) / 100.0f)) * kCollapseFactor;
}

float AreaFactor() {
    const int area = gun_terms::CurrentAreaElement();
    if (area == kHarderArea) {
        return 1.0f + MainManager::AreaElement_AddDamagePer / 100.0f;
    }
    if (area == kSofterArea) {
        return 1.0f - MainManager::AreaElement_AddDamagePer / 100.0f;
    }
    return 1.0f;
}

void RollDebuff(EnemyBase& enemy, const BulletBase& bulletbase, float bonus) {
    const int roll = engine::Random::Global().Range(0, kDebuffRollRange);
    // The comparison is strict and the roll a whole number from 0 to 99: a bullet at 20 with a
    // bonus of 50 reaches 30 and wins on rolls 0 to 29. A chance of 0 cannot win, and 100 cannot
    // lose.
    if ((1.0f + bonus / 100.0f) * bulletbase.ElementDebuffPer > static_cast<float>(roll)) {
        enemy_debuffs::Set(enemy, bulletbase.BulletElement, enemy_debuffs::ElementSeconds());
    }
}

// Each hit that lands restarts the lost-sight countdown from its full length and records where the
// heroine is now. Without a heroine the last known position is kept.
void Alert(EnemyBase& enemy) {
    enemy.StatusIcon_Set(0);
    enemy.aimode = EnemyBase::AImode::Ditected;
    enemy.ModeChangeTimeCount = enemy.ModeChangeLostTime;
    if (PlayerBase::Instance) {
        enemy.LastDitectedPos = PlayerBase::Instance->transform().position();
    }
}

void ShowLifeBar(const EnemyBase& enemy) {
    if (enemy.LifeBar) {
        enemy.LifeBar->SetActive(true);
    }
}

void PopUp(int damage, engine::Vector2 at, bool critical) {
    if (DamageUI::Instance) {
        DamageUI::Instance->DamagePopUp(damage, at,
                                        critical ? DamageUI::PopType::Critical : DamageUI::PopType::Normal);
    }
}

}  // namespace

// Falls back to the enemy's own position when no RadObj is set. Charm 60 measures its distance to
// this point.
engine::Vector2 EnemyBase::AimCentre() const {
    return RadObj ? RadObj->transform().position() : transform().position();
}

// The order matters. The debuff roll precedes the critical and damage steps, so a debuff this hit
// applies already counts for them. The unnamed position argument is not used: the number pops up
// at the body.
void EnemyBase::OnDamage(GunsStatus& status, BulletBase& bulletbase, int Damage, engine::Vector2,
                         bool isCritical) {
    // Returns ahead of both rolls, so a swallowed hit draws nothing from the random stream.
    if (isInvinsibleBit || InvinsibleTime > 0.0f) {
        return;
    }
    ShowLifeBar(*this);
    const GreenBonus bonus = GreenBonusOf(status, *this);
    RollDebuff(*this, bulletbase, bonus.debuff);
    Alert(*this);
    // The roll stands on the left of the or; swapped, a hit that arrives critical would skip its
    // draw.
    const bool critical = RollsCritical(status, bulletbase, *this, bonus.critical) || isCritical;
    const int damage = FinalDamage(status, bulletbase, Damage, critical);
    PopUp(damage, BodyPosition(), critical);
    if (isBoss) {
        // Has to run before the life is reduced, because it counts just the life really taken: 80
        // damage on 50 life adds 50.
        InGameDataManager::Required().BossEnemyDamage += std::clamp(damage, 0, std::max(Life, 0));
    }
    Life -= damage;
    LifeBarReload();
    // Life is whole, so below 1 means none left. A remaining extra gauge is used up before the
    // enemy can be destroyed.
    if (Life < 1) {
        if (ExtraLifeCount < 1) {
            EnemyDestroy();
        } else {
            GaugeBreak();
        }
    }
    // Comes after a possible gauge break, so the HUD shows the refilled gauge and the lowered
    // stock instead of an empty bar.
    if (isBoss) {
        BossHudUpdate();
    }
}

// Works out the number without changing the enemy. With 100 damage, +50 percent and a collapse, it
// is 100 * 1.5 * 1.2 = 180. The critical is applied to the raw damage first, and rounding down
// happens once more at the very end, so a weak hit can come out as 0.
int EnemyBase::FinalDamage(const GunsStatus& status, const BulletBase& bulletbase, int Damage,
                           bool critical) const {
    float base =
        critical ? static_cast<float>(BulletCalc::CriticalDamageCalc(static_cast<float>(Damage), bulletbase))
                 : static_cast<float>(Damage);
    float percent = 0.0f;
    if (IsHeroineGun(status)) {
        percent = HeroineGunPercent(status, bulletbase, *this, critical);
        base *= GaugeFactor(bulletbase.BulletElement);
    }
    percent += SharedPercent();
    // The floor of a tenth is applied before the collapse, which can therefore still raise a
    // floored multiplier.
    const float multiplier = CollapseFactor(*this, std::max(1.0f + percent / 100.0f, kLeastMultiplier));
    float value = multiplier * base;
    if (Charm(kFullOverclockCharm) && gun_terms::OverclockCores() >= kFullOverclockCores) {
        value *= 1.0f + CharmParam(136) / 100.0f;
    }
    value *= AreaFactor();
    return static_cast<int>(std::floor(value));
}

// Damage beyond the broken gauge does not carry over: the next gauge starts full. A template whose
// ExtraLife stops short of the gauge a break reaches keeps the current gauge's maximum.
void EnemyBase::GaugeBreak() {
    ++InGameDataManager::Required().GageBreakCount;
    ++PhaseCount;
    --ExtraLifeCount;
    // The final boss's second form reads the list from the back, other enemies from the front. If
    // a break moves PhaseCount from 0 to 1 and ExtraLifeCount from 3 to 2, the former takes entry
    // 2 and the latter entry 1.
    const int gauge = bosstype == BossType::Rire_B ? ExtraLifeCount : PhaseCount;
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    if (gauge >= 0 && static_cast<size_t>(gauge) < ExtraLife.size()) {
        MaxLife = DifFixLife(ExtraLife[static_cast<size_t>(gauge)]);
    } else {
        engine::Log::Warning("EnemyBase: no ExtraLife entry " + std::to_string(gauge) + " of " +
                             std::to_string(ExtraLife.size()) + "; the gauge refills to " +
                             std::to_string(MaxLife));
    }
    Life = MaxLife;
    // Clears the collapse as well as the element debuffs, so the new gauge starts without the
    // extra damage they bring.
    ElementReset();
    // Makes OnDamage ignore further hits for a while, so one volley does not eat into the fresh
    // gauge.
    InvinsibleTime = InvinsibleSetTime;
    // Runs after the life and maximum are set, so a driver that reads them sees the new gauge.
    if (isHumanoidBoss && bosstype != BossType::Rire_B && BossHumanoidCommon) {
        BossHumanoidCommon->PhaseChange();
    }
    PlayBreakFlourish();
}

void EnemyBase::BossHudUpdate() {
    if (BattleUI::Instance) {
        BattleUI::Instance->StockSet(ExtraLifeCount);
        BattleUI::Instance->BossGageLifeSet(static_cast<float>(Life), static_cast<float>(MaxLife));
    }
}

// Takes a share of the current life, not of the maximum: 15 percent of 210 is 31.5, so 31. It
// skips invincibility, the damage terms and the alert, and makes no check for life running out, so
// callers need to pass less than 100.
void EnemyBase::OnTrueDamagePer(int SetDamagePer) {
    const int damage =
        static_cast<int>(std::floor(static_cast<float>(SetDamagePer) / 100.0f * static_cast<float>(Life)));
    Life -= damage;
    LifeBarReload();
    PopUp(damage, BodyPosition(), false);
}

}  // namespace game
