// The game manager's registration, adders, unlocks, costs, soul-pod event choice, extra-content names
// and waits. Balances are computed in 64 bits so that no count can wrap them before the caps apply.
#include "game/core/MainManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/AchieveManager.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/PayoutAmount.h"
#include "game/core/RecordLists.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"

namespace game {

using namespace engine;

namespace {

// The story event of a story phase, offered until the phase's story flag is set.
constexpr std::array<std::pair<int, int>, 13> kStoryStageEvents = {{{2, 58},
                                                                    {3, 72},
                                                                    {5, 96},
                                                                    {6, 76},
                                                                    {8, 100},
                                                                    {9, 80},
                                                                    {11, 65},
                                                                    {12, 104},
                                                                    {13, 84},
                                                                    {16, 108},
                                                                    {17, 88},
                                                                    {19, 112},
                                                                    {20, 92}}};
// The cursed-charm event by the item stream's draw 0 to 4; higher draws take an ordinary event.
constexpr std::array<int, 5> kCursedStageEvents = {395, 395, 403, 411, 420};
// GetStageEventID compares one draw below this bound with a single value, so a larger number makes
// the rare event rarer.
constexpr int kRareStageEventDraws = 128;
constexpr int kDayBonusScrapBase = 50;
// With four story flags at 1 the scrap bonus is 50 + 5 * 4 = 70.
constexpr int kDayBonusScrapPerStoryFlag = 5;

// The new balance of a spend or gain, kept in [0, cap]. A spend below 0 is the caller's unchecked
// spend: it empties the balance, with a log line, and never leaves it negative.
int AddCapped(const char* currency, int balance, int count, int64_t cap) {
    // One operand has to be widened before the addition: 2147483000 + 1000 does not fit an int,
    // but as 2147484000 it reaches the cap below intact.
    int64_t total = static_cast<int64_t>(balance) + count;
    if (total < 0) {
        // The count is widened before its sign is turned, because negating the lowest int would
        // overflow.
        Log::Warning(std::string(currency) + ": spending " + std::to_string(-static_cast<int64_t>(count)) +
                     " of " + std::to_string(balance) + " would go below 0; the balance stays at 0");
        return 0;
    }
    // Spending the exact balance gives 0 here without a log line. The cap also applies to a spend,
    // so a stored balance above it comes down to the cap. The cast relies on the caller passing a
    // cap that fits an int.
    return static_cast<int>(std::min(total, cap));
}

// Adds to one account currency and saves the record; a count of 0 does nothing.
void AddToken(int TokenStatus::*field, const char* currency, int count, int64_t cap) {
    if (count == 0) {
        return;
    }
    TokenStatus& tokens = TokenStatus::Required();
    // The member pointer picks which balance of the record changes, so the account currencies
    // share this body. The new value must be in place before the save that follows.
    tokens.*field = AddCapped(currency, tokens.*field, count, cap);
    tokens.DataSave();
}

// Gives the event of the run's current phase, or nothing, in which case GetStageEventID goes on to
// its other choices. Phase 5 with 2 areas and its flag at 0 gives 96; phase 9 has to wait for 3
// areas before it gives 80.
std::optional<int> StoryStageEvent(const InGameDataManager& run) {
    int phase = run.StoryFragID;
    int areasNeeded = phase >= 9 ? 3 : 2;
    // Any value but 0 counts as set here, whereas DayBonus_PreScrapCount counts only entries equal
    // to 1.
    bool flagSet = EntryOr(UnlockManager::Required().StoryFragList, phase) != 0;
    if (run.AreaCount < areasNeeded || flagSet) {
        return std::nullopt;
    }
    for (auto [storyPhase, event] : kStoryStageEvents) {
        if (storyPhase == phase) {
            return event;
        }
    }
    // Phases without a row in the table, such as 4 or 7, end here even when enough areas are done.
    return std::nullopt;
}

// Interface text n as stored.
std::string InterfaceText(int TextID) {
    return ExcelSheetManager::Required().LanguageTextSearch(TextID, false);
}

// The single-boss challenges 3 to 8 name their boss by these texts.
constexpr std::array<int, 6> kChallengeBossTexts = {215, 217, 218, 216, 220, 219};
constexpr int kBossRushText = 477;
constexpr int kChallengeText = 128;

std::string ChallengeName(const std::string& boss) {
    return InterfaceText(kChallengeText) + " " + boss;
}

// A draw of the run's item stream in [min, max).
int ItemRoll(int min, int max) {
    return ItemManager::Required().GetItemRand(min, max);
}

}  // namespace

void MainManager::Awake() {
    // A manager that is refused registration stops here, so it neither sets the frame rate nor is
    // kept across scene loads.
    if (!RegisterInstance(*this)) {
        return;
    }
    Time::SetTargetFrameRate(kFramesPerSecond);
    DontDestroyOnLoad(&gameObject());
}

void MainManager::Start() {
    UnlockManager::Required().UnlockPowerSet(0);
    ConfigHolder::Required().ConfigLoad();
}

AudioMixer* MainManager::mixer() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? &audio->mixer() : nullptr;
}

