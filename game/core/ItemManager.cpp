// The seeded rolls. A seed is counter + BaseSeed x CausalityLv computed in uint32_t and read back as
// the engine's int32 seed by bit pattern, so overflowing products and sums wrap the same everywhere.
#include "game/core/ItemManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/RandomRegistry.h"
#include "engine/core/Template.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/RecordJson.h"
#include "game/core/RecordLists.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "game/core/ZorizaItemStatus.h"

namespace game {

using namespace engine;

namespace {

// Rarity rolls: r above this reaches the upper tiers; l above kLegendaryLine gives tier 3.
constexpr int kUpperTierLine = 110;
constexpr int kLegendaryLine = 100;
constexpr int kRareLine = 70;
constexpr int kGunPity = 10;
constexpr int kItemPity = 3;
constexpr int kGunLegendaryPity = 25;
constexpr int kItemLegendaryPity = 20;
// Mod rolls: a slot past the first takes a mod when its draw reaches kModLine.
constexpr int kModLine = 100;
constexpr int kModChanceDrop = 20;
constexpr int kBombModMinAttack = 10;
constexpr std::array<int, 2> kBombMods = {12, 13};

bool IsGun(int type) {
    return type == ItemManager::kRedGun || type == ItemManager::kBlueGun;
}

// With a BaseSeed of -1 and a CausalityLv of 2 the base is 4294967294, so counter 5 adds up to
// 4294967299 and wraps to seed 3.
int32_t WrappedSeed(int counter) {
    return static_cast<int32_t>(static_cast<uint32_t>(counter) + ItemManager::StreamBase());
}

// Goes through unsigned because signed overflow is undefined in C++; a counter at 2147483647 steps
// to -2147483648.
void Advance(int& counter) {
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
}

// Drops the first match only and ignores an absent id. The order of the rest is kept, which
// matters because the seeded draws pick by position.
void RemoveOnce(std::vector<int>& list, int id) {
    auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end()) {
        list.erase(found);
    }
}

int TypeSize(int type) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    switch (type) {
        case ItemManager::kCharm:
            return catalogue.CharmCount();
        case ItemManager::kChip:
            return catalogue.ChipCount();
        case ItemManager::kRedGun:
            return catalogue.RedGunCount();
        case ItemManager::kBlueGun:
            return catalogue.BlueGunCount();
        default:
            return 0;
    }
}

const std::vector<int>* UnlockStatusOf(int type) {
    const UnlockManager& unlocks = UnlockManager::Required();
    switch (type) {
        case ItemManager::kCharm:
            return &unlocks.UnlockStatus_SelkaCharm;
        case ItemManager::kChip:
            return &unlocks.UnlockStatus_ZorizaChip;
        case ItemManager::kRedGun:
            return &unlocks.UnlockStatus_RedGun;
        case ItemManager::kBlueGun:
            return &unlocks.UnlockStatus_BlueGun;
        default:
            return nullptr;
    }
}

// GetItemRarity's type for each roll type (charm, chip, red gun, blue gun).
constexpr std::array<int, ItemManager::kItemTypeCount> kRarityTypeOfRollType = {2, 3, 0, 1};

// Needs a roll type from 0 to 3, which GetItemID checks first. The two orders differ: kRedGun is 2
// here but 0 for GetItemRarity, where 2 means a charm.
int RollRarity(int type, int id) {
    return ItemManager::GetItemRarity(kRarityTypeOfRollType[static_cast<size_t>(type)], id);
}

}  // namespace

// Only 0 and 1 are cast, so no value outside the enum gets in; on failure the caller's type stays
// as it was.
bool ReadJsonValue(const nlohmann::json& stored, ItemManager::RandomType& type) {
    int value = 0;
    if (!ReadJsonValue(stored, value) || value < 0 || value > 1) {
        return false;
    }
    type = static_cast<ItemManager::RandomType>(value);
    return true;
}

