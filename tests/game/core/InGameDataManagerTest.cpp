// The run record: reset values, the area list, the roll counters' re-basing, save and reload field by
// field, hostile stored records, and the copy of the live heroine and companion into it and back.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Reachability.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/RecordStorage.h"
#include "game/core/UnlockManager.h"
#include "game/shell/AnalyticsClient.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

using nlohmann::json;

// Drives the run record through its singletons: a test fills fields or stores raw JSON, calls a
// reset, save, load or equip step, then reads the record, the live heroine or the log. SetUp
// forces reachability off before booting, so a test that wants an analytics event has to turn it
// on itself. Data travels from record to store and back across a restart, and between record and
// heroine, where gun mods and element maxima are shared lists and not copies. Tests that touch the
// heroine make her and the companion first.
class InGameDataManagerTest : public RecordsFixture {
protected:
    void SetUp() override {
        engine::Reachability::SetOverride(false);
        Boot();
    }
    static InGameDataManager& record() { return *InGameDataManager::Instance; }
    static bool IconShowing() { return DataSaveRoot::Instance->SaveIcon->activeSelf(); }
    // Called before the step under test, so that IconShowing afterwards reports what that step did
    // and not an earlier save.
    static void HideIcon() { DataSaveRoot::Instance->SaveIcon->SetActive(false); }
    // Flags index StoryFragList directly, so they must lie within it. None is cleared, so
    // successive calls in a test add up.
    static void SetStoryFlags(std::initializer_list<int> flags) {
        for (int flag : flags) {
            UnlockManager::Instance->StoryFragList[static_cast<size_t>(flag)] = 1;
        }
    }
    // The run scene's heroine and companion, as the scene builder makes them.
    static void MakeHeroineAndCompanion() {
        engine::GameObject::Create("Selka")->AddComponent<PlayerBase>();
        engine::GameObject::Create("Zoriza")->AddComponent<ZorizaBase>();
    }
    static std::vector<int> EquippedChips() {
        std::vector<int> chips;
        for (const auto& chip : ZorizaBase::Instance->EquipGunStatus) {
            chips.push_back(chip->GunID);
        }
        return chips;
    }
};

TEST_F(InGameDataManagerTest, ResetGivesItsOwnValuesAndSavesWithoutTheIcon) {
    record().EnemyLv = 5;
    record().BaseSeed = 4242;
    record().ItemMods = {3, 4};
    record().AddItemRand = {1, 2, 3, 4};
    GameSetting::Instance->isContinueWaiting = true;
    HideIcon();
    engine::LogCapture log;
    record().DataReset();

    EXPECT_EQ(record().LastSelectedRoomID, 998);
    EXPECT_EQ(record().LastSelectedRoomType, 999);
    EXPECT_EQ(record().EnemyLv, 0);
    EXPECT_EQ(record().ContinueCount, 999);
    EXPECT_EQ(record().AreaElement_List, std::vector<int>(10, 0));
    EXPECT_EQ(record().AddLv_ElementValue, std::vector<int>(2, 0));
    EXPECT_TRUE(record().ItemMods.empty());
    EXPECT_EQ(record().AddItemRand, (std::array<int, 4>{}));
    EXPECT_EQ(record().BaseSeed, 4242) << "the seed is kept";
    EXPECT_FALSE(GameSetting::Instance->isContinueWaiting);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"ResumeData_Reset", "InGameData_Save"}));
    EXPECT_FALSE(IconShowing());
    EXPECT_EQ(Stored("InGameData")["LastSelectedRoomID"], 998);

    // A direct save of the same record does pop the icon, so the hidden icon above is the reset's
    // doing.
    record().DataSave(false);
    EXPECT_TRUE(IconShowing());
}

