// A player hit on the enemy core: the critical roll, the percent bonus of the heroine's charms and gun
// mods (her guns only; the companion's chips get only the collection, overclock and area terms), the
// life loss and, at no life left, the one-way destruction with its heals. Debuff slots, the collapse,
// boss gauges, the boss's defeat and the drops join it with the rest of the enemy core.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/EffectManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/DamageUI.h"

namespace game {

namespace {

constexpr int kHalvedCriticalMod = 32;
constexpr float kPercentScale = 100.0f;  // a critical roll draws a percent in [0, 100]
constexpr float kLeastMultiplier = 0.1f;
constexpr float kLeastGaugeFactor = 0.01f;
constexpr int kBossRushChipBonus = 2;  // entry of UnlockBonus_Total
constexpr int kHarderArea = 3;
constexpr int kSofterArea = 4;
constexpr int kOverclockCharm = 120;
constexpr int kFullOverclockCharm = 121;
constexpr int kFullOverclockCores = 4;
constexpr float kCharm60Reach = 3.0f;  // units from the shot point to the full bonus
constexpr std::array<float, 3> kDestroyExplosionSizeBySize = {0.3f, 0.5f, 1.0f};
constexpr int kDestroyExplosionCount = 3;
constexpr int kDestroySound = 4;
constexpr float kDestroySoundVolume = 1.1f;
constexpr float kDestroyShakeCount = 5.0f;
constexpr float kDestroyShakeSize = 0.07f;
constexpr int kFirstKillHealCharm = 143;
constexpr float kFirstKillHeal = 5.0f;
constexpr int kMiddleKillHealCharm = 53;
constexpr int kKillHealCharm = 7;

float Mod(int entry) {
    return SelkaItemStatus::SelkaMods[entry];
}

bool Held(int charm) {
    return PlayerBase::HeldByHeroine(charm);
}

float When(bool condition, float value) {
    return condition ? value : 0.0f;
}

bool isHeroineGun(const GunsStatus& status) {
    return status.guntype == GunsStatus::GunType::Red || status.guntype == GunsStatus::GunType::Blue;
}

bool RollsCritical(const GunsStatus& status, const BulletBase& bulletbase) {
    const float roll = engine::Random::Global().Range(0.0f, kPercentScale);
    float chance = bulletbase.CriticalPer;
    if (status.HasMod(kHalvedCriticalMod)) {
        chance *= 0.5f;
    }
    return roll < chance;
}

float SizeModPercent(const GunsStatus& status, EnemyBase::EnemySize size) {
    constexpr std::array<int, 3> kModBySize = {18, 19, 20};
    constexpr std::array<int, 3> kEntryBySize = {23, 24, 25};
    const size_t index = static_cast<size_t>(size);
    return When(status.HasMod(kModBySize[index]), GunModsStatus::WeaponMods[kEntryBySize[index]]);
}

// The heroine's own terms, in the order they add up.
float HeroineGunPercent(const GunsStatus& status, const BulletBase& bulletbase, const EnemyBase& enemy,
                        bool critical) {
    float percent = SizeModPercent(status, enemy.enemysize);
    percent += When(Held(10) && !critical, Mod(13));
    if (Held(9)) {
        percent += critical ? Mod(137) : -Mod(138);
    }
    percent += When(Held(13), Mod(17));
    percent += When(Held(123), Mod(140));
    percent -= When(Held(14), Mod(19));
    percent -= When(Held(47), Mod(63));
    if (Held(60)) {
        const float reach = engine::Distance(bulletbase.StartPos, enemy.AimCentre());
        percent += Mod(81) + std::min(reach / kCharm60Reach, 1.0f) * (Mod(82) - Mod(81));
    }
    percent -= When(Held(93), Mod(115));
    percent -= When(Held(111) && !Held(96), Mod(127));
    percent += When(Held(150), Mod(176));
    if (Held(159)) {
        const float flight = std::clamp(bulletbase.ShotAfterTimeCount / Mod(189), 0.0f, 1.0f);
        percent += Mod(190) * flight;
    }
    percent -= When(Held(161), Mod(195));
    return percent;
}

// The terms every gun and chip gets.
float SharedPercent() {
    const UnlockManager& unlocks = UnlockManager::Required();
    const bool bossRush = InGameDataManager::Required().gamemode == InGameDataManager::GameMode::BossRush;
    float percent = bossRush ? unlocks.UnlockBonus_Total[kBossRushChipBonus] : unlocks.UnlockBonus_Chip;
    percent +=
        When(Held(kOverclockCharm), Mod(135) * static_cast<float>(SelkaItemStatus::GetOverClockCoreCount()));
    return percent;
}

float GaugeFactor(int element) {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (heroine == nullptr || element < 0 || element > 1) {
        return 1.0f;
    }
    return std::max(heroine->ElementMax[static_cast<size_t>(element)] / 100.0f, kLeastGaugeFactor);
}

float AreaFactor() {
    const std::vector<int>& areas = InGameDataManager::Required().AreaElement_List;
    const int area = areas.empty() ? -1 : areas.front();
    if (area == kHarderArea) {
        return 1.0f + MainManager::AreaElement_AddDamagePer / 100.0f;
    }
    if (area == kSofterArea) {
        return 1.0f - MainManager::AreaElement_AddDamagePer / 100.0f;
    }
    return 1.0f;
}

}  // namespace

engine::Vector2 EnemyBase::AimCentre() const {
    return RadObj ? RadObj->transform().position() : transform().position();
}

void EnemyBase::OnDamage(GunsStatus& status, BulletBase& bulletbase, int Damage, engine::Vector2,
                         bool isCritical) {
    if (isInvinsibleBit || InvinsibleTime > 0.0f) {
        return;
    }
    const bool critical = RollsCritical(status, bulletbase) || isCritical;
    const int damage = FinalDamage(status, bulletbase, Damage, critical);
    if (DamageUI::Instance) {
        DamageUI::Instance->DamagePopUp(damage, transform().position(),
                                        critical ? DamageUI::PopType::Critical : DamageUI::PopType::Normal);
    }
    if (enemysize == EnemySize::Boss) {
        InGameDataManager::Required().BossEnemyDamage += std::clamp(damage, 0, std::max(Life, 0));
    }
    Life -= damage;
    if (Life < 1) {
        EnemyDestroy();
    }
}

int EnemyBase::FinalDamage(const GunsStatus& status, const BulletBase& bulletbase, int Damage,
                           bool critical) const {
    float base =
        critical ? static_cast<float>(BulletCalc::CriticalDamageCalc(static_cast<float>(Damage), bulletbase))
                 : static_cast<float>(Damage);
    float percent = 0.0f;
    if (isHeroineGun(status)) {
        percent = HeroineGunPercent(status, bulletbase, *this, critical);
        base *= GaugeFactor(bulletbase.BulletElement);
    }
    percent += SharedPercent();
    float value = std::max(1.0f + percent / 100.0f, kLeastMultiplier) * base;
    if (Held(kFullOverclockCharm) && SelkaItemStatus::GetOverClockCoreCount() >= kFullOverclockCores) {
        value *= 1.0f + Mod(136) / 100.0f;
    }
    value *= AreaFactor();
    return static_cast<int>(std::floor(value));
}

// The first kill's heal comes once until the heroine's charm counters are reset.
void EnemyBase::DestroyHeals(PlayerBase& heroine) const {
    InGameDataManager& record = InGameDataManager::Required();
    if (heroine.HasCharm(kFirstKillHealCharm) && record.Charm143_Count == 0) {
        record.Charm143_Count = 1;
        heroine.LifeHealing(kFirstKillHeal, false, false);
    }
    if (enemysize == EnemySize::Middle && heroine.HasCharm(kMiddleKillHealCharm)) {
        heroine.LifeHealing_LifePer(Mod(70), false, false);
    }
    if (heroine.HasCharm(kKillHealCharm)) {
        heroine.LifeHealing(Mod(11), false, false);
    }
}

void EnemyBase::EnemyDestroy() {
    if (isDestroy) {
        return;
    }
    isDestroy = true;
    if (PlayerBase::Instance) {
        PlayerBase::Instance->EnemyDestroyAfterTime = 0.0f;
        DestroyHeals(*PlayerBase::Instance);
    }
    if (isTokenDrop && InGameDataManager::Instance) {
        ++InGameDataManager::Instance->DestroyEnemyCount;
    }
    if (MainScene_Camera::Instance) {
        MainScene_Camera::Instance->CameraShake(kDestroyShakeCount, kDestroyShakeSize);
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kDestroySound, kDestroySoundVolume,
                                         engine::Random::Global().Range(0.8f, 1.2f));
    }
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(
            transform().position(), kDestroyExplosionCount,
            kDestroyExplosionSizeBySize[static_cast<size_t>(enemysize)], 0, engine::Color::White());
    }
    engine::Destroy(&gameObject());
}

}  // namespace game
