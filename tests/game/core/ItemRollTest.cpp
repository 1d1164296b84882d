// The seeded rolls: golden first draws per stream, the pity counters, candidate removal, the gun and
// mod rolls and how far each roll moves the counters.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/GameSetting.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/RandomManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "game/core/ZorizaItemStatus.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

class ItemRollTest : public RecordsFixture {
protected:
    void SetUp() override {
        Boot();
        ASSERT_TRUE(ItemManager::Instance && InGameDataManager::Instance);
        UnlockEvery(UnlockManager::kUnlocked);
    }
    static ItemManager& rolls() { return *ItemManager::Instance; }
    static InGameDataManager& record() { return *InGameDataManager::Instance; }
    static void UseSeed(int baseSeed, int causality) {
        record().BaseSeed = baseSeed;
        GameSetting::Instance->CausalityLv = causality;
    }
    static void UnlockEvery(int status) {
        UnlockManager& unlocks = *UnlockManager::Instance;
        for (auto* list : {&unlocks.UnlockStatus_SelkaCharm, &unlocks.UnlockStatus_ZorizaChip,
                           &unlocks.UnlockStatus_RedGun, &unlocks.UnlockStatus_BlueGun}) {
            std::fill(list->begin(), list->end(), status);
        }
    }
    // Leaves one unlocked item per ordinary tier of each type, so the id a roll gives names its tier.
    static void UnlockOnePerTier() {
        UnlockEvery(UnlockManager::kLocked);
        UnlockManager& unlocks = *UnlockManager::Instance;
        const std::array<std::vector<int>*, ItemManager::kItemTypeCount> lists = {
            &unlocks.UnlockStatus_SelkaCharm, &unlocks.UnlockStatus_ZorizaChip, &unlocks.UnlockStatus_RedGun,
            &unlocks.UnlockStatus_BlueGun};
        for (size_t type = 0; type < lists.size(); ++type) {
            for (int id : kOnePerTier[type]) {
                (*lists[type])[static_cast<size_t>(id)] = UnlockManager::kUnlocked;
            }
        }
    }
    // The tier of an item left by UnlockOnePerTier, or -1 for any other id.
    static int TierOf(int type, int id) {
        const auto& ids = kOnePerTier[static_cast<size_t>(type)];
        auto found = std::find(ids.begin(), ids.end(), id);
        return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
    }
    // Per roll type (charm, chip, red gun, blue gun), an item of tier 0, 1, 2 and 3 by the rarity tables.
    static constexpr std::array<std::array<int, 4>, ItemManager::kItemTypeCount> kOnePerTier = {{
        {1, 0, 7, 29},
        {9, 6, 10, 17},
        {4, 6, 10, 12},
        {6, 5, 13, 10},
    }};
};

struct GoldenCase {
    int baseSeed;
    int causality;
    std::array<int, 10> map;     // counter from 0
    std::array<int, 10> item;    // counter from 100000
    std::array<int, 10> rarity;  // counter from 243000
};

