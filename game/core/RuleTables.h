// The fixed numbers the game's rules rest on, as static fields of the game manager. They never change
// while the program runs. Lookups by difficulty, area, loadout type or rarity tier go through the
// checked accessors at the end, which answer 0 or an empty list instead of reading past a table.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace game {

namespace rule_lists {
inline constexpr int kStage0_S[] = {0, 1, 2, 8, 8, 10, 18};
inline constexpr int kStage1_S[] = {3, 4, 28, 11, 19, 23, 8};
inline constexpr int kStage2_S[] = {5, 6, 28, 12, 13, 20, 24};
inline constexpr int kStage3_S[] = {2, 8, 1, 6, 19, 23, 11};
inline constexpr int kStage4_S[] = {2, 7, 12, 15, 18, 25, 27};
inline constexpr int kStage5_S[] = {2, 4, 14, 5, 10, 26, 28};
inline constexpr int kStage6_S[] = {2, 4, 6, 11, 16, 22, 24, 28, 29};
inline constexpr int kStage7_S[] = {4, 6, 7, 11, 17, 22, 25, 26, 27};
inline constexpr int kStage8_S[] = {5, 6, 7, 28, 12, 13, 20, 24};

inline constexpr int kStage0_M_Low[] = {0, 13};
inline constexpr int kStage1_M_Low[] = {2, 6};
inline constexpr int kStage2_M_Low[] = {11, 3};
inline constexpr int kStage3_M_Low[] = {7, 15};
inline constexpr int kStage4_M_Low[] = {4, 9};
inline constexpr int kStage5_M_Low[] = {5, 1};
inline constexpr int kStage6_M[] = {7, 11, 14, 16};
inline constexpr int kStage78_M[] = {1, 5, 7, 12, 14, 16};

inline constexpr int kStage0_M_High[] = {0, 4, 13};
inline constexpr int kStage1_M_High[] = {2, 4, 6};
inline constexpr int kStage2_M_High[] = {4, 11, 3};
inline constexpr int kStage3_M_High[] = {1, 7, 15};
inline constexpr int kStage4_M_High[] = {4, 7, 9};
inline constexpr int kStage5_M_High[] = {5, 7, 1};

inline constexpr int kArea0_Extra[] = {7, 16};
inline constexpr int kArea0_Extra8[] = {7, 16, 29};
inline constexpr int kArea1_Extra[] = {4, 27};
inline constexpr int kArea1_Extra8[] = {4, 27, 29};
inline constexpr int kArea2_Extra[] = {17, 22};
inline constexpr int kArea2_Extra8[] = {17, 22, 29};
inline constexpr int kArea3_Extra[] = {6, 25};
inline constexpr int kArea3_Extra8[] = {6, 25, 29};
inline constexpr int kArea4_Extra[] = {6, 22};
inline constexpr int kArea4_Extra8[] = {6, 22, 29};
inline constexpr int kArea5_Extra[] = {15, 27};
inline constexpr int kArea5_Extra8[] = {15, 27, 29};
inline constexpr int kArea6_Extra[] = {26, 27};
inline constexpr int kArea7_Extra8[] = {29};

// An area's extra small enemies by difficulty level; levels 1 to 5 add none.
constexpr std::array<std::span<const int>, 9> ExtraFromLevel6(std::span<const int> level6,
                                                              std::span<const int> level7,
                                                              std::span<const int> level8) {
    std::array<std::span<const int>, 9> lists{};
    lists[6] = level6;
    lists[7] = level7;
    lists[8] = level8;
    return lists;
}
}  // namespace rule_lists

struct RuleTables {
    using EnemyList = std::span<const int>;
    // By difficulty level 1 to 8; entry 0 stays empty.
    using LevelEnemyLists = std::array<EnemyList, 9>;

    static constexpr int kStageCount = 9;
    static constexpr int kCausalityMax = 8;
    static constexpr int kNoItem = 999;

    // Currency costs, caps and rewards.
    static constexpr int TokenMax = 99999;
    static constexpr int GachaCost = 100;
    static constexpr int GachaCostAdd = 5;
    static constexpr int SelectUnlockCost = 300;
    static constexpr int AdView_GetCoreCount = 10;
    static constexpr float AdRecast_Title = 900.0f;  // seconds
    // Unstable-core prices: all free, and spending unstable cores never lowers the balance.
    static constexpr int ContinueCost = 0;
    static constexpr int StageResultUseCore = 0;
    static constexpr int ResultRewardUseCore = 0;
    static constexpr int UnstableCharmCost = 0;
    static constexpr int RerollCost_Item = 0;
    static constexpr int RerollCost_Gun = 0;
    static constexpr int RerollCost_ScrapObj = 0;
    static constexpr int RerollCost_Shop = 0;
    static constexpr int RerollCost_Gacha = 0;
    static constexpr int RerollBaseCount = 3;
    static constexpr bool isContinueInfinity = true;
    static constexpr int ContinueMaxCount = 999;
    static constexpr int ContinueRimit_Rire = 5;