TEST_F(InGameDataManagerTest, SavedRunLoadsBackEqualFieldByField) {
    InGameDataManager& run = record();
    run.gamemode = InGameDataManager::GameMode::BossRush;
    run.StoryFragID = 14;
    // Each value is one the load accepts, otherwise it would be replaced and the comparison would
    // fail. AreaCount 3 is the last index of the four areas listed here.
    run.AreaID_List = {3, 4, 5, 6};
    run.AreaCount = 3;
    run.StageID = 5;
    run.LastSelectedRoomType = 4;
    run.RoomStatusList[2] = RoomStatus{{7, 4, 1, 12, 3, 2}};
    run.RoomStatusList[19] = RoomStatus{{0, 10, 999, 0, 1, 19}};
    run.InStageEnterRoomCount[4] = 3;
    run.GunID_Red = 18;
    run.GunMods_Red = SharedList<int>{4, 9};
    run.ItemMods = {80, 81, 129};
    run.ElementMax = SharedList<float>{12.5f, 30.0f};
    run.ElementValue = 7.25f;
    run.ZorizaChipList = {0, 47};
    run.BaseSeed = -3888885;
    run.randomtype = ItemManager::RandomType::FixSeed;
    run.AddRarityPer = {3, 6, 10, 20};
    // 243000 is the counter base for area 2, room kind 4 and three rooms entered; 243002 is that
    // base two steps on.
    run.AddItemRand = {100000, 243000, 243002, 7};
    run.BR_TimeCount = 81.5f;
    run.Charm61_Count = 1;
    json saved = RecordToJson(run);
    ASSERT_TRUE(run.DataSave(false));

    Restart();
    json loaded = RecordToJson(record());
    for (auto& [field, value] : saved.items()) {
        EXPECT_EQ(loaded[field], value) << field;
    }
    EXPECT_EQ(loaded.size(), saved.size());
}

TEST_F(InGameDataManagerTest, ContinueReloadsTheLastSavedRun) {
    record().Life = 40;
    record().ItemMods = {5};
    record().DataSave(true);
    record().Life = 3;
    record().ItemMods = {5, 6, 7};
    engine::LogCapture log;
    record().SaveData_Load();
    EXPECT_EQ(record().Life, 40);
    EXPECT_EQ(record().ItemMods, std::vector<int>{5});
    EXPECT_TRUE(log.Contains("InGameData_Load(Into)"));
    // Contains must match whole log texts for this to hold, since the longer line with (Into) is
    // present.
    EXPECT_FALSE(log.Contains("InGameData_Load")) << "a reload names itself once";
}

TEST_F(InGameDataManagerTest, StoredRunWithIdsOutsideTheTablesLoadsSafely) {
    // Out-of-range input is handled in three ways: a single id falls back to its default, a bad
    // entry in a variable list is dropped, and a bad entry in a fixed-length array is replaced in
    // place so that its neighbours keep their positions.
    Store("InGameData", {{"GunID_Red", 38},
                         {"GunID_Blue", -1},
                         {"BR_UseGunID_Red", 1000},
                         {"GunMods_Red", {3, 71, -4, 8}},
                         {"ItemMods", {5, 162, 20}},
                         {"ZorizaChipList", {0, 69}},
                         {"AreaID_List", {0, 12, 2}},
                         {"AreaCount", 7},
                         {"StageID", 9},
                         {"LastSelectedRoomType", 15},
                         {"NextWeaponElement", 2},
                         {"BossResumeID", 5},
                         {"gamemode", 7},
                         {"randomtype", "FixSeed"},
                         {"Life", "full"},
                         {"AddRarityPer", {2147483647, 3}},
                         {"AddLv_ElementValue", {4}},
                         {"ElementMax", json::array()},
                         {"RoomStatusList",
                          {{3, {1, 4, 0, 10, 2, 3}}, {25, {1, 4, 0, 10, 2, 25}}, {4, {1, 4, 5, 10, 2, 4}}}},
                         {"InStageEnterRoomCount", {1, 2}}});
    engine::LogCapture log;
    Restart();

    const InGameDataManager& run = record();
    EXPECT_EQ(run.GunID_Red, 0);
    EXPECT_EQ(run.GunID_Blue, 0);
    EXPECT_EQ(run.BR_UseGunID_Red, 0);
    EXPECT_EQ(run.GunMods_Red.get(), (std::vector<int>{3, 8}));
    EXPECT_EQ(run.ItemMods, (std::vector<int>{5, 20}));
    EXPECT_EQ(run.ZorizaChipList, std::vector<int>{0});
    EXPECT_EQ(run.AreaID_List, (std::vector<int>{0, 2}));
    // AreaCount is judged against the list after its own cleaning: {0, 12, 2} becomes {0, 2}, so
    // the stored 7 is brought down to the last index, 1.
    EXPECT_EQ(run.AreaCount, 1);
    EXPECT_EQ(run.StageID, 0);
    EXPECT_EQ(run.LastSelectedRoomType, 999);
    EXPECT_EQ(run.NextWeaponElement, 0);
    EXPECT_EQ(run.BossResumeID, 0);
    EXPECT_EQ(run.gamemode, InGameDataManager::GameMode::MainStory);
    EXPECT_EQ(run.randomtype, ItemManager::RandomType::Random);
    EXPECT_EQ(run.Life, 0);
    // 2147483647 becomes 0 in its own slot, 3 stays at index 1, and the two absent entries are
    // filled with 0.
    EXPECT_EQ(run.AddRarityPer, (std::array<int, 4>{0, 3, 0, 0}));
    EXPECT_EQ(run.AddLv_ElementValue, (std::vector<int>{4, 0}));
    EXPECT_EQ(run.ElementMax.get(), (std::vector<float>{0.0f, 0.0f}));
    // Room 25 is off the map. Room 4 differs from the accepted room 3, apart from its own number,
    // in the third value alone: 5 in place of 0.
    ASSERT_EQ(run.RoomStatusList.size(), 1u);
    EXPECT_EQ(run.RoomStatusList.at(3)[RoomStatus::kCost], 10);
    EXPECT_EQ(run.InStageEnterRoomCount[1], 2);
    EXPECT_TRUE(log.Contains("InGameData: stored GunID_Red 38 is out of range; 0 is used"));
    EXPECT_TRUE(log.Contains("InGameData: stored ItemMods 162 is out of range; the entry is dropped"));
    EXPECT_TRUE(log.Contains("InGameData: stored field Life has the wrong type; the default is kept"));
    EXPECT_TRUE(log.Contains("InGameData: stored room 25 is not a room of the map; it is dropped"));

    // The rolls still work on what was kept.
    EXPECT_EQ(ItemManager::Instance->GetItemID(ItemManager::kCharm, 0, {}, 0) >= 0, true);
}

