// The record of the current run: mode, story phase, areas and the current area's map, the loadout,
// life, shields, crystals, run currency, once-per-run counters, the run seed with its roll counters
// and the boss-rush counters. Saved whole under "InGameData", which is also the run's continue
// point; every stored id that indexes a table is back in range after each load.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"
#include "game/core/ItemManager.h"
#include "game/core/RecordJson.h"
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

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadStored(bool isReload);
    void CheckStoredIds();
    // The eleven charm counters and the last-stand mark.
    void ZeroOncePerRunCounters();
};

inline bool ReadJsonValue(const nlohmann::json& stored, InGameDataManager::GameMode& mode) {
    int value = 0;
    if (!ReadJsonValue(stored, value) || value < 0 || value > 2) {
        return false;
    }
    mode = static_cast<InGameDataManager::GameMode>(value);
    return true;
}

template <class Self, class Visit>
void InGameDataManager::Fields(Self& self, Visit& visit) {
    visit("isResumeDataActive", self.isResumeDataActive);
    visit("gamemode", self.gamemode);
    visit("StoryFragID", self.StoryFragID);
    visit("StartTubeCount", self.StartTubeCount);
    visit("ContinueCount", self.ContinueCount);
    visit("ContinueRimit_Rire", self.ContinueRimit_Rire);
    visit("Scrap_Cursed", self.Scrap_Cursed);
    visit("ElementCrystal", self.ElementCrystal);
    visit("isMapDataSetUp", self.isMapDataSetUp);
    visit("RoomStockList", self.RoomStockList);
    visit("LastSelectedRoomID", self.LastSelectedRoomID);
    visit("LastSelectedRoomType", self.LastSelectedRoomType);
    visit("AreaElement_AddViewCount", self.AreaElement_AddViewCount);
    visit("AreaElement_List", self.AreaElement_List);
    visit("AreaID_List", self.AreaID_List);
    visit("DestroyEliteCount", self.DestroyEliteCount);
    visit("BossResumeID", self.BossResumeID);
    visit("RoomStatusList", self.RoomStatusList);
    visit("InStageEnterRoomCount", self.InStageEnterRoomCount);
    visit("ActiveAreaRoom_Battle", self.ActiveAreaRoom_Battle);
    visit("ActiveAreaRoom_Item", self.ActiveAreaRoom_Item);
    visit("ActiveAreaRoom_Boss", self.ActiveAreaRoom_Boss);
    visit("RoomCount", self.RoomCount);
    visit("AreaCount", self.AreaCount);
    visit("StageID", self.StageID);
    visit("EnemyLv", self.EnemyLv);
    visit("StageEventList", self.StageEventList);
    visit("GunID_Red", self.GunID_Red);
    visit("GunID_Blue", self.GunID_Blue);
    visit("GunMods_Red", self.GunMods_Red);
    visit("GunMods_Blue", self.GunMods_Blue);
    visit("Gun_UpGradeSP", self.Gun_UpGradeSP);
    visit("Gun_UpGradeLv", self.Gun_UpGradeLv);
    visit("ItemMods", self.ItemMods);
    visit("ElementMax", self.ElementMax);
    visit("Life", self.Life);
    visit("ShieldCount", self.ShieldCount);
    visit("ElementValue", self.ElementValue);
    visit("AddLv_ElementValue", self.AddLv_ElementValue);
    visit("AddLv_MaxLife", self.AddLv_MaxLife);
    visit("AddLv_MaxShieldCount", self.AddLv_MaxShieldCount);
    visit("Charm11_Count", self.Charm11_Count);
    visit("Charm18_Count", self.Charm18_Count);
    visit("Charm19_Count", self.Charm19_Count);
    visit("Charm21_Count", self.Charm21_Count);
    visit("Charm28_Count", self.Charm28_Count);
    visit("Charm29_Count", self.Charm29_Count);
    visit("Charm30_Count", self.Charm30_Count);
    visit("Charm33_Count", self.Charm33_Count);
    visit("Charm61_Count", self.Charm61_Count);
    visit("Charm90_Count", self.Charm90_Count);
    visit("Charm143_Count", self.Charm143_Count);
    visit("KiaiUseCount", self.KiaiUseCount);
    visit("StatusLv", self.StatusLv);
    visit("ZorizaChipList", self.ZorizaChipList);
    visit("BaseSeed", self.BaseSeed);
    visit("randomtype", self.randomtype);
    visit("AddRarityPer", self.AddRarityPer);
    visit("AddLegendaryPer", self.AddLegendaryPer);
    visit("AddItemRand", self.AddItemRand);
    visit("NextWeaponElement", self.NextWeaponElement);
    visit("DestroyEnemyCount", self.DestroyEnemyCount);
    visit("TotalRoomCount", self.TotalRoomCount);
    visit("Rire_InBattle", self.Rire_InBattle);
    visit("OverClockCore_FinalCount", self.OverClockCore_FinalCount);
    visit("BossRushStageID", self.BossRushStageID);
    visit("BR_UseGunID_Red", self.BR_UseGunID_Red);
    visit("BR_UseGunID_Blue", self.BR_UseGunID_Blue);
    visit("BR_TimeCount", self.BR_TimeCount);
    visit("BossDestroyCount", self.BossDestroyCount);
    visit("GageBreakCount", self.GageBreakCount);
    visit("BossEnemyDamage", self.BossEnemyDamage);
    visit("PlayerDamageCount", self.PlayerDamageCount);
    visit("BR_ContinueCount", self.BR_ContinueCount);
}

}  // namespace game