    // Boss rush.
    static constexpr int BossRush_ItemCostMax = 100;
    static constexpr std::array<int, 5> BossRush_RarityCost = {2, 3, 8, 20, 50};  // by rarity tier 0 to 4
    static constexpr std::array<int, 4> BossRush_ItemMaxCount = {3, 3, 10, 10};   // red, blue, charms, chips
    static constexpr int BossRush_LifeHealCost = 2;

    // Collection and unlocks; bonuses in percent.
    static constexpr std::array<float, 5> UnlockBonus_GunAdd = {0.3f, 0.3f, 0.6f, 0.9f, 0.0f};
    static constexpr std::array<float, 9> UnlockBonus_CharmAdd = {0.2f, 0.2f, 0.4f, 0.6f, 0.0f,
                                                                  0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr std::array<float, 4> UnlockBonus_ChipAdd = {0.2f, 0.2f, 0.4f, 0.6f};
    static constexpr std::array<float, 3> UnlockBonus_Rimit = {30.0f, 40.0f, 20.0f};  // guns, charms, chips
    static constexpr float UnlockBonus_LogAdd = 50.0f;
    static constexpr std::array<int, 60> DefaultUnlock_SelkaCharm = {
        0,  1,  2,  3,   4,   5,   6,   7,   8,   10,  11,  12,  15,  16,  17,  18,  19,  23,  24,  28,
        33, 36, 37, 38,  40,  41,  45,  49,  51,  58,  64,  69,  70,  72,  75,  76,  77,  82,  85,  86,
        88, 90, 97, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 130, 136};
    static constexpr std::array<int, 26> DefaultUnlock_ZorizaChip = {
        0, 1, 2, 3, 4, 5, 9, 10, 12, 14, 19, 21, 22, 23, 25, 27, 28, 29, 31, 34, 35, 37, 38, 40, 43, 44};
    static constexpr std::array<int, 15> DefaultUnlock_RedGun = {0, 1,  2,  3,  4,  5,  6, 7,
                                                                 8, 11, 13, 17, 18, 23, 24};
    static constexpr std::array<int, 15> DefaultUnlock_BlueGun = {0,  1,  2,  3,  4,  6,  7, 8,
                                                                  11, 12, 15, 18, 19, 20, 25};

    // Loadout types 0 to 8: [0] life levels, [1] shield levels, [2] red gun, [3] blue gun,
    // [4] to [6] charms, [7] to [9] chips; kNoItem marks an empty slot.
    static constexpr int kPlayerTypeCount = 9;
    static constexpr std::array<std::array<int, 10>, kPlayerTypeCount> CharaTypeStatus = {{
        {0, 1, 0, 0, 61, kNoItem, kNoItem, 0, kNoItem, kNoItem},
        {0, 2, 1, 5, 64, kNoItem, kNoItem, 0, kNoItem, kNoItem},
        {0, 2, 11, 20, 69, kNoItem, kNoItem, 0, kNoItem, kNoItem},
        {3, 0, 18, 6, 80, 81, kNoItem, 0, kNoItem, kNoItem},
        {1, 1, 24, 27, 50, kNoItem, kNoItem, 0, kNoItem, kNoItem},
        {0, 2, 9, 5, 129, kNoItem, kNoItem, 0, kNoItem, kNoItem},
        {1, 1, 0, 0, 114, kNoItem, kNoItem, 47, 55, kNoItem},
        {1, 1, 0, 0, 114, kNoItem, kNoItem, 48, 56, kNoItem},
        {1, 1, 0, 0, 114, kNoItem, kNoItem, 49, 57, kNoItem},
    }};

    // Map and rooms; the longer arrays are indexed by difficulty level.
    static constexpr std::array<int, 4> EliteLv = {2, 4, 6, 8};
    static constexpr int BossUnlockEliteCount = 4;
    static constexpr int EnemyCount_Min = 3;
    static constexpr std::array<int, 11> EnemyCount_Max = {6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8};
    static constexpr std::array<float, 11> EnemyCount_LvAddPoint = {0.2f, 0.2f, 0.2f, 0.3f, 0.3f, 0.3f,
                                                                    0.4f, 0.4f, 0.4f, 0.4f, 0.4f};
    static constexpr std::array<int, 44> CommonEvent = {
        22,  33,  42,  49,  116, 125, 134, 146, 154, 162, 170, 178, 186, 194, 201,
        210, 219, 228, 245, 258, 267, 276, 285, 298, 307, 316, 323, 331, 338, 345,
        352, 360, 368, 376, 383, 428, 435, 442, 451, 463, 491, 498, 505, 513};

    // Enemy lists of an area, by StageID 0 to 8 (ids index the catalogue's enemy templates).
    static constexpr std::array<EnemyList, kStageCount> StageEnemyList_S = {
        rule_lists::kStage0_S, rule_lists::kStage1_S, rule_lists::kStage2_S,
        rule_lists::kStage3_S, rule_lists::kStage4_S, rule_lists::kStage5_S,
        rule_lists::kStage6_S, rule_lists::kStage7_S, rule_lists::kStage8_S};
    static constexpr std::array<EnemyList, kStageCount> StageEnemyList_M_Low = {
        rule_lists::kStage0_M_Low, rule_lists::kStage1_M_Low, rule_lists::kStage2_M_Low,
        rule_lists::kStage3_M_Low, rule_lists::kStage4_M_Low, rule_lists::kStage5_M_Low,
        rule_lists::kStage6_M,     rule_lists::kStage78_M,    rule_lists::kStage78_M};
    static constexpr std::array<EnemyList, kStageCount> StageEnemyList_M_High = {
        rule_lists::kStage0_M_High, rule_lists::kStage1_M_High, rule_lists::kStage2_M_High,
        rule_lists::kStage3_M_High, rule_lists::kStage4_M_High, rule_lists::kStage5_M_High,
        rule_lists::kStage6_M,      rule_lists::kStage78_M,     rule_lists::kStage78_M};

    static constexpr LevelEnemyLists Area0Enemy_CausalityList_S = rule_lists::ExtraFromLevel6(
        rule_lists::kArea0_Extra, rule_lists::kArea0_Extra, rule_lists::kArea0_Extra8);
    static constexpr LevelEnemyLists Area1Enemy_CausalityList_S = rule_lists::ExtraFromLevel6(
        rule_lists::kArea1_Extra, rule_lists::kArea1_Extra, rule_lists::kArea1_Extra8);
    static constexpr LevelEnemyLists Area2Enemy_CausalityList_S = rule_lists::ExtraFromLevel6(
        rule_lists::kArea2_Extra, rule_lists::kArea2_Extra, rule_lists::kArea2_Extra8);
    static constexpr LevelEnemyLists Area3Enemy_CausalityList_S = rule_lists::ExtraFromLevel6(
        rule_lists::kArea3_Extra, rule_lists::kArea3_Extra, rule_lists::kArea3_Extra8);
    static constexpr LevelEnemyLists Area4Enemy_CausalityList_S = rule_lists::ExtraFromLevel6(
        rule_lists::kArea4_Extra, rule_lists::kArea4_Extra, rule_lists::kArea4_Extra8);
    static constexpr LevelEnemyLists Area5Enemy_CausalityList_S = rule_lists::ExtraFromLevel6(
        rule_lists::kArea5_Extra, rule_lists::kArea5_Extra, rule_lists::kArea5_Extra8);
    static constexpr LevelEnemyLists Area6Enemy_CausalityList_S = rule_lists::ExtraFromLevel6(
        rule_lists::kArea6_Extra, rule_lists::kArea6_Extra, rule_lists::kArea6_Extra);
    static constexpr LevelEnemyLists Area7Enemy_CausalityList_S =
        rule_lists::ExtraFromLevel6({}, {}, rule_lists::kArea7_Extra8);

    // Difficulty factors, by difficulty level.
    static constexpr std::array<float, 11> CausalityToDamage = {1.0f, 1.0f, 1.1f, 1.2f, 1.4f, 1.5f,
                                                                1.6f, 1.8f, 2.5f, 2.5f, 2.5f};
    static constexpr std::array<float, 9> LifeMaxToCausality = {1.0f, 1.0f, 1.2f, 1.4f, 1.5f,
                                                                1.7f, 1.8f, 2.0f, 3.0f};
    static constexpr float EnemyLifeBasePer = 1.5f;
    static constexpr float LifeMaxToAreaCount = 1.1f;

    // Area element effects; percents unless the name says factor or count.
    static constexpr float LightSize_Normal = 4.5f;
    static constexpr float LightSize_Dark = 1.8f;
    static constexpr float AreaElement_AddScrapPer = 30.0f;
    static constexpr float AreaElement_AddDamagePer = 20.0f;
    static constexpr float AreaElement_ReduceCostPer = 30.0f;
    static constexpr int AreaElement_AddEnemy = 1;
    static constexpr int AreaElement_ReduceEnemy = 1;
    static constexpr float AreaElement_EnemyMoveSpeedAdd = 1.2f;   // factor
    static constexpr float AreaElement_EnemyMoveSpeedDown = 0.7f;  // factor
    static constexpr float AreaElement_ZorizaAttackPer = 50.0f;
    static constexpr float AreaElement_ElementBurstAddPer = 1.5f;   // factor
    static constexpr float AreaElement_ElementBurstDownPer = 0.5f;  // factor

    // Checked lookups: a key outside its closed range answers 0 or an empty list.
    template <class T, size_t N>
    static constexpr T ValueOrZero(const std::array<T, N>& table, int index) {
        return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : T{};
    }
    // The loadout row of a type; an unknown type has no items and no levels.
    static std::array<int, 10> CharaTypeRow(int PlayerType);
    // StageEnemyList_S of the area followed by the area's extra list for the level.
    static std::vector<int> SmallEnemyList(int StageID, int CausalityLv);
    // The low list at levels 1 to 5, the high list at 6 to 8, nothing at any other level.
    static std::vector<int> LargeEnemyList(int StageID, int CausalityLv);
};

}  // namespace game