uint32_t ItemManager::StreamBase() {
    uint32_t seed = static_cast<uint32_t>(InGameDataManager::Required().BaseSeed);
    uint32_t causality = static_cast<uint32_t>(GameSetting::Required().CausalityLv);
    return seed * causality;
}

void ItemManager::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    registryIds = {
        RandomRegistry::Add("ItemManager.MapRandom", [this] { return MapRandom.state; }),
        RandomRegistry::Add("ItemManager.ItemRandom", [this] { return ItemRandom.state; }),
        RandomRegistry::Add("ItemManager.RarityRandom", [this] { return RarityRandom.state; }),
    };
}

// The registered lambdas capture this, so they must leave the registry before the object is gone.
void ItemManager::OnDestroy() {
    for (int id : registryIds) {
        RandomRegistry::Remove(id);
    }
}

// Seeds the streams from the counters without advancing them, so starting up uses no roll.
void ItemManager::Start() {
    const std::array<int, 4>& counters = InGameDataManager::Required().AddItemRand;
    MapRandom.setSeed(WrappedSeed(counters[kMapCounter]));
    ItemRandom.setSeed(WrappedSeed(counters[kItemCounter]));
    RarityRandom.setSeed(WrappedSeed(counters[kRarityCounter]));
}

RandomManager ItemManager::SeedFromCounter(int counter) {
    int& value = InGameDataManager::Required().AddItemRand[static_cast<size_t>(counter)];
    RandomManager stream(WrappedSeed(value));
    Advance(value);
    return stream;
}

int ItemManager::GetMapRand(int min, int max) {
    MapRandom = SeedFromCounter(kMapCounter);
    return MapRandom.Range(min, max);
}

int ItemManager::GetItemRand(int min, int max) {
    ItemRandom = SeedFromCounter(kItemCounter);
    return ItemRandom.Range(min, max);
}

int ItemManager::GetRarityRand(int min, int max) {
    RarityRandom = SeedFromCounter(kRarityCounter);
    return RarityRandom.Range(min, max);
}

// Pity and bonus shift the window of the draw, not the line. With neither, the draw is 0 to 99 and
// cannot pass 110; a gun after two misses draws 20 to 119 and passes on 111 to 119, 9 values in
// 100. A miss raises rarityPity and a pass clears it.
int ItemManager::RollTier(int type, int bonus, int legendaryBonus) {
    InGameDataManager& record = InGameDataManager::Required();
    int& rarityPity = record.AddRarityPer[static_cast<size_t>(type)];
    int& legendaryPity = record.AddLegendaryPer[static_cast<size_t>(type)];
    int start = bonus + rarityPity;
    int roll = GetRarityRand(start, start + 100);
    if (roll > kUpperTierLine) {
        rarityPity = 0;
        int legendaryStart = legendaryBonus + legendaryPity;
        // Continues the stream that GetRarityRand has just seeded, so both draws cost one counter
        // step. A start of 0 reaches 99 at most and gives tier 2; after one such result a gun
        // draws 25 to 124 and gets tier 3 on 101 to 124.
        int legendary = RarityRandom.Range(legendaryStart, legendaryStart + 100);
        if (legendary > kLegendaryLine) {
            legendaryPity = 0;
            return 3;
        }
        legendaryPity += IsGun(type) ? kGunLegendaryPity : kItemLegendaryPity;
        return 2;
    }
    // Draws 0 to 99, so 71 to 99 give tier 1. The legendary pity is left alone, since it changes
    // only after a roll that passed the first line.
    int ordinary = RarityRandom.Range(0, 100);
    rarityPity += IsGun(type) ? kGunPity : kItemPity;
    return ordinary > kRareLine ? 1 : 0;
}