TEST_F(ItemRollTest, FirstDrawsOfEachStreamAreFixedBySeedAndDifficulty) {
    const GoldenCase cases[] = {
        {12345,
         3,
         {16, 55, 19, 22, 85, 37, 48, 79, 31, 66},
         {3, 40, 17, 25, 38, 55, 63, 12, 28, 37},
         {96, 53, 98, 42, 59, 12, 20, 25, 10, 22}},
        // A manual seed 777777 at difficulty 5 is stored negated and multiplied by the difficulty.
        {-777777 * 5,
         5,
         {87, 0, 12, 61, 78, 94, 7, 64, 0, 69},
         {1, 54, 71, 47, 4, 53, 21, 30, 15, 27},
         {57, 36, 59, 7, 14, 77, 77, 64, 35, 43}},
        // BaseSeed x CausalityLv overflows 32 bits and wraps.
        {-1999999999,
         3,
         {85, 81, 0, 75, 7, 38, 33, 33, 40, 3},
         {47, 90, 94, 97, 44, 84, 47, 90, 18, 29},
         {15, 60, 69, 37, 34, 94, 31, 24, 44, 69}},
    };
    for (const GoldenCase& golden : cases) {
        SCOPED_TRACE(golden.baseSeed);
        UseSeed(golden.baseSeed, golden.causality);
        record().AddItemRand = {0, 100000, 243000, 0};
        std::array<int, 10> map{};
        std::array<int, 10> item{};
        std::array<int, 10> rarity{};
        for (size_t draw = 0; draw < 10; ++draw) {
            map[draw] = rolls().GetMapRand(0, 100);
            item[draw] = rolls().GetItemRand(0, 100);
            rarity[draw] = rolls().GetRarityRand(0, 100);
        }
        EXPECT_EQ(map, golden.map);
        EXPECT_EQ(item, golden.item);
        EXPECT_EQ(rarity, golden.rarity);
        EXPECT_EQ(record().AddItemRand, (std::array<int, 4>{10, 100010, 243010, 0}));
    }
}

TEST_F(ItemRollTest, SameSeedRepeatsEveryRollAndNeverMovesTheGlobalGenerator) {
    UseSeed(12345, 3);
    record().AreaCount = 4;
    auto playRolls = [this] {
        record().AddItemRand = {0, 100000, 243000, 0};
        record().AddRarityPer = {};
        record().AddLegendaryPer = {};
        std::vector<int> seen;
        for (int round = 0; round < 20; ++round) {
            seen.push_back(rolls().GetMapRand(0, 6));
            seen.push_back(rolls().GetItemID(round % 4, 0, {}, 0));
            engine::GameObject* gun = rolls().GetRandomGun(round % 2, 0, 0, ItemManager::kNoFixedGun);
            const GunsStatus& status = *gun->GetComponent<GunsStatus>();
            seen.push_back(status.GunID);
            seen.insert(seen.end(), status.GunMods.begin(), status.GunMods.end());
            engine::Destroy(gun);
        }
        return seen;
    };
    engine::Random::State globalBefore = engine::Random::Global().state();
    std::vector<int> first = playRolls();
    EXPECT_EQ(engine::Random::Global().state(), globalBefore);
    EXPECT_EQ(playRolls(), first);
}

struct PityCase {
    const char* name;
    int type;
    int bonus;
    int legendaryBonus;
    int legendaryPityBefore;
    int lowestTier;
    int highestTier;
    int rarityPityAfter;
    int legendaryPityAfter;
};

TEST_F(ItemRollTest, TierAndPityCountersFollowTheRarityRoll) {
    const PityCase cases[] = {
        {"ordinary charm", ItemManager::kCharm, 0, 0, 0, 0, 1, 3, 0},
        {"ordinary red gun", ItemManager::kRedGun, 0, 0, 0, 0, 1, 10, 0},
        {"upper charm without legendary", ItemManager::kCharm, 99999, 0, 0, 2, 2, 0, 20},
        {"upper blue gun without legendary", ItemManager::kBlueGun, 99999, 0, 0, 2, 2, 0, 25},
        {"stage-result chip", ItemManager::kChip, 99999, 1000, 40, 3, 3, 0, 0},
    };
    UseSeed(12345, 3);
    UnlockOnePerTier();
    for (const PityCase& pity : cases) {
        SCOPED_TRACE(pity.name);
        for (int seed = 0; seed < 20; ++seed) {
            record().AddItemRand = {0, seed * 7, seed * 13, 0};
            record().AddRarityPer = {};
            record().AddLegendaryPer.fill(pity.legendaryPityBefore);
            int id = rolls().GetItemID(pity.type, pity.bonus, {}, pity.legendaryBonus);
            const int tier = TierOf(pity.type, id);
            ASSERT_NE(tier, -1) << "id " << id;
            EXPECT_GE(tier, pity.lowestTier);
            EXPECT_LE(tier, pity.highestTier);
            EXPECT_EQ(record().AddRarityPer[static_cast<size_t>(pity.type)], pity.rarityPityAfter);
            EXPECT_EQ(record().AddLegendaryPer[static_cast<size_t>(pity.type)], pity.legendaryPityAfter);
            // One item draw and two rarity draws per roll.
            EXPECT_EQ(record().AddItemRand[1], seed * 7 + 1);
            EXPECT_EQ(record().AddItemRand[2], seed * 13 + 2);
        }
    }
}

