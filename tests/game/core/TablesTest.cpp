// Spot checks of the fixed tables against the game's rules, and the lookups that must never read
// past a table.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/core/ZorizaItemStatus.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

using Tree = SkillTreeStatus;

// Rows are compared whole, so changing a single price fails here and a deliberate rebalance has to
// change the table and this test together. Indexes are node numbers. Common node 9 has a maximum
// of 1, the last entry of its list of maxima, and only its first price is compared.
TEST(SkillTreeTablesTest, PricesMaximaAndConstants) {
    EXPECT_EQ(Tree::SelkaSkillTree_Cost[3], (Tree::Prices{80, 150, 350, 550, 3000}));
    EXPECT_EQ(Tree::SelkaSkillTree_Cost[8], (Tree::Prices{1200, 1200, 1200, 1200, 1200}));
    EXPECT_EQ(Tree::ZorizaSkillTree_Cost[3], (Tree::Prices{80, 120, 300, 500, 3000}));
    EXPECT_EQ(Tree::ZorizaSkillTree_Cost[6], (Tree::Prices{160, 240, 440, 700, 4000}));
    EXPECT_EQ(Tree::CommonSkillTree_Cost[0], (Tree::Prices{1, 1, 1, 1, 1}));
    EXPECT_EQ(Tree::CommonSkillTree_Cost[4], (Tree::Prices{120, 320, 700, 700, 700}));
    EXPECT_EQ(Tree::CommonSkillTree_Cost[9][0], 3000);
    EXPECT_EQ(Tree::SelkaSkillTree_Max, (std::array<int, 9>{1, 5, 5, 5, 1, 5, 5, 5, 1}));
    EXPECT_EQ(Tree::ZorizaSkillTree_Max, (std::array<int, 9>{1, 5, 5, 5, 5, 1, 5, 5, 5}));
    EXPECT_EQ(Tree::CommonSkillTree_Max, (std::array<int, 10>{1, 5, 5, 3, 3, 3, 3, 2, 1, 1}));
    EXPECT_EQ(Tree::CoSkill_FreeRerollCount, (std::array<int, 6>{0, 1, 1, 2, 2, 2}));
}

// The first argument is the area and the second the difficulty. The lists are compared in order
// and with repeats: area 0 at difficulty 8 names enemy 8 twice, and area 6 puts 29 before 26 and
// 27. Sorting a list or removing its duplicates would therefore fail.
TEST(RuleTablesTest, EnemyListsByAreaAndDifficulty) {
    EXPECT_EQ(MainManager::SmallEnemyList(0, 8), (std::vector<int>{0, 1, 2, 8, 8, 10, 18, 7, 16, 29}));
    EXPECT_EQ(MainManager::LargeEnemyList(0, 8), (std::vector<int>{0, 4, 13}));
    // Against difficulty 8 the list lacks enemy 4, which stands between 0 and 13. A harder list is
    // thus not simply an easier one with more ids at the end.
    EXPECT_EQ(MainManager::LargeEnemyList(0, 5), (std::vector<int>{0, 13}));
    EXPECT_EQ(MainManager::SmallEnemyList(7, 7), (std::vector<int>{4, 6, 7, 11, 17, 22, 25, 26, 27}));
    EXPECT_EQ(MainManager::SmallEnemyList(7, 8).back(), 29);
    EXPECT_EQ(MainManager::SmallEnemyList(6, 8), (std::vector<int>{2, 4, 6, 11, 16, 22, 24, 28, 29, 26, 27}));
    EXPECT_EQ(MainManager::SmallEnemyList(3, 5), (std::vector<int>{2, 8, 1, 6, 19, 23, 11}));
    EXPECT_EQ(MainManager::SmallEnemyList(8, 8), (std::vector<int>{5, 6, 7, 28, 12, 13, 20, 24}));
    EXPECT_EQ(MainManager::LargeEnemyList(5, 6), (std::vector<int>{5, 7, 1}));
    // A difficulty of 9, an area of 9 and a negative area give an empty list, so a caller that
    // draws an enemy by index has to check for empty first.
    EXPECT_TRUE(MainManager::LargeEnemyList(0, 9).empty());
    EXPECT_TRUE(MainManager::SmallEnemyList(9, 1).empty());
    EXPECT_TRUE(MainManager::SmallEnemyList(-1, 1).empty());
}