// Collects ids in ascending order, then takes out those that must not come up. The order is part
// of the result, as GetItemID picks by position.
std::vector<int> ItemManager::Candidates(int type, int tier, const std::vector<int>& removed) const {
    std::vector<int> candidates;
    const std::vector<int>* status = UnlockStatusOf(type);
    for (int id = 0; status && id < TypeSize(type); ++id) {
        if (EntryOr(*status, id) == UnlockManager::kUnlocked && RollRarity(type, id) == tier) {
            candidates.push_back(id);
        }
    }
    if (type == kCharm) {
        for (int held : InGameDataManager::Required().ItemMods) {
            RemoveOnce(candidates, held);
        }
    } else if (type == kChip) {
        RemoveOnce(candidates, 0);
        if (ZorizaBase::Instance) {
            // An equipped chip's GunID is its index in the catalogue list, the same numbering as
            // the candidates; empty slots are skipped.
            for (const Ref<GunsStatus>& chip : ZorizaBase::Instance->EquipGunStatus) {
                if (chip) {
                    RemoveOnce(candidates, chip->GunID);
                }
            }
        }
    } else {
        // Gun 0 stays out of the roll, yet GetRandomGun falls back to it when no candidate is
        // found.
        RemoveOnce(candidates, 0);
    }
    // The removed list counts for charms and chips only.
    if (!IsGun(type)) {
        for (int id : removed) {
            RemoveOnce(candidates, id);
        }
    }
    return candidates;
}

int ItemManager::GetItemID(int SetTypeID, int SetAddRarity, const std::vector<int>& RemoveID,
                           int SetAddLegendary) {
    if (SetTypeID < 0 || SetTypeID >= kItemTypeCount) {
        Log::Warning("ItemManager: no item roll for type " + std::to_string(SetTypeID));
        return kNoItem;
    }
    // ItemRandom is seeded before the tier roll and drawn from after it, which works because
    // RollTier touches RarityRandom only. One call moves the item counter by one and the rarity
    // counter by two, the second step being inside RollTier.
    ItemRandom = SeedFromCounter(kItemCounter);
    Advance(InGameDataManager::Required().AddItemRand[kRarityCounter]);
    int tier = RollTier(SetTypeID, SetAddRarity, SetAddLegendary);
    std::vector<int> candidates = Candidates(SetTypeID, tier, RemoveID);
    // An empty tier is not rolled again, and the counters and pity keep the changes of this roll.
    if (candidates.empty()) {
        return kNoItem;
    }
    return candidates[static_cast<size_t>(ItemRandom.Range(0, static_cast<int>(candidates.size())))];
}

int ItemManager::GetCursedCharmID(const std::vector<int>& /*RemoveID*/) {
    std::vector<int> candidates(SelkaItemStatus::CursedCharmID.begin(), SelkaItemStatus::CursedCharmID.end());
    for (int held : InGameDataManager::Required().ItemMods) {
        RemoveOnce(candidates, held);
    }
    // Returns before GetItemRand, so an empty list costs no counter step, unlike in GetItemID.
    if (candidates.empty()) {
        return kNoItem;
    }
    return candidates[static_cast<size_t>(GetItemRand(0, static_cast<int>(candidates.size())))];
}

