// The unlock record's start (pad, load, pad again, exclude), the default unlocks of a fresh record
// and the collection bonus. Tier bonuses are looked up with a checked read: a tier the table does
// not cover (the tier-5 guns) adds nothing.
#include "game/core/UnlockManager.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "game/core/GunModsStatus.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/RecordLists.h"
#include "game/core/RecordStorage.h"
#include "game/core/RuleTables.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/ZorizaItemStatus.h"

namespace game {

using namespace engine;

namespace {

constexpr int kExcludedRedGun = 3;
constexpr int kExcludedBlueGun = 26;
// Both ends are included, so chips 58 to 68 are eleven ids.
constexpr int kExcludedChipsFirst = 58;
constexpr int kExcludedChipsLast = 68;

bool IsExcludedCharm(int id) {
    return (id >= 100 && id <= 129) || (id >= 144 && id <= 161);
}

void UnlockAll(std::vector<int>& statuses, std::span<const int> ids) {
    for (int id : ids) {
        SetEntry(statuses, id, UnlockManager::kUnlocked);
    }
}

// Adds the tier bonus of every counted id to sum, in id order, in single precision.
template <class Tier, size_t N>
float TierBonusSum(const std::vector<int>& statuses, bool countSwitchedOff,
                   const std::array<float, N>& bonusByTier, Tier tierOf, float sum = 0.0f) {
    // The index in the list is the item id, which is why the lists may not be reordered or
    // compacted.
    for (size_t id = 0; id < statuses.size(); ++id) {
        int status = statuses[id];
        // Locked (0) and excluded (3) items never count; switched-off items (2) count only when
        // the caller asks for them.
        bool counted =
            status == UnlockManager::kUnlocked || (countSwitchedOff && status == UnlockManager::kSwitchedOff);
        if (counted) {
            sum += RuleTables::ValueOrZero(bonusByTier, tierOf(static_cast<int>(id)));
        }
    }
    return sum;
}

// Rounds down to a tenth before capping: 3.97 becomes 39.7, then 39, then 3.9. The result stays
// between 0 and cap.
float RoundedAndCapped(float sum, float cap) {
    return std::clamp(std::floor(sum * 10.0f) / 10.0f, 0.0f, cap);
}

}  // namespace

void UnlockManager::Awake() {
    RegisterInstance(*this);
}

// The first padding gives a fresh record its full lists and default unlocks. Loading can bring in
// lists saved with a smaller catalogue, so they are padded again. Exclusion comes last so that
// neither a stored status nor a default unlock can override it. The load result needs no check, as
// the later steps apply to a fresh record too.
void UnlockManager::Start() {
    UnlockListAdd();
    LoadRecord(kSaveKey, *this);
    UnlockListAdd();
    ExclusionItemSet();
}

bool UnlockManager::DataSave() {
    return SaveRecord(kSaveKey, *this, DataSaveRoot::SaveMode::InGameData);
}

void UnlockManager::UnlockListAdd() {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    PadList(UnlockStatus_SelkaCharm, catalogue.CharmCount());
    PadList(UnlockStatus_ZorizaChip, catalogue.ChipCount());
    PadList(UnlockStatus_RedGun, catalogue.RedGunCount());
    PadList(UnlockStatus_BlueGun, catalogue.BlueGunCount());
    PadList(FlavorLogStatus, kFlavorLogCount);
    PadList(ScenarioFragList, kScenarioFragCount);
    PadList(StoryFragList, kStoryFragCount);
    PadList(TutorialFragList, TutorialFragCount);
    PadList(SubEventFragList, SubEventFragCount);
    DefaultUnlockCheck();
}

// Red gun 0 is the marker: as long as it is locked the record counts as fresh. Any other status
// there returns early, so the defaults do not overwrite items the player has switched off.
void UnlockManager::DefaultUnlockCheck() {
    // An empty catalogue leaves no red gun 0 to test, so a fresh record is recognised only with one.
    if (UnlockStatus_RedGun.empty() || UnlockStatus_RedGun[0] != kLocked) {
        return;
    }
    Log::Info("---DefaultUnlock---");
    UnlockAll(UnlockStatus_SelkaCharm, RuleTables::DefaultUnlock_SelkaCharm);
    UnlockAll(UnlockStatus_ZorizaChip, RuleTables::DefaultUnlock_ZorizaChip);
    UnlockAll(UnlockStatus_RedGun, RuleTables::DefaultUnlock_RedGun);
    UnlockAll(UnlockStatus_BlueGun, RuleTables::DefaultUnlock_BlueGun);
}

// Overwrites whatever status the excluded items had. As kExcluded counts in neither mode of
// UnlockPowerSet, these items add nothing to the bonus.
void UnlockManager::ExclusionItemSet() {
    for (int id = 0; id < static_cast<int>(UnlockStatus_SelkaCharm.size()); ++id) {
        if (IsExcludedCharm(id)) {
            UnlockStatus_SelkaCharm[static_cast<size_t>(id)] = kExcluded;
        }
    }
    SetEntry(UnlockStatus_RedGun, kExcludedRedGun, kExcluded);
    SetEntry(UnlockStatus_BlueGun, kExcludedBlueGun, kExcluded);
    for (int id = kExcludedChipsFirst; id <= kExcludedChipsLast; ++id) {
        SetEntry(UnlockStatus_ZorizaChip, id, kExcluded);
    }
}

void UnlockManager::UnlockPowerSet(int SetGameModeID) {
    if (SetGameModeID != 0 && SetGameModeID != 1) {
        return;
    }
    // Mode 0 counts only items that are unlocked now; mode 1 also counts those switched off,
    // giving the total of the collection.
    bool countSwitchedOff = SetGameModeID == 1;
    float redGuns = TierBonusSum(UnlockStatus_RedGun, countSwitchedOff, RuleTables::UnlockBonus_GunAdd,
                                 GunModsStatus::RarityCheck_Red);
    // The red sum is the starting value of the blue one, so both gun lists share one rounding and
    // one cap. Red 0.25 and blue 0.25 give 0.5, while rounding each on its own would give 0.4.
    float guns = TierBonusSum(UnlockStatus_BlueGun, countSwitchedOff, RuleTables::UnlockBonus_GunAdd,
                              GunModsStatus::RarityCheck_Blue, redGuns);
    // The lambda's -1 lies outside the tier table, so the checked read yields 0 for these charms;
    // tier 0 would instead add the table's first entry.
    float charms =
        TierBonusSum(UnlockStatus_SelkaCharm, countSwitchedOff, RuleTables::UnlockBonus_CharmAdd, [](int id) {
            // Cursed charms, overclock cores and unstable charms add nothing.
            return SelkaItemStatus::IsCursedOverClockOrUnstable(id) ? -1 : SelkaItemStatus::RarityCheck(id);
        });
    // Chip 10 has tier 2, for example, so once unlocked it adds UnlockBonus_ChipAdd[2] to the sum.
    float chips = TierBonusSum(UnlockStatus_ZorizaChip, countSwitchedOff, RuleTables::UnlockBonus_ChipAdd,
                               ZorizaItemStatus::RarityCheck);
    std::array<float, 3> bonus = {RoundedAndCapped(guns, RuleTables::UnlockBonus_Rimit[0]),
                                  RoundedAndCapped(charms, RuleTables::UnlockBonus_Rimit[1]),
                                  RoundedAndCapped(chips, RuleTables::UnlockBonus_Rimit[2])};
    if (SetGameModeID == 0) {
        UnlockBonus_Gun = bonus[0];
        UnlockBonus_Charm = bonus[1];
        UnlockBonus_Chip = bonus[2];
    } else {
        // Fills the first three of the four entries in the order gun, charm, chip; the fourth
        // keeps its value.
        std::copy(bonus.begin(), bonus.end(), UnlockBonus_Total.begin());
    }
}

}  // namespace game