TEST(RuleTablesTest, LoadoutTypesCostsAndDifficultyFactors) {
    EXPECT_EQ(MainManager::CharaTypeRow(3), (std::array<int, 10>{3, 0, 18, 6, 80, 81, 999, 0, 999, 999}));
    EXPECT_EQ(MainManager::CharaTypeRow(6), (std::array<int, 10>{1, 1, 0, 0, 114, 999, 999, 47, 55, 999}));
    EXPECT_EQ(MainManager::CharaTypeRow(9)[2], 999);
    // Index 5 answers 0 here, while GetCost, tested below, charges an item of tier 5 as tier 4.
    // The two lookups treat a tier beyond the prices differently and are not interchangeable.
    EXPECT_EQ(MainManager::ValueOrZero(MainManager::BossRush_RarityCost, 5), 0);
    EXPECT_FLOAT_EQ(MainManager::CausalityToDamage[7], 1.8f);
    EXPECT_FLOAT_EQ(MainManager::LifeMaxToCausality[8], 3.0f);
    EXPECT_EQ(MainManager::EnemyCount_Max[8], 8);
    EXPECT_EQ(MainManager::CommonEvent.back(), 513);
    // All nine prices are 0, so giving any one of them a price fails this loop.
    for (int price :
         {MainManager::ContinueCost, MainManager::StageResultUseCore, MainManager::ResultRewardUseCore,
          MainManager::UnstableCharmCost, MainManager::RerollCost_Item, MainManager::RerollCost_Gun,
          MainManager::RerollCost_ScrapObj, MainManager::RerollCost_Shop, MainManager::RerollCost_Gacha}) {
        EXPECT_EQ(price, 0);
    }
}

// GetCost uses the type to choose the item table, finds the tier of the id there and takes the
// price of that tier. Tiers 0 to 4 cost 2, 3, 8, 20 and 50: blue gun 5 is of tier 1 and so costs
// 3.
TEST(RuleTablesTest, LoadoutPricesFollowTheItemsRarityTier) {
    struct Case {
        int type;  // 0 red gun, 1 blue gun, 2 charm, 3 chip
        int id;
        int cost;
    };
    const Case cases[] = {
        {2, 1, 2},     // tier 0
        {1, 5, 3},     // tier 1
        {3, 10, 8},    // tier 2
        {2, 29, 20},   // tier 3
        {2, 100, 50},  // tier 4, the last priced tier
        {4, 29, 0},    // no such type
        {-1, 29, 0},
    };
    // The capture has to exist before the first lookup, because it also proves that ordinary
    // prices and unknown types are answered without a warning.
    engine::LogCapture log(engine::LogLevel::Warning);
    for (const Case& c : cases) {
        EXPECT_EQ(MainManager::GetCost(c.type, c.id), c.cost) << "type " << c.type << " id " << c.id;
    }
    // This check must come before the lookup of red gun 3, which logs a warning of its own.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(MainManager::GetCost(0, 3), 50) << "red gun 3 is of tier 5, beyond the price list";
    EXPECT_TRUE(log.Contains("GetCost: item 3 of type 0 has rarity tier 5; it costs as tier 4"));
}

TEST(RuleTablesTest, DefaultUnlockListsHoldDistinctIds) {
    // A set collapses repeated ids, so replacing one of the 60 charm ids with another that is
    // already listed would give 59.
    auto distinct = [](const auto& ids) { return std::set<int>(ids.begin(), ids.end()).size(); };
    EXPECT_EQ(distinct(MainManager::DefaultUnlock_SelkaCharm), 60u);
    EXPECT_EQ(distinct(MainManager::DefaultUnlock_ZorizaChip), 26u);
    EXPECT_EQ(distinct(MainManager::DefaultUnlock_RedGun), 15u);
    EXPECT_EQ(distinct(MainManager::DefaultUnlock_BlueGun), 15u);
}

