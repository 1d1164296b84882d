// The long-lived game manager: global switches, the rule tables as static fields and the operations
// several subsystems share. It keeps no save data; every balance its adders change stays in [0, cap].
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/core/RuleTables.h"

namespace game {

class MainManager : public engine::Behaviour, public engine::Singleton<MainManager>, public RuleTables {
public:
    enum class BuildMode { Develop = 0, Release = 1 };
    enum class TestMode { None = 0, MapTest = 1, LogTest = 2 };

    // One entry of the login bonus's three-day cycle; kinds 0 pure scrap, 1 pure cores, 2 unstable cores.
    struct DayBonusItem {
        int kind = 0;
        int amount = 0;
        bool operator==(const DayBonusItem&) const = default;
    };

    static constexpr int kFramesPerSecond = 60;
    static constexpr int kCoreUnstableMax = 9999999;
    static constexpr int kBossRushTokenMax = 999999;
    static constexpr int kElementCrystalMax = 99999;
    static constexpr int kCursedScrapAchievementTotal = 1000;
    static constexpr int kCursedScrapAchievement = 35;
    static constexpr int kRareStageEvent = 526;
    // (achievement, loadout type) in the order TypeUnlockCheck applies them.
    static constexpr std::array<std::pair<int, int>, 8> kTypeUnlockAchievements = {
        {{39, 1}, {40, 2}, {41, 3}, {42, 4}, {8, 5}, {29, 6}, {30, 7}, {31, 8}}};

    bool isPlayerControllEnabled = true;
    bool Rire_InBattle = false;
    BuildMode buildmode = BuildMode::Release;
    TestMode testmode = TestMode::None;
    int TestArea = 0;
    int TestMapID = 0;
    bool isStoreItemActive = true;
    int Language_MaxCount = 5;
    std::array<float, 5> Language_FontScale = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

    // Rebuilt by SetDayBonusItemCount; the login bonus takes day d's entry as entry d modulo 3. Empty
    // again with every new runtime.
    static std::vector<DayBonusItem>& DayBonusItemList();

    // The mixer whose "bgm_volume" and "se_volume" the options set; null without an audio system.
    static engine::AudioMixer* mixer();

    // Currency adders: a negative count spends, a count of 0 does nothing. Account currencies are
    // saved at once; the callers that spend check the balance first.
    static void Scrap_Pure_Add(int SetCount);
    static void Core_Pure_Add(int SetCount);
    // Never lowers the balance: a count of 0 or below changes nothing.
    static void Core_Unstable_Add(int SetCount);
    static void BossRushToken_Add(int SetCount);
    // Run currencies: changed in the run record, which the run's own save points save.
    static void Scrap_Cursed_Add(int SetCount);
    // Elements 0 and 1; a loss larger than the stock leaves 0.
    static void ElementCrystalAdd(int SetElement, int SetCount);

    // Refills the run's ordinary stage events in table order.
    static void StageEventSetUp();
    // The soul-pod event of a new soul-pod object of a stage room: a due story event, the rare event,
    // a cursed-charm event or the next ordinary event, each ordinary one used once per refill.
    static int GetStageEventID();

    // Unlocks the loadout types whose achievements are held; saves nothing.
    static void TypeUnlockCheck();
    // The boss-rush loadout cost of an item; types 0 red gun, 1 blue gun, 2 charm, 3 chip.
    static int GetCost(int SetItemType, int SetItemID);
    static void SetDayBonusItemCount();
    static int DayBonus_PreScrapCount();
    static int DayBonus_PreCoreCount();
    // Full boss rushes (0 to 2) keep resume data; single-boss challenges (3 to 12) do not.
    static bool GetIsResumeActiveExtraContents(int SetContentsID);
    // The title of an extra content from interface texts; the empty text for an unknown id.
    static std::string GetExtraContentsName(int SetContentsID);

    static void Resources_Unload();
    // Waits until the end of the current frame once.
    static engine::Routine WaitFrame();
    // The same wait while time runs; with the time scale at 0 it finishes at once.
    static engine::Routine WaitFrameTimeScale();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