TEST_F(ItemRollTest, OrdinaryRollsRaiseThePityUntilAnUpperTierCanComeOut) {
    UseSeed(12345, 3);
    // With every item unlocked and nothing held, seed 12345 at difficulty 3 gives these charms first,
    // of tiers 0, 0, 1, 1 and 0.
    const int goldenCharms[] = {80, 18, 150, 137, 16};
    for (int roll = 1; roll <= 5; ++roll) {
        EXPECT_EQ(rolls().GetItemID(ItemManager::kCharm, 0, {}, 0), goldenCharms[roll - 1]);
        EXPECT_EQ(record().AddRarityPer[0], 3 * roll);
    }
    rolls().RarityReset();
    EXPECT_EQ(record().AddRarityPer, (std::array<int, 4>{}));
    EXPECT_EQ(record().AddLegendaryPer, (std::array<int, 4>{}));
}

struct LineCase {
    const char* name;
    int bonus;
    int rarityPityBefore;
    int legendaryBonus;
    int legendaryPityBefore;
    int expectedId;  // of UnlockOnePerTier's charms: 1, 0, 7 and 29 for tiers 0 to 3
    int rarityPityAfter;
    int legendaryPityAfter;
};

TEST_F(ItemRollTest, RollsOnTheTierLinesKeepTheLowerTier) {
    // Seed 12345 at difficulty 3 with the counters at 0: the rarity stream (seed 37036) steps to values
    // 55 and 41 modulo 100, so r = bonus + pity + 55, and the second draw is 41 above its start.
    const LineCase cases[] = {
        {"r of 110 is ordinary and raises the pity", 25, 30, 0, 0, 1, 33, 0},
        {"r of 111 is upper and resets the pity", 26, 30, 0, 0, 7, 0, 20},
        {"l of 100 stays tier 2", 26, 30, 49, 10, 7, 0, 30},
        {"l of 101 is tier 3 and resets the legendary pity", 26, 30, 50, 10, 29, 0, 0},
    };
    UseSeed(12345, 3);
    UnlockOnePerTier();
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.name);
        record().AddItemRand = {0, 0, 0, 0};
        record().AddRarityPer = {line.rarityPityBefore, 0, 0, 0};
        record().AddLegendaryPer = {line.legendaryPityBefore, 0, 0, 0};
        EXPECT_EQ(rolls().GetItemID(ItemManager::kCharm, line.bonus, {}, line.legendaryBonus),
                  line.expectedId);
        EXPECT_EQ(record().AddRarityPer[ItemManager::kCharm], line.rarityPityAfter);
        EXPECT_EQ(record().AddLegendaryPer[ItemManager::kCharm], line.legendaryPityAfter);
    }
}

// The first counter from which a fresh stream, seeded one above it (the roll advances the counter
// before it seeds), gives `wanted` as its draw number `drawIndex` over the ranges given in order.
int CounterWhoseDrawIs(std::initializer_list<int> rangeEnds, size_t drawIndex, int wanted) {
    for (int counter = 0; counter < 100000; ++counter) {
        RandomManager stream(counter + 1);
        size_t index = 0;
        for (int end : rangeEnds) {
            int draw = stream.Range(0, end);
            if (index++ == drawIndex) {
                if (draw == wanted) {
                    return counter;
                }
                break;
            }
        }
    }
    ADD_FAILURE() << "no counter gives " << wanted;
    return 0;
}

