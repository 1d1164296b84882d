// Reproducible rolls: every draw seeds a fresh stream from one of the run record's counters (map,
// item, rarity) plus the run seed times the difficulty, and advances that counter, so what a roll
// gives depends only on the counters, never on how many draws came before. Seeds wrap in 32 bits.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "game/core/RandomManager.h"

namespace game {

class GunsStatus;

class ItemManager : public engine::Behaviour, public engine::Singleton<ItemManager> {
public:
    enum class RandomType { Random = 0, FixSeed = 1 };

    static constexpr int kNoItem = 9999;
    // Item types of the rolls and their pity counters.
    static constexpr int kCharm = 0;
    static constexpr int kChip = 1;
    static constexpr int kRedGun = 2;
    static constexpr int kBlueGun = 3;
    static constexpr int kItemTypeCount = 4;
    // Counters of the run record's AddItemRand.
    static constexpr int kMapCounter = 0;
    static constexpr int kItemCounter = 1;
    static constexpr int kRarityCounter = 2;
    static constexpr int kNoFixedGun = 999;

    // One draw in [min, max) on a stream seeded from the map, item or rarity counter.
    int GetMapRand(int min, int max);
    int GetItemRand(int min, int max);
    // Leaves its stream in place for the second draw of a rarity roll.
    int GetRarityRand(int min, int max);

    // An unlocked item of the rolled tier that is not held or removed, or kNoItem.
    int GetItemID(int SetTypeID, int SetAddRarity, const std::vector<int>& RemoveID, int SetAddLegendary);
    // A cursed charm not held, or kNoItem; the list is accepted and not consulted.
    int GetCursedCharmID(const std::vector<int>& RemoveID);
    // A new gun of element 0 (red) or 1 (blue) with its rolled mods, not yet placed; null when the
    // element is neither or the catalogue has no such gun (logged).
    engine::GameObject* GetRandomGun(int Element, int SetAddRarity, int SetAddLegendary, int SetFixedID);
    // A mod that the gun does not carry yet, or kNoItem when none is left.
    int GetGunModAdd(const GunsStatus& SetGunStatus);
    void RarityReset();

    // Rarity tier by the other type order: 0 red gun, 1 blue gun, 2 charm, 3 chip; 0 for others.
    static int GetItemRarity(int SetTypeID, int SetItemID);
    // The base seed B of every stream: BaseSeed x CausalityLv, wrapping in 32 bits.
    static uint32_t StreamBase();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A fresh stream seeded from counter + B, then the counter advances.
    RandomManager SeedFromCounter(int counter);
    int RollTier(int type, int bonus, int legendaryBonus);
    std::vector<int> Candidates(int type, int tier, const std::vector<int>& removed) const;

    RandomManager MapRandom;
    RandomManager ItemRandom;
    RandomManager RarityRandom;
    std::vector<int> registryIds;
};

bool ReadJsonValue(const nlohmann::json& stored, ItemManager::RandomType& type);

}  // namespace game