// The ids lie around the table ends: charm 161 has tier 8, while 162 and -1 answer 0. Real items
// can have tier 0 too, as chip 5 does, so a result of 0 does not tell a caller that the id is
// unknown.
TEST(ItemTablesTest, RaritiesAndParameters) {
    struct Case {
        int tier;
        int expected;
    };
    for (Case c :
         {Case{SelkaItemStatus::RarityCheck(161), 8}, Case{SelkaItemStatus::RarityCheck(162), 0},
          Case{SelkaItemStatus::RarityCheck(-1), 0}, Case{SelkaItemStatus::RarityCheck(129), 7},
          Case{SelkaItemStatus::RarityCheck(29), 3}, Case{SelkaItemStatus::RarityCheck(159), 2},
          Case{ZorizaItemStatus::RarityCheck(5), 0}, Case{ZorizaItemStatus::RarityCheck(17), 3},
          Case{ZorizaItemStatus::RarityCheck(68), 3}, Case{ZorizaItemStatus::RarityCheck(69), 0},
          Case{GunModsStatus::RarityCheck_Red(2), 0}, Case{GunModsStatus::RarityCheck_Red(3), 5},
          Case{GunModsStatus::RarityCheck_Red(36), 5}, Case{GunModsStatus::RarityCheck_Red(37), 5},
          Case{GunModsStatus::RarityCheck_Blue(4), 0}, Case{GunModsStatus::RarityCheck_Blue(26), 5},
          Case{GunModsStatus::RarityCheck_Blue(37), 5}, Case{GunModsStatus::RarityCheck_Blue(38), 0}}) {
        EXPECT_EQ(c.tier, c.expected);
    }
    EXPECT_FLOAT_EQ(SelkaItemStatus::SelkaMods[59], 50.0f);
    EXPECT_FLOAT_EQ(SelkaItemStatus::SelkaMods[107], 10.0f);
    EXPECT_FLOAT_EQ(SelkaItemStatus::SelkaMods[195], 20.0f);
    EXPECT_FLOAT_EQ(ZorizaItemStatus::ZorizaMods[19], 50.0f);
    EXPECT_FLOAT_EQ(GunModsStatus::WeaponMods[70], 1.0f);
    EXPECT_FLOAT_EQ(GunModsStatus::WeaponMods[61], 0.7f);
}

// These tests need the running managers. Boot() comes before any use of an Instance, and whatever
// Boot() itself should see, such as another content root, has to be set before it.
class GameRulesWithRecordsTest : public RecordsFixture {};

TEST_F(GameRulesWithRecordsTest, EachLevelOfHeroineNodeFiveStocksThreeCrystalsOfEachElement) {
    Boot();
    engine::GameObject::Create("Selka")->AddComponent<PlayerBase>();
    engine::GameObject::Create("Zoriza")->AddComponent<ZorizaBase>();
    for (auto [level, crystals] : {std::pair{0, 0}, std::pair{1, 3}, std::pair{5, 15}}) {
        SCOPED_TRACE(level);
        // The level is written straight into the tree, so no price is paid and no earlier node is
        // needed.
        SkillTreeStatus::Instance->SelkaSkillTree[5] = level;
        // The managers live through all three passes. Level 5 follows a pass that left 3 crystals
        // of each element and must still end at 15, not 18.
        InGameDataManager::Instance->DataReset();
        InGameDataManager::Instance->NewGameSetUp();
        EXPECT_EQ(InGameDataManager::Instance->ElementCrystal, (std::array<int, 2>{crystals, crystals}));
    }
}

TEST_F(GameRulesWithRecordsTest, ModSlotsFollowAreaAndCommonNodeFive) {
    Boot();
    EXPECT_EQ(GunModsStatus::GetModsCount(1), 1);
    EXPECT_EQ(GunModsStatus::GetModsCount(3), 1);
    EXPECT_EQ(GunModsStatus::GetModsCount(4), 2);
    // The level of 5 is above this node's maximum of 3 in CommonSkillTree_Max, and the count
    // follows the stored level all the same. Area 4 goes from 2 to 7, but area 2 gives 5, so the
    // single slot of the early areas is not simply added to the level.
    SkillTreeStatus::Instance->CommonSkillTree[5] = 5;
    EXPECT_EQ(GunModsStatus::GetModsCount(4), 7);
    EXPECT_EQ(GunModsStatus::GetModsCount(2), 5);
}