TEST_F(InGameDataManagerTest, TheEmergencyEncounterIsTheLastBossFormASaveMayHold) {
    // The two values straddle the limit: 3 is kept and 4, one past it, falls back to 0. Each pass
    // stores a new record before it restarts.
    for (const auto& [stored, loaded] : {std::pair{3, 3}, std::pair{4, 0}}) {
        Store("InGameData", {{"BossResumeID", stored}});
        engine::LogCapture log;
        Restart();
        EXPECT_EQ(record().BossResumeID, loaded) << "stored " << stored;
    }
}

TEST_F(InGameDataManagerTest, CountersRebaseOnAreaRoomKindAndRoomsOfThatKind) {
    record().AreaCount = 2;
    record().LastSelectedRoomType = 4;
    record().InStageEnterRoomCount[4] = 3;
    engine::LogCapture log;
    record().AddRandSet(1);
    // Area, room kind and rooms of that kind take separate decimal places: 200000 + 40000 + 3000 =
    // 243000. Entering one more room of the kind moves the base by 1000.
    EXPECT_EQ(record().AddItemRand[1], 2 * 100000 + 4 * 10000 + 3 * 1000);
    EXPECT_TRUE(log.Contains("SetAddRand:1->243000"));
}

struct AreaCase {
    std::vector<int> storyFlags;
    int storyPhase;
    int causality;
    std::vector<int> expectedTail;  // areas after the first three
};

TEST_F(InGameDataManagerTest, AreaListFollowsTimeTubesStoryPhaseAndDifficulty) {
    // Phases 0 and 5 give fixed lists in a fixed order. Phase 5 gives {1, 0, 2} until story flag 5
    // is set, and {3, 4, 5} from then on.
    record().StoryFragID = 0;
    record().SetAreaID();
    EXPECT_EQ(record().AreaID_List, (std::vector<int>{0, 1, 2}));
    record().StoryFragID = 5;
    record().SetAreaID();
    EXPECT_EQ(record().AreaID_List, (std::vector<int>{1, 0, 2}));
    SetStoryFlags({5});
    record().SetAreaID();
    EXPECT_EQ(record().AreaID_List, (std::vector<int>{3, 4, 5}));

    SetStoryFlags({8, 12});
    // Causality 4 and 5 sit on either side of the limit for area 7: at phase 21 they give {6} and
    // {6, 7}, at phase 31 nothing and {7}. Phase 20 adds no area even at causality 8.
    const AreaCase cases[] = {{{}, 0, 8, {}},      {{}, 10, 1, {6}},    {{}, 20, 8, {}},
                              {{}, 21, 4, {6}},    {{}, 21, 5, {6, 7}}, {{}, 30, 4, {6}},
                              {{}, 30, 5, {6, 7}}, {{}, 31, 4, {}},     {{}, 31, 5, {7}}};
    for (const AreaCase& area : cases) {
        SCOPED_TRACE(area.storyPhase);
        record().StoryFragID = area.storyPhase;
        GameSetting::Instance->CausalityLv = area.causality;
        int mapCounter = record().AddItemRand[0];
        record().SetAreaID();
        ASSERT_GE(record().AreaID_List.size(), 3u);
        std::vector<int> first(record().AreaID_List.begin(), record().AreaID_List.begin() + 3);
        // The drawn order is random, so a sorted copy is used: equal neighbours would reveal a
        // repeated area, and the last entry is the largest id.
        std::sort(first.begin(), first.end());
        EXPECT_TRUE(std::adjacent_find(first.begin(), first.end()) == first.end());
        EXPECT_LE(first.back(), 5);
        EXPECT_EQ(std::vector<int>(record().AreaID_List.begin() + 3, record().AreaID_List.end()),
                  area.expectedTail);
        // One roll is spent for each of the three drawn areas; the tail costs none, whether it
        // holds zero, one or two areas.
        EXPECT_EQ(record().AddItemRand[0], mapCounter + 3);
    }
}