GameObject* ItemManager::GetRandomGun(int Element, int SetAddRarity, int SetAddLegendary, int SetFixedID) {
    if (Element != 0 && Element != 1) {
        Log::Warning("ItemManager: no gun of element " + std::to_string(Element));
        return nullptr;
    }
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    InGameDataManager& record = InGameDataManager::Required();
    // These steps come on top of those in GetItemID, so a gun moves the item counter by two and
    // the rarity counter by three before its mods. Dropping them would shift the seeds of later
    // rolls.
    Advance(record.AddItemRand[kItemCounter]);
    Advance(record.AddItemRand[kRarityCounter]);
    int type = Element == 0 ? kRedGun : kBlueGun;
    // Rolled even when SetFixedID decides the gun, so counters and pity move the same way in both
    // cases.
    int id = GetItemID(type, SetAddRarity, {}, SetAddLegendary);
    int index = SetFixedID != kNoFixedGun ? SetFixedID : (id == kNoItem ? 0 : id);
    const std::vector<Template>& templates =
        Element == 0 ? catalogue.ObjList_RedGun : catalogue.ObjList_BlueGun;
    if (index < 0 || index >= static_cast<int>(templates.size())) {
        Log::Warning("ItemManager: gun template " + std::to_string(index) + " is missing");
        return nullptr;
    }
    GameObject* gun = Instantiate(templates[static_cast<size_t>(index)]);
    GunsStatus* status = gun->GetComponent<GunsStatus>();
    int modLevel = SkillTreeStatus::Required().CommonSkillTree[1];
    int chance =
        static_cast<int>(std::floor(SkillTreeStatus::CoSkill_WeaponModPer * static_cast<float>(modLevel))) +
        100;
    int modsTaken = 0;
    // Counts the mods first and picks them afterwards, because GetGunModAdd reseeds ItemRandom and
    // would break this run of draws. Slot 0 always takes a mod. Without a skill bonus the chance
    // then falls from 100 to 80, so slot 1 draws 0 to 179 and takes one on 100 to 179, 80 values
    // in 180.
    for (int slot = 0; slot < GunModsStatus::GetModsCount(record.AreaCount); ++slot) {
        int draw = ItemRandom.Range(0, chance + 100);
        if (slot == 0 || draw >= kModLine) {
            // The value is dropped, but the draw moves the stream on; without it the later slots
            // would draw other numbers.
            ItemRandom.Range(0, GunModsStatus::WeaponModsCount);
            chance -= kModChanceDrop;
            ++modsTaken;
        }
    }
    // Each mod is stored before the next pick, so GetGunModAdd leaves it out and this loop adds no
    // duplicate.
    for (int mod = 0; mod < modsTaken && status; ++mod) {
        int added = GetGunModAdd(*status);
        if (added != kNoItem) {
            status->GunMods.push_back(added);
        }
    }
    if (status) {
        status->UpgradeLv = record.AreaCount * 2;
    }
    return gun;
}

// Each call takes a new seed and also steps the rarity counter without drawing from it; both
// counters move even when the answer is kNoItem.
int ItemManager::GetGunModAdd(const GunsStatus& SetGunStatus) {
    ItemRandom = SeedFromCounter(kItemCounter);
    Advance(InGameDataManager::Required().AddItemRand[kRarityCounter]);
    std::vector<int> candidates(GunModsStatus::WeaponModsCount);
    std::iota(candidates.begin(), candidates.end(), 0);
    for (int mod : SetGunStatus.GunMods) {
        RemoveOnce(candidates, mod);
    }
    // The limit is inclusive: a gun with a BombAttack of exactly 10 cannot get mods 12 and 13, one
    // with 11 can.
    if (SetGunStatus.BombAttack <= kBombModMinAttack) {
        for (int mod : kBombMods) {
            RemoveOnce(candidates, mod);
        }
    }
    if (candidates.empty()) {
        return kNoItem;
    }
    return candidates[static_cast<size_t>(ItemRandom.Range(0, static_cast<int>(candidates.size())))];
}

// AddItemRand is not touched, so the pity starts over while the seeds go on from where they were.
void ItemManager::RarityReset() {
    InGameDataManager& record = InGameDataManager::Required();
    record.AddRarityPer = {};
    record.AddLegendaryPer = {};
}

int ItemManager::GetItemRarity(int SetTypeID, int SetItemID) {
    switch (SetTypeID) {
        case 0:
            return GunModsStatus::RarityCheck_Red(SetItemID);
        case 1:
            return GunModsStatus::RarityCheck_Blue(SetItemID);
        case 2:
            return SelkaItemStatus::RarityCheck(SetItemID);
        case 3:
            return ZorizaItemStatus::RarityCheck(SetItemID);
        default:
            return 0;
    }
}

}  // namespace game
