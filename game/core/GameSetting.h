// The progress record: prologue step, difficulty and seed choices, loadout type, achievements, the
// hidden story seeds and the boss-rush state. Saved whole under "GameSettingData"; on every start
// its lists cover the catalogue and every stored id that indexes a table is back in range.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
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

    SELKA_FIELDS(isContinueWaiting, isResultWaiting, isTimeBoxGet, isTimeCoreGet, isTimeBoxActive,
                 isManualSeed, ManualSeed, PlayerType, CausalityLv, CausalityFixedLv, isRireWinBonus,
                 GameEndFrag, NotificationFrag, AchieveStatus, EventSeedList, PrologueFrag,
                 Rire_ExtraLifeCount, Rire_LifePer, AvatarID, BR_EventMode, BR_GunID_Red, BR_GunID_Blue,
                 BR_Charm, BR_Chip, ExtraContents_SelectID, BR_Difficulty, BR_Record, BR_MaskRecord,
                 BR_HighScore, BR_PreSetUseID, BR_PreSet, BR_Rire_ExtraLifeCount, BR_Rire_LifePer,
                 isBossRushRecordUpdateWaiting, isBossRushScoreUpdateWaiting);

protected:
    void Awake() override;
    void Start() override;

private:
    void CheckStoredIds();
};

}  // namespace game