TEST_F(GameRulesWithRecordsTest, UnstableCoresNeverFall) {
    Boot();
    MainManager::Core_Unstable_Add(-50);
    MainManager::Core_Unstable_Add(0);
    EXPECT_EQ(TokenStatus::Instance->Core_Unstable, 30);
    // An add of zero or less leaves the total at 30 and writes no record either.
    EXPECT_FALSE(engine::SaveFile().HasKey("TokenStatusData"));
    MainManager::Core_Unstable_Add(MainManager::AdView_GetCoreCount);
    EXPECT_EQ(TokenStatus::Instance->Core_Unstable, 40);
    EXPECT_EQ(Stored("TokenStatusData")["Core_Unstable"], 40);
    // 40 + 2147483600 is 2147483640, which still fits a 32-bit int; the stored total is held at
    // kCoreUnstableMax.
    MainManager::Core_Unstable_Add(2147483600);
    EXPECT_EQ(TokenStatus::Instance->Core_Unstable, MainManager::kCoreUnstableMax);
}

TEST_F(GameRulesWithRecordsTest, DifficultyAndTimeTubesFollowTheStoryFlags) {
    Boot();
    GameSetting& progress = *GameSetting::Instance;
    // This is a reference to the live list. The maxima are worked out from it at every call, so
    // the writes below take effect with no refresh in between.
    std::vector<int>& flags = UnlockManager::Instance->StoryFragList;
    EXPECT_EQ(progress.GetCausalityMax(), 1);
    EXPECT_EQ(progress.GetTimeTubeMax(), 3);
    // With these twelve flags the difficulty rises from 1 to 8, seven steps, and the time tubes
    // from 3 to 8, five steps.
    for (int flag : {4, 7, 10, 14, 15, 18, 21, 5, 8, 12, 16, 19}) {
        flags[static_cast<size_t>(flag)] = 1;
    }
    EXPECT_EQ(progress.GetCausalityMax(), 8);
    EXPECT_EQ(progress.GetTimeTubeMax(), 8);
    flags.clear();
    EXPECT_EQ(progress.GetTimeTubeMax(), 3);
    flags = {0, 0, 0, 0, 1};  // shorter than the flags asked: no read past it
    // Flag 4 is the last of the five entries and is set, which lifts the maximum from 1 to 2;
    // flags beyond the end count as not set.
    EXPECT_EQ(progress.GetCausalityMax(), 2);
}

TEST_F(GameRulesWithRecordsTest, CollectionBonusCountsTiersRoundsDownAndCaps) {
    Boot();
    UnlockManager& unlocks = *UnlockManager::Instance;
    // All four lists are cleared so that the sums come only from the ids set below.
    std::fill(unlocks.UnlockStatus_SelkaCharm.begin(), unlocks.UnlockStatus_SelkaCharm.end(), 0);
    std::fill(unlocks.UnlockStatus_ZorizaChip.begin(), unlocks.UnlockStatus_ZorizaChip.end(), 0);
    std::fill(unlocks.UnlockStatus_RedGun.begin(), unlocks.UnlockStatus_RedGun.end(), 0);
    std::fill(unlocks.UnlockStatus_BlueGun.begin(), unlocks.UnlockStatus_BlueGun.end(), 0);
    unlocks.UnlockStatus_RedGun[36] = 1;  // tier 5: adds nothing
    unlocks.UnlockStatus_BlueGun[37] = 1;
    unlocks.UnlockStatus_RedGun[12] = 1;       // tier 3: 0.9
    unlocks.UnlockStatus_SelkaCharm[29] = 1;   // tier 3: 0.6
    unlocks.UnlockStatus_SelkaCharm[100] = 1;  // cursed: nothing
    unlocks.UnlockStatus_SelkaCharm[7] = 2;    // tier 2, switched off: mode 1 only
    unlocks.UnlockStatus_ZorizaChip[17] = 1;   // tier 3: 0.6
    unlocks.UnlockPowerSet(0);
    EXPECT_FLOAT_EQ(unlocks.UnlockBonus_Gun, 0.9f);
    EXPECT_FLOAT_EQ(unlocks.UnlockBonus_Charm, 0.6f);
    EXPECT_FLOAT_EQ(unlocks.UnlockBonus_Chip, 0.6f);
    // Mode 1 also counts the switched-off charm 7. Its result goes to UnlockBonus_Total, where
    // entry 1 reaches 1.0, while UnlockBonus_Charm keeps the 0.6 that mode 0 gave it.
    unlocks.UnlockPowerSet(1);
    EXPECT_FLOAT_EQ(unlocks.UnlockBonus_Total[1], 1.0f);
    EXPECT_FLOAT_EQ(unlocks.UnlockBonus_Charm, 0.6f);

    std::fill(unlocks.UnlockStatus_RedGun.begin(), unlocks.UnlockStatus_RedGun.end(), 1);
    std::fill(unlocks.UnlockStatus_BlueGun.begin(), unlocks.UnlockStatus_BlueGun.end(), 1);
    std::fill(unlocks.UnlockStatus_SelkaCharm.begin(), unlocks.UnlockStatus_SelkaCharm.end(), 0);
    for (int id : {29, 33, 36, 46, 47, 74, 83, 85, 93, 94, 96, 143, 144, 145, 153, 1}) {  // 15 x 0.6 + 0.2
        unlocks.UnlockStatus_SelkaCharm[static_cast<size_t>(id)] = 1;
    }
    unlocks.UnlockPowerSet(0);
    EXPECT_FLOAT_EQ(unlocks.UnlockBonus_Gun, MainManager::UnlockBonus_Rimit[0]);  // every gun: above the cap
    // Neither 0.6 nor 0.2 is exact in binary, so rounding down must not turn a sum that lands just
    // short of 9.2 into the next lower step.
    EXPECT_FLOAT_EQ(unlocks.UnlockBonus_Charm, 9.2f);
    // Mode 7 is neither of the two modes used above and leaves the charm bonus as it was.
    unlocks.UnlockPowerSet(7);
    EXPECT_FLOAT_EQ(unlocks.UnlockBonus_Charm, 9.2f);
}