TEST_F(ItemRollTest, AnOrdinaryRollAbove70IsTier1And70ItselfTier0) {
    // Base seed 0, so a stream's seed is its counter alone. With no bonus and no pity the first rarity
    // draw lies below 100, an ordinary result, and the second draw, in [0, 100), picks the tier.
    UseSeed(0, 3);
    UnlockOnePerTier();
    const struct {
        int secondDraw;
        int expectedId;  // UnlockOnePerTier's charm of tier 0 is 1, of tier 1 is 0
    } cases[] = {{70, 1}, {71, 0}};
    for (const auto& line : cases) {
        SCOPED_TRACE(line.secondDraw);
        record().AddItemRand = {0, 0, CounterWhoseDrawIs({100, 100}, 1, line.secondDraw), 0};
        record().AddRarityPer = {};
        EXPECT_EQ(rolls().GetItemID(ItemManager::kCharm, 0, {}, 0), line.expectedId);
    }
}

TEST_F(ItemRollTest, ALaterModSlotTakesAModOnADrawOfExactly100) {
    // Every gun locked, so the item roll finds no candidate and draws nothing from the item stream:
    // the gun's mod draws are the stream's first. With no skill, slot 0 draws in [0, 200) and always
    // takes a mod, which costs one more draw in [0, 50) and lowers the chance by 20; slot 1 then draws
    // in [0, 180) and takes a mod from 100 up.
    UseSeed(0, 3);
    UnlockEvery(UnlockManager::kLocked);
    SkillTreeStatus::Required().CommonSkillTree[1] = 0;
    SkillTreeStatus::Required().CommonSkillTree[5] = 0;
    record().AreaCount = 4;  // two mod slots
    ASSERT_EQ(GunModsStatus::GetModsCount(4), 2);
    const struct {
        int slotOneDraw;
        size_t mods;
    } cases[] = {{99, 1}, {100, 2}};
    for (const auto& line : cases) {
        SCOPED_TRACE(line.slotOneDraw);
        // The gun roll advances the item counter once before the item roll seeds its stream with it.
        record().AddItemRand = {0, CounterWhoseDrawIs({200, 50, 180}, 2, line.slotOneDraw), 0, 0};
        engine::GameObject* gun = rolls().GetRandomGun(0, 0, 0, 1);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->GetComponent<GunsStatus>()->GunMods.size(), line.mods);
        engine::Destroy(gun);
    }
}

TEST_F(ItemRollTest, HeldRemovedAndNeverDrawnItemsAreNoCandidates) {
    UseSeed(12345, 3);
    UnlockEvery(UnlockManager::kLocked);
    UnlockManager& unlocks = *UnlockManager::Instance;
    unlocks.UnlockStatus_SelkaCharm[1] = UnlockManager::kUnlocked;   // tier 0
    unlocks.UnlockStatus_SelkaCharm[20] = UnlockManager::kUnlocked;  // tier 1
    unlocks.UnlockStatus_SelkaCharm[2] = UnlockManager::kSwitchedOff;
    unlocks.UnlockStatus_ZorizaChip[0] = UnlockManager::kUnlocked;
    unlocks.UnlockStatus_RedGun[0] = UnlockManager::kUnlocked;
    std::set<int> charms;
    for (int roll = 0; roll < 40; ++roll) {
        record().AddRarityPer = {};
        charms.insert(rolls().GetItemID(ItemManager::kCharm, 0, {20}, 0));
        EXPECT_EQ(rolls().GetItemID(ItemManager::kChip, 0, {}, 0), ItemManager::kNoItem);
        EXPECT_EQ(rolls().GetItemID(ItemManager::kRedGun, 0, {}, 0), ItemManager::kNoItem);
    }
    // The rolled tier decides: a tier-1 roll finds no candidate even though charm 1 is left.
    EXPECT_EQ(charms, (std::set<int>{1, ItemManager::kNoItem}));

    record().ItemMods = {1};
    record().AddRarityPer = {};
    EXPECT_EQ(rolls().GetItemID(ItemManager::kCharm, 0, {}, 0), ItemManager::kNoItem);
}

