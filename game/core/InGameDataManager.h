// The record of the current run: mode, story phase, areas and the current area's map, the loadout,
// life, shields, crystals, run currency, once-per-run counters, the run seed with its roll counters
// and the boss-rush counters. Saved whole under "InGameData", which is also the run's continue
// point; every stored id that indexes a table is back in range after each load.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Singleton.h"
#include "game/core/ItemManager.h"
#include "game/core/RecordOrder.h"
#include "game/core/RoomStatus.h"
#include "game/core/SharedList.h"

namespace game {

class InGameDataManager : public engine::Behaviour, public engine::Singleton<InGameDataManager> {
public:
    static constexpr int kExecutionOrder = record_order::kRecords;
    static constexpr std::string_view kSaveKey = "InGameData";
    // LastSelectedRoomID and RoomStatus cost element: none; LastSelectedRoomID after a reset.
    static constexpr int kNone = 999;
    static constexpr int kBeforeFirstRoom = 998;
    static constexpr int kAreaElementSlots = 10;
    static constexpr int kRoomTypeSlots = 15;

    enum class GameMode { MainStory = 0, BossRush = 1, TimeOfSea = 2 };

    bool isResumeDataActive = false;
    GameMode gamemode = GameMode::MainStory;
    int StoryFragID = 0;
    int StartTubeCount = 3;
    int ContinueCount = 1;
    int ContinueRimit_Rire = 5;
    int Scrap_Cursed = 0;
    std::array<int, 2> ElementCrystal{};
    bool isMapDataSetUp = false;
    std::vector<int> RoomStockList;
    int LastSelectedRoomID = kNone;
    int LastSelectedRoomType = kNone;
    int AreaElement_AddViewCount = 0;
    std::vector<int> AreaElement_List;
    std::vector<int> AreaID_List;
    int DestroyEliteCount = 0;
    int BossResumeID = 0;
    RoomStatusMap RoomStatusList;
    std::array<int, kRoomTypeSlots> InStageEnterRoomCount{};
    std::vector<int> ActiveAreaRoom_Battle;
    std::vector<int> ActiveAreaRoom_Item;
    std::vector<int> ActiveAreaRoom_Boss;
    int RoomCount = 0;
    int AreaCount = 1;
    int StageID = 0;
    int EnemyLv = 1;
    std::vector<int> StageEventList;
    int GunID_Red = 0;
    int GunID_Blue = 0;
    // Shared with the live guns after DataSave_Player or DataLoad.
    SharedList<int> GunMods_Red;
    SharedList<int> GunMods_Blue;
    std::array<int, 2> Gun_UpGradeSP{};
    std::array<int, 2> Gun_UpGradeLv{};
    std::vector<int> ItemMods;
    // Shared with the heroine after DataSave_Player.
    SharedList<float> ElementMax{0.0f, 0.0f};
    int Life = 0;
    int ShieldCount = 0;
    float ElementValue = 0.0f;
    std::vector<int> AddLv_ElementValue = {0, 0, 0};
    int AddLv_MaxLife = 0;
    int AddLv_MaxShieldCount = 0;
    int Charm11_Count = 0;
    int Charm18_Count = 0;
    int Charm19_Count = 0;
    int Charm21_Count = 0;
    int Charm28_Count = 0;
    int Charm29_Count = 0;
    int Charm30_Count = 0;
    int Charm33_Count = 0;
    int Charm61_Count = 0;
    int Charm90_Count = 0;
    int Charm143_Count = 0;
    int KiaiUseCount = 0;
    std::array<int, 3> StatusLv{};
    std::vector<int> ZorizaChipList;
    int BaseSeed = 100;
    ItemManager::RandomType randomtype = ItemManager::RandomType::Random;
    std::array<int, 4> AddRarityPer{};
    std::array<int, 4> AddLegendaryPer{};
    std::array<int, 4> AddItemRand{};
    int NextWeaponElement = 0;
    int DestroyEnemyCount = 0;
    int TotalRoomCount = 0;
    bool Rire_InBattle = false;
    int OverClockCore_FinalCount = 0;
    int BossRushStageID = 0;
    int BR_UseGunID_Red = 0;
    int BR_UseGunID_Blue = 0;
    float BR_TimeCount = 0.0f;
    int BossDestroyCount = 0;
    int GageBreakCount = 0;
    int BossEnemyDamage = 0;
    int PlayerDamageCount = 0;
    int BR_ContinueCount = 0;

    // Clears the record for a new run and saves it without the icon.
    void DataReset();
    // Sets a new story run up from the loadout type; DataReset, the seed and the mode come first.
    void NewGameSetUp();
    void SetAreaID();
    // Copies the live heroine and companion in, then saves; the icon shows unless isReset.
    bool DataSave(bool isReset);
    // Loads the saved run again over the live record (a continue).
    void SaveData_Load();
    // Copies the live heroine's guns and the companion's chips into the record.
    void DataSave_Player();
    // Equips the live heroine and companion from the record.
    void DataLoad();
    // Re-bases one roll counter from where the run is: area, room kind and rooms of that kind entered.
    void AddRandSet(int SetTargetID);
    void ZorizaLvSetUp();
    int GetZorizaStatusLv(int StatusID) const;

    SELKA_FIELDS(isResumeDataActive, gamemode, StoryFragID, StartTubeCount, ContinueCount, ContinueRimit_Rire,
                 Scrap_Cursed, ElementCrystal, isMapDataSetUp, RoomStockList, LastSelectedRoomID,
                 LastSelectedRoomType, AreaElement_AddViewCount, AreaElement_List, AreaID_List,
                 DestroyEliteCount, BossResumeID, RoomStatusList, InStageEnterRoomCount,
                 ActiveAreaRoom_Battle, ActiveAreaRoom_Item, ActiveAreaRoom_Boss, RoomCount, AreaCount,
                 StageID, EnemyLv, StageEventList, GunID_Red, GunID_Blue, GunMods_Red, GunMods_Blue,
                 Gun_UpGradeSP, Gun_UpGradeLv, ItemMods, ElementMax, Life, ShieldCount, ElementValue,
                 AddLv_ElementValue, AddLv_MaxLife, AddLv_MaxShieldCount, Charm11_Count, Charm18_Count,
                 Charm19_Count, Charm21_Count, Charm28_Count, Charm29_Count, Charm30_Count, Charm33_Count,
                 Charm61_Count, Charm90_Count, Charm143_Count, KiaiUseCount, StatusLv, ZorizaChipList,
                 BaseSeed, randomtype, AddRarityPer, AddLegendaryPer, AddItemRand, NextWeaponElement,
                 DestroyEnemyCount, TotalRoomCount, Rire_InBattle, OverClockCore_FinalCount, BossRushStageID,
                 BR_UseGunID_Red, BR_UseGunID_Blue, BR_TimeCount, BossDestroyCount, GageBreakCount,
                 BossEnemyDamage, PlayerDamageCount, BR_ContinueCount);

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadStored(bool isReload);
    void CheckStoredIds();
    // The eleven charm counters and the last-stand mark.
    void ZeroOncePerRunCounters();
};

bool ReadJsonValue(const nlohmann::json& stored, InGameDataManager::GameMode& mode);

}  // namespace game