TEST_F(GameRulesWithRecordsTest, CatalogueTemplatesCarryTheirIdsAndStats) {
    Boot();
    const ItemResourceStorage& catalogue = *ItemResourceStorage::Instance;
    EXPECT_EQ(catalogue.ObjList_MapObj.size(), 16u);
    EXPECT_EQ(catalogue.ObjList_Enemy_S.size(), 31u);
    EXPECT_EQ(catalogue.ObjList_Enemy_L.size(), 17u);
    // The place in the list is the id: entry 37 must carry GunID 37, so inserting or reordering
    // templates would break every lookup by id.
    engine::GameObject* gun = engine::Instantiate(catalogue.ObjList_BlueGun[37]);
    auto* stats = gun->GetComponent<GunsStatus>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->GunID, 37);
    EXPECT_EQ(stats->guntype, GunsStatus::GunType::Blue);
    EXPECT_EQ(stats->BulletElement, 1);
    EXPECT_GT(stats->Attack, 0);
    // Chip 68 is the last one with a tier of its own. Chips are guns of type Green and need at
    // least one shot.
    engine::GameObject* chip = engine::Instantiate(catalogue.ObjList_ZorizaTip[68]);
    EXPECT_EQ(chip->GetComponent<GunsStatus>()->guntype, GunsStatus::GunType::Green);
    EXPECT_GE(chip->GetComponent<GreenGun>()->MaxShotCount, 1);
}

TEST_F(GameRulesWithRecordsTest, AMissingCatalogueLeavesEveryListEmptyAndNothingIndexedPastIt) {
    // A content folder with the boot's own trees and nothing else.
    std::filesystem::copy(std::filesystem::path(SELKA_SOURCE_DIR) / "content/Boot", data.Path() / "Boot");
    engine::Resources::SetContentRoot(data.Path());
    engine::LogCapture log(engine::LogLevel::Error);
    Boot();
    EXPECT_TRUE(log.Contains(
        "ItemResourceStorage: Catalogue/ItemResourceStorage is missing under the content folder " +
        data.Path().string()));
    // The unlock and achievement lists come out empty without the catalogue, whereas the story
    // flags keep their 50 entries.
    EXPECT_TRUE(UnlockManager::Instance->UnlockStatus_RedGun.empty());
    EXPECT_EQ(UnlockManager::Instance->StoryFragList.size(), 50u);
    EXPECT_TRUE(GameSetting::Instance->AchieveStatus.empty());
}

}  // namespace
}  // namespace game
