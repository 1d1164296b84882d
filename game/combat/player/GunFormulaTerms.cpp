/*
 * Gathers the values that formulas need from the heroine, the companion, the run record and the
 * unlock totals, so that the formulas need not know where each one lives. Nothing is cached: a
 * call reads the current state, and two calls around a shot can differ. Terms that depend on the
 * companion or the heroine's instance fall back to false or 0 without them, while those taken from
 * the run record or the unlocks go through Required().
 */
#include "game/combat/player/GunFormulaTerms.h"

#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/RecordLists.h"
#include "game/core/UnlockManager.h"

namespace game::gun_terms {

namespace {

constexpr size_t kBossRushGunBonus = 0;
constexpr size_t kBossRushCharmBonus = 1;

bool isBossRush() {
    return InGameDataManager::Required().gamemode == InGameDataManager::GameMode::BossRush;
}

}  // namespace

bool IsHeroineGun(const GunsStatus& gun) {
    return gun.guntype == GunsStatus::GunType::Red || gun.guntype == GunsStatus::GunType::Blue;
}

bool Passive(int id) {
    return ZorizaBase::Instance && ZorizaBase::Instance->HasPassive(id);
}

float ComboCount() {
    return ZorizaBase::Instance ? static_cast<float>(ZorizaBase::Instance->ShotComboCount) : 0.0f;
}

float CompanionLevel(int status) {
    return static_cast<float>(InGameDataManager::Required().GetZorizaStatusLv(status));
}

float CursedCharms() {
    return static_cast<float>(SelkaItemStatus::GetCursedCharmCount());
}

float OverclockCores() {
    return static_cast<float>(SelkaItemStatus::GetOverClockCoreCount());
}

float CharmsHeld() {
    return static_cast<float>(InGameDataManager::Required().ItemMods.size());
}

float GunCollectionBonus() {
    const UnlockManager& unlocks = UnlockManager::Required();
    return isBossRush() ? unlocks.UnlockBonus_Total[kBossRushGunBonus] : unlocks.UnlockBonus_Gun;
}

float CharmCollectionBonus() {
    const UnlockManager& unlocks = UnlockManager::Required();
    return isBossRush() ? unlocks.UnlockBonus_Total[kBossRushCharmBonus] : unlocks.UnlockBonus_Charm;
}

int CurrentAreaElement() {
    return EntryOr(InGameDataManager::Required().AreaElement_List, 0, -1);
}

// The sign picks the gun that profits: a counter of 3 gives 3 to a blue gun and 0 to a red one,
// and -3 the reverse.
float ChainTowardOwnColour(const GunsStatus& gun, const PlayerBase& heroine) {
    int chain = heroine.ChainAttack_Count[0];
    if (gun.guntype == GunsStatus::GunType::Blue && chain > 0) {
        return static_cast<float>(chain);
    }
    if (gun.guntype == GunsStatus::GunType::Red && chain < 0) {
        return static_cast<float>(-chain);
    }
    return 0.0f;
}

bool isTeleportAfterAttack() {
    return ZorizaBase::Instance && ZorizaBase::Instance->isTeleportAfterAttack;
}

float GaugeMax(int side) {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    // A negative side turns into a huge index here, so the one size test below rejects it as well
    // and the result is 0.
    size_t index = static_cast<size_t>(side);
    return heroine && index < heroine->ElementMax.size() ? heroine->ElementMax[index] : 0.0f;
}

// The gauge is signed, with red's end at minus its maximum. With both maxima at 100 and the gauge
// at -30, red has 70 left and blue 130.
float GaugeRoom(const GunsStatus& gun) {
    float gauge = InGameDataManager::Required().ElementValue;
    switch (gun.guntype) {
        case GunsStatus::GunType::Red:
            return GaugeMax(0) + gauge;
        case GunsStatus::GunType::Blue:
            return GaugeMax(1) - gauge;
        default:
            return 0.0f;
    }
}

}  // namespace game::gun_terms