void MainManager::Scrap_Pure_Add(int SetCount) {
    AddToken(&TokenStatus::Scrap_Pure, "Scrap_Pure", SetCount, TokenMax);
}

void MainManager::Core_Pure_Add(int SetCount) {
    AddToken(&TokenStatus::Core_Pure, "Core_Pure", SetCount, TokenMax);
}

void MainManager::Core_Unstable_Add(int SetCount) {
    // AddToken filters out only 0, so without this test a negative count would spend cores.
    if (SetCount > 0) {
        AddToken(&TokenStatus::Core_Unstable, "Core_Unstable", SetCount, kCoreUnstableMax);
    }
}

void MainManager::BossRushToken_Add(int SetCount) {
    AddToken(&TokenStatus::BossRush_Token, "BossRush_Token", SetCount, kBossRushTokenMax);
}

void MainManager::Scrap_Cursed_Add(int SetCount) {
    if (SetCount == 0) {
        return;
    }
    int& scrap = InGameDataManager::Required().Scrap_Cursed;
    // The only ceiling is the range of int: 2147483000 + 1000 ends at 2147483647.
    scrap = AddCapped("Scrap_Cursed", scrap, SetCount, std::numeric_limits<int>::max());
    // The test looks at the balance after the change, not at the amount gained, so a spend from
    // 1500 to 1200 asks for the achievement again.
    if (scrap >= kCursedScrapAchievementTotal) {
        AchieveManager::Achieve_Get(kCursedScrapAchievement);
    }
}

void MainManager::ElementCrystalAdd(int SetElement, int SetCount) {
    if (SetCount == 0) {
        return;
    }
    std::array<int, 2>& crystals = InGameDataManager::Required().ElementCrystal;
    // The sign is tested before the cast, since a negative element would turn into a huge index.
    if (SetElement < 0 || static_cast<size_t>(SetElement) >= crystals.size()) {
        Log::Warning("ElementCrystalAdd: element " + std::to_string(SetElement) + " has no crystals");
        return;
    }
    int& stock = crystals[static_cast<size_t>(SetElement)];
    // Unlike AddCapped this logs nothing when a loss is too large: 30 - 50 gives 0, and 99990 + 20
    // gives 99999.
    stock =
        static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(stock) + SetCount, 0, kElementCrystalMax));
}

void MainManager::StageEventSetUp() {
    // assign replaces the whole list, so a call before the list has run out drops the leftovers
    // instead of doubling them.
    InGameDataManager::Required().StageEventList.assign(CommonEvent.begin(), CommonEvent.end());
}

int MainManager::GetStageEventID() {
    InGameDataManager& run = InGameDataManager::Required();
    // The refill comes ahead of the early returns, so the last step has entries to pick from as
    // long as CommonEvent has some.
    if (run.StageEventList.empty()) {
        StageEventSetUp();
    }
    // A due story event returns before the draws below, so it leaves both random sources and the
    // ordinary list as they were.
    if (std::optional<int> story = StoryStageEvent(run)) {
        return *story;
    }
    // This draw uses the global generator and so does not move the run's item stream. Its value
    // goes unused while AreaCount is 2 or less.
    int rare = Random::Global().Range(0, kRareStageEventDraws);
    if (rare == 1 && run.AreaCount > 2) {
        return kRareStageEvent;
    }
    // Drawn before the charms are looked at, so the item stream moves on by one with or without a
    // cursed charm. Moving the draw into the condition would shift the later draws of runs without
    // one. With such a charm, draw 2 gives event 403 and draw 5 falls through.
    int cursedDraw = ItemRoll(0, 100);
    if (SelkaItemStatus::GetCursedCharmCount() > 0 &&
        cursedDraw < static_cast<int>(kCursedStageEvents.size())) {
        return kCursedStageEvents[static_cast<size_t>(cursedDraw)];
    }
    std::vector<int>& events = run.StageEventList;
    // The upper bound of the draw is exclusive, so the iterator stays short of end().
    auto picked = events.begin() + ItemRoll(0, static_cast<int>(events.size()));
    // Copied out first, because erase invalidates the iterator. The list belongs to the run
    // record, so the erase is what uses the event up.
    int event = *picked;
    events.erase(picked);
    return event;
}

