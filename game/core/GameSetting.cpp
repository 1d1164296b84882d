// The progress record's start: load, pad the achievements, bring stored ids back into range, draw
// the hidden seeds once and pad the preset slots.
#include "game/core/GameSetting.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/RecordLists.h"
#include "game/core/RecordStorage.h"
#include "game/core/RuleTables.h"
#include "game/core/UnlockManager.h"

namespace game {

using namespace engine;

namespace {

// Seed k has k + 3 digits; the upper bound itself never occurs.
constexpr std::array<std::pair<int, int>, GameSetting::kEventSeedCount> kEventSeedRanges = {{
    {100, 999},
    {1000, 9999},
    {10000, 99999},
    {100000, 999999},
    {1000000, 9999999},
    {10000000, 99999999},
}};
// Each of these flags that is set adds one level to the base of 1, so all seven together give 8.
constexpr std::array<int, 7> kCausalityStoryFlags = {4, 7, 10, 14, 15, 18, 21};
// Five flags on top of the base of 3 reach 8, the cap in GetTimeTubeMax.
constexpr std::array<int, 5> kTimeTubeStoryFlags = {5, 8, 12, 16, 19};
constexpr int kBossRushGunSlots = 3;

// Only a stored value of exactly 1 counts as set.
int CountSetFlags(const std::vector<int>& flags, std::span<const int> ids) {
    return static_cast<int>(
        std::count_if(ids.begin(), ids.end(), [&flags](int id) { return EntryOr(flags, id) == 1; }));
}

int CheckedDifficulty(std::string_view field, int level) {
    return CheckedStoredValue(GameSetting::kSaveKey, field, level, 1, RuleTables::kCausalityMax, 1);
}

// Padding comes first so that all three slots exist. The loop then runs over the real size, so a
// longer stored list is checked to its end too.
void CheckSlots(std::string_view field, std::vector<int>& guns, int gunCount) {
    PadList(guns, kBossRushGunSlots);
    for (size_t slot = 0; slot < guns.size(); ++slot) {
        guns[slot] =
            CheckedStoredId(GameSetting::kSaveKey, std::string(field) + "[" + std::to_string(slot) + "]",
                            guns[slot], gunCount, 0);
    }
}

}  // namespace

void GameSetting::Awake() {
    RegisterInstance(*this);
}

// The order matters: values are corrected before EventSeedListSet may save them, and the preset
// slots are padded before the index into them is checked.
void GameSetting::Start() {
    if (!DontLoadTest) {
        LoadRecord(kSaveKey, *this);
    }
    PadList(AchieveStatus, ItemResourceStorage::Required().AchieveCount());
    CausalityLv = std::clamp(CausalityLv, 1, RuleTables::kCausalityMax);
    CheckStoredIds();
    EventSeedListSet();
    BR_PreSetCountSetting();
    // On a new record BR_PreSet is empty until it is padded; checked earlier, the index would have
    // no valid value at all.
    BR_PreSetUseID =
        CheckedStoredId(kSaveKey, "BR_PreSetUseID", BR_PreSetUseID, static_cast<int>(BR_PreSet.size()), 0);
}

void GameSetting::CheckStoredIds() {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    PlayerType = CheckedStoredId(kSaveKey, "PlayerType", PlayerType, RuleTables::kPlayerTypeCount, 0);
    CausalityFixedLv = CheckedDifficulty("CausalityFixedLv", CausalityFixedLv);
    AvatarID = CheckedStoredId(kSaveKey, "AvatarID", AvatarID, catalogue.AchieveCount(), 0);
    CheckSlots("BR_GunID_Red", BR_GunID_Red, catalogue.RedGunCount());
    CheckSlots("BR_GunID_Blue", BR_GunID_Blue, catalogue.BlueGunCount());
    DropUnknownStoredIds(kSaveKey, "BR_Charm", BR_Charm, catalogue.CharmCount());
    DropUnknownStoredIds(kSaveKey, "BR_Chip", BR_Chip, catalogue.ChipCount());
}

bool GameSetting::DataSave() {
    return SaveRecord(kSaveKey, *this, DataSaveRoot::SaveMode::InGameData);
}

// A list with anything in it is kept as it is, so the seeds stay the same from one start to the
// next.
void GameSetting::EventSeedListSet() {
    if (!EventSeedList.empty()) {
        return;
    }
    for (auto [lower, upper] : kEventSeedRanges) {
        EventSeedList.push_back(Random::Global().Range(lower, upper));
    }
    // Saved at once, because seeds held only in memory would be drawn anew at the next start.
    DataSave();
}

void GameSetting::BR_PreSetCountSetting() {
    PadList(BR_PreSet, BR_PreSet_MaxCount);
}

// With flags 4, 7 and 10 set the count is 3 and the result 4.
int GameSetting::GetCausalityMax() const {
    int count = CountSetFlags(UnlockManager::Required().StoryFragList, kCausalityStoryFlags);
    return std::min(1 + count, RuleTables::kCausalityMax);
}

// With flags 5 and 8 set this gives 5. InGameDataManager::SetAreaID also picks the run's area list
// by this number.
int GameSetting::GetTimeTubeMax() const {
    int count = CountSetFlags(UnlockManager::Required().StoryFragList, kTimeTubeStoryFlags);
    return std::min(3 + count, 8);
}

}  // namespace game
