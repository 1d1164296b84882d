// The unlock record: unlock state of every charm, chip and gun, loadout types, music, story and
// tutorial flags, story-log entries and the collection bonus. Saved whole under "UnlockManagerData";
// on every start its lists cover the catalogue and the excluded items are marked excluded.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Singleton.h"
#include "game/core/RecordOrder.h"

namespace game {

class UnlockManager : public engine::Behaviour, public engine::Singleton<UnlockManager> {
public:
    static constexpr int kExecutionOrder = record_order::kRecords;
    static constexpr std::string_view kSaveKey = "UnlockManagerData";
    static constexpr int TutorialFragCount = 40;
    static constexpr int SubEventFragCount = 10;
    static constexpr int kFlavorLogCount = 350;
    static constexpr int kScenarioFragCount = 300;
    static constexpr int kStoryFragCount = 50;

    // Unlock status per item id.
    static constexpr int kLocked = 0;
    static constexpr int kUnlocked = 1;
    static constexpr int kSwitchedOff = 2;
    static constexpr int kExcluded = 3;

    float UnlockBonus_Gun = 0.0f;
    float UnlockBonus_Charm = 0.0f;
    float UnlockBonus_Chip = 0.0f;
    float UnlockBonus_Log = 0.0f;
    std::array<float, 4> UnlockBonus_Total{};
    std::vector<int> UnlockStatus_SelkaCharm;
    std::vector<int> UnlockStatus_ZorizaChip;
    std::vector<int> UnlockStatus_RedGun;
    std::vector<int> UnlockStatus_BlueGun;
    int UnlockGachaCount = 0;
    std::array<int, 20> UnlockStatus_Type{};
    std::vector<int> FlavorLogStatus;
    std::array<int, 40> UnlockStatus_BGM{};
    std::vector<int> ScenarioFragList;
    std::vector<int> StoryFragList;
    std::vector<int> TutorialFragList;
    std::vector<int> SubEventFragList;

    // False when the file could not be written (logged).
    bool DataSave();
    // Mode 0 writes the three in-play bonuses, mode 1 UnlockBonus_Total; other modes write nothing.
    void UnlockPowerSet(int SetGameModeID);
    void UnlockListAdd();
    void DefaultUnlockCheck();
    void ExclusionItemSet();

    SELKA_FIELDS(UnlockBonus_Gun, UnlockBonus_Charm, UnlockBonus_Chip, UnlockBonus_Log, UnlockBonus_Total,
                 UnlockStatus_SelkaCharm, UnlockStatus_ZorizaChip, UnlockStatus_RedGun, UnlockStatus_BlueGun,
                 UnlockGachaCount, UnlockStatus_Type, FlavorLogStatus, UnlockStatus_BGM, ScenarioFragList,
                 StoryFragList, TutorialFragList, SubEventFragList);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