TEST_F(InGameDataManagerTest, CompanionLevelsAddStoryProgressToTheCurrentValues) {
    SetStoryFlags({4, 9, 11});
    record().StatusLv = {1, 0, 0};
    record().ZorizaLvSetUp();
    // Each level rises by 4 on top of what was there: 1 + 4 = 5 for the first and 0 + 4 = 4 for
    // the others.
    EXPECT_EQ(record().StatusLv, (std::array<int, 3>{5, 4, 4}));
    EXPECT_EQ(record().GetZorizaStatusLv(0), 5);
    // Index 3 is one past the three levels and reads as 0.
    EXPECT_EQ(record().GetZorizaStatusLv(3), 0);
}

TEST_F(InGameDataManagerTest, NewRunEquipsTheLoadoutAndSharesTheModLists) {
    MakeHeroineAndCompanion();
    GameSetting::Instance->PlayerType = 3;  // life 3, guns 18 and 6, charms 80 and 81, chip 0
    SetStoryFlags({10});
    MainManager::Instance->Rire_InBattle = true;
    engine::Reachability::SetOverride(true);
    record().DataReset();
    record().StoryFragID = 7;
    record().NewGameSetUp();
    runtime->Step();
    EXPECT_EQ(AnalyticsClient::RecordedEvents(), std::vector<std::string>{"StoryFrag_7"});
    EXPECT_FALSE(MainManager::Instance->Rire_InBattle);

    PlayerBase& heroine = *PlayerBase::Instance;
    EXPECT_EQ(record().ItemMods, (std::vector<int>{129, 80, 81}));
    EXPECT_EQ(record().ZorizaChipList, std::vector<int>{0});
    EXPECT_EQ(record().AddLv_MaxLife, 3);
    // The maximum is 100 plus 10 for each of the 3 life levels, and a new run starts full.
    EXPECT_EQ(record().Life, 130);
    EXPECT_EQ(record().ShieldCount, 0);
    EXPECT_EQ(record().AreaID_List, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(record().StageID, 0);
    EXPECT_EQ(record().ContinueRimit_Rire, 5);
    EXPECT_EQ(record().StageEventList.size(), MainManager::CommonEvent.size());
    EXPECT_EQ(record().AddItemRand[1], 1) << "the next weapon element is one item roll";
    EXPECT_EQ(heroine.CharmList[129], 1);
    ASSERT_TRUE(heroine.GunsStatus[0] && heroine.GunsStatus[1]);
    EXPECT_EQ(heroine.GunsStatus[0]->GunID, 18);
    EXPECT_EQ(heroine.GunsStatus[1]->GunID, 6);
    EXPECT_EQ(EquippedChips(), std::vector<int>{0});

    heroine.GunsStatus[0]->GunMods.push_back(9);
    EXPECT_EQ(record().GunMods_Red.get(), std::vector<int>{9}) << "the record shares the gun's list";
    // Unlike the mods, the upgrade level is a plain number on the gun, and the record gets it when
    // DataSave copies the heroine.
    heroine.GunsStatus[1]->UpgradeLv = 4;
    ASSERT_TRUE(record().DataSave(false));
    EXPECT_EQ(record().Gun_UpGradeLv[1], 4);
    EXPECT_TRUE(record().ElementMax.IsSameList(heroine.ElementMax));

    record().DataReset();
    EXPECT_TRUE(heroine.GunsStatus[0]->GunMods.empty()) << "the reset empties the shared list in place";
    EXPECT_EQ(record().GunID_Red, 18) << "the reset's save copies the live heroine back";
}

struct MaximumCase {
    std::vector<int> charms;
    int lifeLevels;
    int shieldLevels;
    int maxLife;
    int maxShield;
};

TEST_F(InGameDataManagerTest, HeroineMaximaClampTheRecordedLifeAndShields) {
    MakeHeroineAndCompanion();
    // The last case computes 115 x (1 - 0.8f) in float, which lands just below 23.
    const MaximumCase cases[] = {
        {{}, 2, 1, 120, 1},   {{74}, 2, 1, 1, 1},        {{13}, 0, 0, 60, 0},
        {{87}, 0, 3, 200, 0}, {{86, 157}, 0, 1, 100, 4}, {{13, 46, 158}, 0, 20, 22, 10},
    };
    for (const MaximumCase& maximum : cases) {
        SCOPED_TRACE(maximum.maxLife);
        record().ItemMods = maximum.charms;
        record().AddLv_MaxLife = maximum.lifeLevels;
        record().AddLv_MaxShieldCount = maximum.shieldLevels;
        // 500 and 50 exceed every maximum in the table, so a value that comes back equal to the
        // maximum must have been clamped.
        record().Life = 500;
        record().ShieldCount = 50;
        PlayerBase::Instance->CharmListReload();
        EXPECT_EQ(PlayerBase::Instance->GetMaxLife(), maximum.maxLife);
        EXPECT_EQ(PlayerBase::Instance->GetMaxShield(), maximum.maxShield);
        // Charm 74 is the exception: the maximum becomes 1, yet the recorded life stays at 500.
        // Shields are still clamped in that case.
        EXPECT_EQ(record().Life, maximum.charms == std::vector<int>{74} ? 500 : maximum.maxLife);
        EXPECT_EQ(record().ShieldCount, maximum.maxShield);
    }
}

TEST_F(InGameDataManagerTest, ManyCharmsAndCursedCharmsGrantTheirAchievements) {
    MakeHeroineAndCompanion();
    const std::vector<int>& achieved = GameSetting::Instance->AchieveStatus;
    // Nine charms and the cursed 100 and 101 make eleven, enough for achievement 24 and short of
    // 25.
    record().ItemMods = {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101};
    PlayerBase::Instance->CharmListReload();
    EXPECT_EQ(achieved[24], 1);
    EXPECT_EQ(achieved[25], 0);
    EXPECT_EQ(achieved[33], 0) << "two cursed charms are not enough";
    // The charm goes into the record without a reload, so the frame step alone has to notice the
    // third cursed one.
    record().ItemMods.push_back(102);
    runtime->Step();
    EXPECT_EQ(achieved[33], 1) << "the heroine checks every frame";
}

TEST_F(InGameDataManagerTest, ContinueEquipsTheSavedGunsAndChipsAgain) {
    MakeHeroineAndCompanion();
    record().GunID_Red = 2;
    record().GunID_Blue = 7;
    record().GunMods_Blue = SharedList<int>{1, 30};
    record().Gun_UpGradeSP = {1, 2};
    record().ZorizaChipList = {5, 12};
    record().DataLoad();
    runtime->Step();
    record().DataSave(false);

    record().ZorizaChipList.clear();
    PlayerBase::Instance->GunsStatus[1]->GunMods.push_back(44);
    // The order matters: SaveData_Load refills the record, and DataLoad equips from whatever the
    // record holds at that moment.
    record().SaveData_Load();
    record().DataLoad();
    runtime->Step();
    runtime->Step();

    const PlayerBase& heroine = *PlayerBase::Instance;
    EXPECT_EQ(heroine.GunsStatus[0]->GunID, 2);
    EXPECT_EQ(heroine.GunsStatus[1]->GunMods.get(), (std::vector<int>{1, 30}));
    EXPECT_EQ(heroine.GunsStatus[1]->ModsAddCount, 2);
    EXPECT_EQ(heroine.GunHolder[1]->children().size(), 1u) << "the replaced gun is gone";
    EXPECT_EQ(EquippedChips(), (std::vector<int>{5, 12}));
}

}  // namespace
}  // namespace game