void MainManager::TypeUnlockCheck() {
    const std::vector<int>& achievements = GameSetting::Required().AchieveStatus;
    std::array<int, 20>& types = UnlockManager::Required().UnlockStatus_Type;
    // Types are only switched on here: one whose achievement is not at 1 keeps its present value.
    // The table's types go up to 8, inside the 20 entries of the array.
    for (auto [achievement, type] : kTypeUnlockAchievements) {
        if (EntryOr(achievements, achievement) == 1) {
            types[static_cast<size_t>(type)] = UnlockManager::kUnlocked;
        }
    }
}

int MainManager::GetCost(int SetItemType, int SetItemID) {
    // An unknown type costs 0 and leaves no log line, unlike a tier beyond the price table.
    if (SetItemType < 0 || SetItemType > 3) {
        return 0;
    }
    int tier = ItemManager::GetItemRarity(SetItemType, SetItemID);
    if (tier >= static_cast<int>(BossRush_RarityCost.size())) {
        // Items of the special tiers are never offered for the loadout; price them as the dearest tier
        // so that a stray one cannot be had for nothing.
        Log::Warning("GetCost: item " + std::to_string(SetItemID) + " of type " +
                     std::to_string(SetItemType) + " has rarity tier " + std::to_string(tier) +
                     "; it costs as tier 4");
        return BossRush_RarityCost.back();
    }
    return BossRush_RarityCost[static_cast<size_t>(tier)];
}

std::vector<MainManager::DayBonusItem>& MainManager::DayBonusItemList() {
    static ProcessLocal<std::vector<DayBonusItem>> list(ProcessState::Lifetime::Runtime);
    return list.Get();
}

void MainManager::SetDayBonusItemCount() {
    // The amounts are worked out at this call, so a story flag or draw gained later shows only
    // after the next rebuild.
    DayBonusItemList() = {
        {0, DayBonus_PreScrapCount()}, {1, DayBonus_PreCoreCount()}, {1, DayBonus_PreCoreCount()}};
}

int MainManager::DayBonus_PreScrapCount() {
    const std::vector<int>& flags = UnlockManager::Required().StoryFragList;
    return kDayBonusScrapBase +
           kDayBonusScrapPerStoryFlag * static_cast<int>(std::count(flags.begin(), flags.end(), 1));
}

// The stored draw count can be any int: the price is worked out in 64 bits before it becomes an amount.
int MainManager::DayBonus_PreCoreCount() {
    const int64_t draws = UnlockManager::Required().UnlockGachaCount;
    return PayoutAmount(static_cast<double>(GachaCost + draws * GachaCostAdd));
}

bool MainManager::GetIsResumeActiveExtraContents(int SetContentsID) {
    // Everything outside 3 to 12 answers true, including ids that have no title, such as -1 or 13,
    // and the id 99.
    return SetContentsID < 3 || SetContentsID > 12;
}

std::string MainManager::GetExtraContentsName(int SetContentsID) {
    const int id = SetContentsID;
    if (id >= 0 && id <= 2) {
        // Id 1 gives text 477, then text 475 in brackets, and on a second line text 515 followed
        // by the high score.
        return InterfaceText(kBossRushText) + " (" + InterfaceText(474 + id) + ")\n" + InterfaceText(515) +
               std::to_string(GameSetting::Required().BR_HighScore);
    }
    if (id >= 3 && id <= 8) {
        // Id 5 reads entry 2 of the table, which is text 218.
        return ChallengeName(InterfaceText(kChallengeBossTexts[static_cast<size_t>(id - 3)]));
    }
    if (id >= 9 && id <= 12) {
        // Two ids share each boss text and the suffix tells them apart: 9 and 10 use text 221, 11
        // and 12 use 223, with "_1" for the odd id and "_2" for the even one.
        int bossText = id <= 10 ? 221 : 223;
        return ChallengeName(InterfaceText(bossText) + (id % 2 == 1 ? "_1" : "_2"));
    }
    return id == 99 ? InterfaceText(kBossRushText) : "";
}

void MainManager::Resources_Unload() {
    Resources::UnloadUnusedAssets();
    Log::Info("UnUsedResources_Unload");
}

Routine MainManager::WaitFrame() {
    co_await WaitForEndOfFrame();
}

Routine MainManager::WaitFrameTimeScale() {
    // The scale is read once, when the routine runs; it is not looked at again after the wait.
    if (Time::timeScale() != 0.0f) {
        co_await WaitForEndOfFrame();
    }
}

}  // namespace game