TEST_F(ItemRollTest, CursedCharmsLeaveOutHeldOnesAndDrawOnlyWhenOneIsLeft) {
    UseSeed(12345, 3);
    record().ItemMods = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113};
    EXPECT_EQ(rolls().GetCursedCharmID({114}), 114);
    EXPECT_EQ(record().AddItemRand[1], 1);
    record().ItemMods.push_back(114);
    EXPECT_EQ(rolls().GetCursedCharmID({}), ItemManager::kNoItem);
    EXPECT_EQ(record().AddItemRand[1], 1);
}

TEST_F(ItemRollTest, FixedGunStillRollsAndTakesFreshModsPerSlot) {
    UseSeed(12345, 3);
    record().AreaCount = 4;  // two mod slots
    engine::GameObject* gun = rolls().GetRandomGun(0, 0, 0, 1);
    ASSERT_NE(gun, nullptr);
    const GunsStatus& status = *gun->GetComponent<GunsStatus>();
    EXPECT_EQ(status.GunID, 1);
    EXPECT_EQ(status.guntype, GunsStatus::GunType::Red);
    EXPECT_EQ(status.UpgradeLv, 8);
    int mods = static_cast<int>(status.GunMods.size());
    EXPECT_GE(mods, 1);
    EXPECT_LE(mods, 2);
    // Its own step and the nested item roll, then one stream per mod.
    EXPECT_EQ(record().AddItemRand[1], 2 + mods);
    EXPECT_EQ(record().AddItemRand[2], 3 + mods);
    std::set<int> distinct(status.GunMods.begin(), status.GunMods.end());
    EXPECT_EQ(distinct.size(), status.GunMods.size());
    EXPECT_EQ(distinct.count(12) + distinct.count(13), 0u) << "bomb attack 8 takes no bomb mods";
    EXPECT_EQ(record().AddRarityPer[ItemManager::kRedGun], 10) << "the fixed gun's roll still moves the pity";
    EXPECT_EQ(rolls().GetRandomGun(2, 0, 0, 1), nullptr);
}

TEST_F(ItemRollTest, GunModRollSkipsModsTheGunCarries) {
    UseSeed(12345, 3);
    auto* gun = engine::GameObject::Create("Gun")->AddComponent<GunsStatus>();
    for (int mod = 0; mod < 50; ++mod) {
        if (mod != 7 && mod != 12) {
            gun->GunMods.push_back(mod);
        }
    }
    gun->BombAttack = 10;
    for (int roll = 0; roll < 5; ++roll) {
        EXPECT_EQ(rolls().GetGunModAdd(*gun), 7);
    }
    gun->BombAttack = 11;
    std::set<int> drawn;
    for (int roll = 0; roll < 30; ++roll) {
        drawn.insert(rolls().GetGunModAdd(*gun));
    }
    EXPECT_EQ(drawn, (std::set<int>{7, 12}));
    EXPECT_EQ(record().AddItemRand[1], 35);
    EXPECT_EQ(record().AddItemRand[2], 35);
}

TEST_F(ItemRollTest, ItemRarityUsesTheOtherTypeOrder) {
    // Ids whose tiers differ between the tables, so each row names the one table it reads.
    struct Case {
        int type;  // 0 red gun, 1 blue gun, 2 charm, 3 chip
        int id;
        int tier;
    };
    const Case cases[] = {
        {0, 3, 5},  {0, 10, 2},  {0, 12, 3}, {0, 38, 0}, {1, 10, 3}, {1, 26, 5}, {1, 12, 1}, {1, 4, 0},
        {2, 29, 3}, {2, 100, 4}, {2, 10, 1}, {3, 17, 3}, {3, 10, 2}, {3, 5, 0},  {4, 29, 0}, {-1, 29, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemManager::GetItemRarity(c.type, c.id), c.tier) << "type " << c.type << " id " << c.id;
    }
}

}  // namespace
}  // namespace game
