// Changes of the heroine's life, shields and revive shields. Life and shields live in the run record,
// so a save or a continue keeps them; every change is clamped to the maximum of the moment (read after
// the new value is formed, as reading it clamps the record) and shown on the battle HUD when it exists.
#include <algorithm>
#include <cmath>

#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/ui/battle/BattleUI.h"

namespace game {

namespace {

constexpr int kHealStandCharm = 45;
constexpr int kHealStandBonusEntry = 59;
constexpr int kShieldHealCharm = 84;
constexpr int kShieldHealEntry = 107;
constexpr int kNoShieldsCharm = 103;
constexpr int kCurseGuardCharm = 96;
constexpr int kLifeIcon = 6;

void RefreshLifeDisplay() {
    if (BattleUI::Instance) {
        BattleUI::Instance->LifeReload();
    }
}

}  // namespace

void PlayerBase::RefreshShieldDisplay() const {
    if (BattleUI::Instance) {
        BattleUI::Instance->ShieldReload();
    }
}

void PlayerBase::AddReviveShield() {
    ReviveShieldCount = std::clamp(ReviveShieldCount + 1, 0, GetMaxReviveShield());
    RefreshShieldDisplay();
}

void PlayerBase::ShieldAdd(int SetCount, bool isItem, bool /*isShop*/) {
    InGameDataManager& record = InGameDataManager::Required();
    int shields = record.ShieldCount + SetCount;
    record.ShieldCount = std::clamp(shields, 0, GetMaxShield());
    if (isItem && HasCharm(kShieldHealCharm)) {
        LifeHealing_LifePer(SelkaItemStatus::SelkaMods[kShieldHealEntry], false, false);
    }
    if (HasCharm(kNoShieldsCharm) && !HasCharm(kCurseGuardCharm)) {
        record.ShieldCount = 0;
    }
    RefreshShieldDisplay();
}

void PlayerBase::LifeHealing(float SetPoint, bool /*isItem*/, bool isHealStand) {
    float factor = isHealStand && HasCharm(kHealStandCharm)
                       ? 1.0f + SelkaItemStatus::SelkaMods[kHealStandBonusEntry] / 100.0f
                       : 1.0f;
    int healed = static_cast<int>(std::floor(factor * SetPoint));
    InGameDataManager& record = InGameDataManager::Required();
    int life = record.Life + healed;
    record.Life = std::clamp(life, 0, GetMaxLife());
    RefreshLifeDisplay();
    if (BattleUI::Instance) {
        BattleUI::Instance->IconEffect(kLifeIcon);
    }
}

void PlayerBase::LifeHealing_LifePer(float SetPer, bool /*isItem*/, bool isHealStand) {
    LifeHealing(SetPer / 100.0f * static_cast<float>(GetMaxLife()), false, isHealStand);
}

void PlayerBase::FullRecovery() {
    InGameDataManager& record = InGameDataManager::Required();
    record.Life = GetMaxLife();
    record.ShieldCount = GetMaxShield();
    ReviveShieldCount = GetMaxReviveShield();
    RefreshLifeDisplay();
    RefreshShieldDisplay();
}

void PlayerBase::TrueDamage(float SetPoint) {
    InGameDataManager& record = InGameDataManager::Required();
    int life = record.Life - static_cast<int>(std::floor(SetPoint));
    record.Life = std::clamp(life, 1, GetMaxLife());
    RefreshLifeDisplay();
}

void PlayerBase::DamageHit(float, DamageType, int) {}

void PlayerBase::GetAddMaxLife() {}

void PlayerBase::MaxLifeDown(int) {}

void PlayerBase::AddMaxShield(int) {}

float PlayerBase::GetInvinsibleTime() { return InvinsibleTime; }

float PlayerBase::GetLifePer() { return 0.0f; }

}  // namespace game
