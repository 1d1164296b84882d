// The progress record: prologue step, difficulty and seed choices, loadout type, achievements, the
// hidden story seeds and the boss-rush state. Saved whole under "GameSettingData"; on every start
// its lists cover the catalogue and every stored id that indexes a table is back in range.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"
#include "game/core/RecordOrder.h"

namespace game {

class GameSetting : public engine::Behaviour, public engine::Singleton<GameSetting> {
public:
    static constexpr int kExecutionOrder = record_order::kRecords;
    static constexpr std::string_view kSaveKey = "GameSettingData";
    static constexpr int BR_PreSet_MaxCount = 10;
    static constexpr int kEventSeedCount = 6;

    bool isContinueWaiting = false;
    bool isResultWaiting = false;
    bool isTimeBoxGet = false;
    bool isTimeCoreGet = false;
    bool isTimeBoxActive = false;
    bool isManualSeed = false;
    int ManualSeed = 0;
    int PlayerType = 0;
    int CausalityLv = 1;
    int CausalityFixedLv = 1;
    bool isRireWinBonus = false;
    int GameEndFrag = 0;
    std::array<bool, 10> NotificationFrag{};
    std::vector<int> AchieveStatus;
    std::vector<int> EventSeedList;
    int PrologueFrag = 0;
    int Rire_ExtraLifeCount = 0;
    float Rire_LifePer = 0.0f;
    int AvatarID = 0;
    bool BR_EventMode = false;
    std::vector<int> BR_GunID_Red = {0, 0, 0};
    std::vector<int> BR_GunID_Blue = {0, 0, 0};
    std::vector<int> BR_Charm;
    std::vector<int> BR_Chip;
    int ExtraContents_SelectID = 99;
    int BR_Difficulty = 1;
    std::string BR_Record = "None";
    std::string BR_MaskRecord;
    int BR_HighScore = 0;
    int BR_PreSetUseID = 0;
    std::vector<std::string> BR_PreSet;
    int BR_Rire_ExtraLifeCount = 0;
    float BR_Rire_LifePer = 0.0f;
    bool isBossRushRecordUpdateWaiting = false;
    bool isBossRushScoreUpdateWaiting = false;

    // Set before the record starts to keep it from loading its key.
    bool DontLoadTest = false;

    // False when the file could not be written (logged).
    bool DataSave();
    // Highest difficulty the player may choose, 1 to 8.
    int GetCausalityMax() const;
    // Time tubes of a new run, 3 to 8.
    int GetTimeTubeMax() const;
    // Draws the six hidden seeds once per save file and saves them.
    void EventSeedListSet();
    void BR_PreSetCountSetting();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

protected:
    void Awake() override;
    void Start() override;

private:
    void CheckStoredIds();
};

template <class Self, class Visit>
void GameSetting::Fields(Self& self, Visit& visit) {
    visit("isContinueWaiting", self.isContinueWaiting);
    visit("isResultWaiting", self.isResultWaiting);
    visit("isTimeBoxGet", self.isTimeBoxGet);
    visit("isTimeCoreGet", self.isTimeCoreGet);
    visit("isTimeBoxActive", self.isTimeBoxActive);
    visit("isManualSeed", self.isManualSeed);
    visit("ManualSeed", self.ManualSeed);
    visit("PlayerType", self.PlayerType);
    visit("CausalityLv", self.CausalityLv);
    visit("CausalityFixedLv", self.CausalityFixedLv);
    visit("isRireWinBonus", self.isRireWinBonus);
    visit("GameEndFrag", self.GameEndFrag);
    visit("NotificationFrag", self.NotificationFrag);
    visit("AchieveStatus", self.AchieveStatus);
    visit("EventSeedList", self.EventSeedList);
    visit("PrologueFrag", self.PrologueFrag);
    visit("Rire_ExtraLifeCount", self.Rire_ExtraLifeCount);
    visit("Rire_LifePer", self.Rire_LifePer);
    visit("AvatarID", self.AvatarID);
    visit("BR_EventMode", self.BR_EventMode);
    visit("BR_GunID_Red", self.BR_GunID_Red);
    visit("BR_GunID_Blue", self.BR_GunID_Blue);
    visit("BR_Charm", self.BR_Charm);
    visit("BR_Chip", self.BR_Chip);
    visit("ExtraContents_SelectID", self.ExtraContents_SelectID);
    visit("BR_Difficulty", self.BR_Difficulty);
    visit("BR_Record", self.BR_Record);
    visit("BR_MaskRecord", self.BR_MaskRecord);
    visit("BR_HighScore", self.BR_HighScore);
    visit("BR_PreSetUseID", self.BR_PreSetUseID);
    visit("BR_PreSet", self.BR_PreSet);
    visit("BR_Rire_ExtraLifeCount", self.BR_Rire_ExtraLifeCount);
    visit("BR_Rire_LifePer", self.BR_Rire_LifePer);
    visit("isBossRushRecordUpdateWaiting", self.isBossRushRecordUpdateWaiting);
    visit("isBossRushScoreUpdateWaiting", self.isBossRushScoreUpdateWaiting);
}

}  // namespace game
