// The game manager on the boot scene: its adders' caps and spends, boss-rush costs, loadout-type
// unlocks, the day-bonus cycle, resource unloading and its one-frame waits.
#include <climits>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Checks MainManager's static functions on a booted scene, mostly by setting a record, making one
// call and comparing the record, the captured log and the save file. Saves are counted by their
// log lines, which is why a capture must be open before the call it measures. The cost and resume
// tests use no fixture, since those answers depend on the arguments alone. The manager and
// frame-wait tests also step the runtime, because their results appear only once a frame has
// passed.
class MainManagerTest : public RecordsFixture {
protected:
    int SaveCount(const engine::LogCapture& log) const {
        int saves = 0;
        // The whole line must match, so a longer message that merely contains the name is not
        // counted as a save.
        for (const std::string& line : log.Texts()) {
            saves += line == "TokenStatusData_Save" ? 1 : 0;
        }
        return saves;
    }
};

TEST_F(MainManagerTest, BootRegistersOneKeptManagerAtSixtyFrames) {
    Boot();
    ASSERT_TRUE(MainManager::Instance);
    MainManager& manager = *MainManager::Instance;
    EXPECT_TRUE(manager.isPlayerControllEnabled);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);

    // Boot leaves this flag true, so false marks the first manager: if a second one replaced or
    // reset it, the last check would see true.
    manager.isPlayerControllEnabled = false;
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("MainManager");
    second->AddComponent<MainManager>();
    // The duplicate goes away during the step, after which the Ref to its object reads as false.
    runtime->Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(MainManager::Instance.get(), &manager);
    EXPECT_FALSE(MainManager::Instance->isPlayerControllEnabled);
}

// One row is one call. The function pointer and the pointer to a TokenStatus field let a single
// loop drive every adder, with `saves` and `warns` giving the side effects expected of that call.
struct AdderCase {
    const char* name;
    void (*adder)(int);
    int TokenStatus::*field;
    int balance;
    int count;
    int expected;
    int saves;
    bool warns;
};

TEST_F(MainManagerTest, AddersCapGainsAndNeverGoBelowZero) {
    // The caps differ: 99999 for pure scrap and pure cores, 999999 for boss-rush tokens, 9999999
    // for unstable cores. INT_MAX added to 99999 would overflow an int, and INT_MIN cannot be
    // negated in one, so those rows guard the order of check and sum. An overspend still saves its
    // 0 and warns, while a zero count or a refused unstable-core spend does neither.
    const AdderCase cases[] = {
        {"pure scrap: nothing to add", MainManager::Scrap_Pure_Add, &TokenStatus::Scrap_Pure, 7, 0, 7, 0,
         false},
        {"pure scrap: capped", MainManager::Scrap_Pure_Add, &TokenStatus::Scrap_Pure, 99998, 5, 99999, 1,
         false},
        {"pure scrap: no wrap", MainManager::Scrap_Pure_Add, &TokenStatus::Scrap_Pure, 99999, INT_MAX, 99999,
         1, false},
        {"pure scrap: checked spend", MainManager::Scrap_Pure_Add, &TokenStatus::Scrap_Pure, 40, -40, 0, 1,
         false},
        {"pure scrap: overspend", MainManager::Scrap_Pure_Add, &TokenStatus::Scrap_Pure, 10, -30, 0, 1, true},
        {"pure cores: capped", MainManager::Core_Pure_Add, &TokenStatus::Core_Pure, 99990, 100, 99999, 1,
         false},
        {"pure cores: overspend", MainManager::Core_Pure_Add, &TokenStatus::Core_Pure, 5, INT_MIN, 0, 1,
         true},
        {"boss-rush tokens: capped", MainManager::BossRushToken_Add, &TokenStatus::BossRush_Token, 999998, 5,
         999999, 1, false},
        {"boss-rush tokens: spend", MainManager::BossRushToken_Add, &TokenStatus::BossRush_Token, 30, -12, 18,
         1, false},
        {"unstable cores: spend refused", MainManager::Core_Unstable_Add, &TokenStatus::Core_Unstable, 30,
         -10, 30, 0, false},
        {"unstable cores: capped", MainManager::Core_Unstable_Add, &TokenStatus::Core_Unstable, 9999995, 10,
         9999999, 1, false},
    };
    Boot();
    TokenStatus& tokens = *TokenStatus::Instance;
    for (const AdderCase& c : cases) {
        SCOPED_TRACE(c.name);
        tokens.*c.field = c.balance;
        // A new capture for each row keeps the saves and warnings of earlier rows out of its
        // counts.
        engine::LogCapture log;
        c.adder(c.count);
        EXPECT_EQ(tokens.*c.field, c.expected);
        EXPECT_EQ(SaveCount(log), c.saves);
        bool warned = false;
        for (const engine::LogLine& line : log.Lines()) {
            warned = warned || (line.level == engine::LogLevel::Warning &&
                                line.text.find("below 0") != std::string::npos);
        }
        EXPECT_EQ(warned, c.warns);
    }
    // The last boss-rush row leaves 30 - 12 = 18 and the later rows use another field, so the
    // stored record must still show it.
    EXPECT_EQ(Stored("TokenStatusData")["BossRush_Token"], 18);
}

TEST(MainManagerCostTest, BossRushCostFollowsTheRarityTier) {
    struct Case {
        int type;
        int id;
        int cost;
    };
    // Types run red gun, blue gun, charm, chip, the order of ItemManager::GetItemRarity and not
    // that of the item rolls. Charm 29 and chip 17 are both tier 3 and both cost 20. Types 4 and
    // -1 must cost 0 although the rarity lookup gives them tier 0, which costs 2 for a known type,
    // so the type needs its own check.
    for (Case c : {Case{0, 2, 2}, Case{0, 6, 3}, Case{1, 10, 20}, Case{2, 159, 8}, Case{2, 29, 20},
                   Case{2, 100, 50}, Case{3, 5, 2}, Case{3, 17, 20}, Case{4, 0, 0}, Case{-1, 0, 0},
                   // Special tiers are never offered; they cost as the dearest ordinary tier.
                   Case{0, 36, 50}, Case{1, 26, 50}, Case{2, 161, 50}}) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " id " << c.id);
        EXPECT_EQ(MainManager::GetCost(c.type, c.id), c.cost);
    }
}

TEST(MainManagerExtraContentsTest, OnlyFullBossRushesAndUnknownContentsResume) {
    // Ids 2 and 3, and 12 and 13, are neighbours with opposite answers, which fixes both edges of
    // the contents that do not resume.
    for (auto [id, resumes] :
         {std::pair{0, true}, {2, true}, {3, false}, {12, false}, {13, true}, {99, true}}) {
        EXPECT_EQ(MainManager::GetIsResumeActiveExtraContents(id), resumes) << id;
    }
}

TEST_F(MainManagerTest, LoadoutTypesFollowTheirAchievements) {
    Boot();
    std::vector<int>& achievements = GameSetting::Instance->AchieveStatus;
    std::array<int, 20>& types = UnlockManager::Instance->UnlockStatus_Type;
    // Entry 0 starts at 2 so that the final comparison shows the check leaves a value above 1
    // alone instead of writing 1 over it.
    types = {};
    types[0] = 2;
    for (int id : {39, 8, 31, 12}) {
        achievements[static_cast<size_t>(id)] = 1;
    }
    MainManager::TypeUnlockCheck();
    // The whole array is compared, so a type unlocked by mistake fails the test just as a missing
    // one does.
    std::array<int, 20> expected{};
    expected[0] = 2;
    expected[1] = 1;
    expected[5] = 1;
    expected[8] = 1;
    EXPECT_EQ(types, expected);
    // The unlocks are made in memory only; the check itself must not store them.
    EXPECT_FALSE(engine::SaveFile().HasKey("UnlockManagerData"));
}

TEST_F(MainManagerTest, DayBonusCycleIsScrapThenTwiceTheNextGachaPrice) {
    Boot();
    UnlockManager& unlocks = *UnlockManager::Instance;
    // With no story flag set and no gacha unlock, the cycle shows its base amounts: 50 scrap, then
    // 100 cores twice.
    MainManager::SetDayBonusItemCount();
    using Item = MainManager::DayBonusItem;
    EXPECT_EQ(MainManager::DayBonusItemList(), (std::vector<Item>{{0, 50}, {1, 100}, {1, 100}}));

    // Each flag equal to 1 adds 5 scrap, so three give 50 + 3 x 5 = 65. Flag 8 holds 2 and would
    // make it 70 if any nonzero value counted.
    for (int flag : {0, 7, 49}) {
        unlocks.StoryFragList[static_cast<size_t>(flag)] = 1;
    }
    unlocks.StoryFragList[8] = 2;  // only set flags count
    // Each unlock adds 5 to the price of 100, so four give 100 + 4 x 5 = 120 cores.
    unlocks.UnlockGachaCount = 4;
    MainManager::SetDayBonusItemCount();
    EXPECT_EQ(MainManager::DayBonusItemList(), (std::vector<Item>{{0, 65}, {1, 120}, {1, 120}}));
}

TEST_F(MainManagerTest, TheDayBonusCoresOfAnyStoredUnlockCountAreAnAmountWithinRange) {
    struct Case {
        int gachaUnlocks;
        int cores;
    };
    // 100 + 5 x 429496709 = 2147483645 is the last price below the int maximum; one unlock more is past
    // it. A negative count lowers the price down to nothing, never below.
    const Case cases[] = {{429496709, 2147483645}, {429496710, INT_MAX}, {INT_MAX, INT_MAX},
                          {-19, 5}, {-20, 0}, {-21, 0}};
    Boot();
    // The rows sit on both sides of each limit: -19 gives 100 - 95 = 5, -20 gives exactly 0 and
    // -21 would give -5. A count of INT_MAX overflows an int at the multiplication already, so
    // limiting the finished sum would come too late.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gachaUnlocks);
        UnlockManager::Required().UnlockGachaCount = c.gachaUnlocks;
        EXPECT_EQ(MainManager::DayBonus_PreCoreCount(), c.cores);
    }
}

TEST_F(MainManagerTest, EachNewRuntimeStartsWithoutADayBonusCycle) {
    Boot();
    MainManager::SetDayBonusItemCount();
    // The cycle must exist before the restart, or the empty list afterwards would prove nothing.
    // The list is reached through a static function, so it could otherwise outlive the runtime
    // that filled it.
    ASSERT_EQ(MainManager::DayBonusItemList().size(), 3u);
    Restart();
    EXPECT_TRUE(MainManager::DayBonusItemList().empty());
}

TEST_F(MainManagerTest, ExtraContentsAreNamedFromInterfaceTexts) {
    Boot();
    ASSERT_TRUE(ExcelSheetManager::Instance);
    LanguageSheet::Sheet sheet;
    // Text ids start at 2, so the row at index 0 holds T2 and each text names its own id. Going up
    // to 520 covers the highest text expected below, T515.
    for (int id = 2; id <= 520; ++id) {
        LanguageSheetParam row;
        row.Text_EN = "T" + std::to_string(id);
        sheet.list.push_back(row);
    }
    ExcelSheetManager::Instance->languagesheet.sheets = {sheet};
    GameSetting::Instance->BR_HighScore = 4321;
    // In the first name T515 is followed directly by the high score 4321, which reads as T5154321.
    // Id 99 has a name without a score, while 50 and -1 get an empty one.
    for (auto [id, name] : {std::pair<int, std::string>{1, "T477 (T475)\nT5154321"},
                            {3, "T128 T215"},
                            {6, "T128 T216"},
                            {8, "T128 T219"},
                            {10, "T128 T221_2"},
                            {11, "T128 T223_1"},
                            {99, "T477"},
                            {50, ""},
                            {-1, ""}}) {
        EXPECT_EQ(MainManager::GetExtraContentsName(id), name) << id;
    }
}

TEST_F(MainManagerTest, ResourcesUnloadUnloadsAndLogs) {
    Boot();
    // The counter may already have moved during boot, so the test compares against its value just
    // before the call.
    int before = engine::Resources::unloadCount();
    engine::LogCapture log;
    MainManager::Resources_Unload();
    EXPECT_EQ(engine::Resources::unloadCount(), before + 1);
    EXPECT_TRUE(log.Contains("UnUsedResources_Unload"));
}

class FrameWaiter : public engine::Behaviour {
public:
    bool done = false;
    // The routine is taken by value so that it lives in the coroutine's own frame while suspended.
    // `done` turns true only after the awaited wait has ended.
    engine::Routine Await(engine::Routine wait) {
        co_await wait;
        done = true;
    }
};

TEST_F(MainManagerTest, FrameWaitsEndWithTheFrameAndTheScaledOneSkipsWhileTimeStands) {
    Boot();
    // Each wait gets its own waiter, since one `done` flag could not tell which of them had ended.
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<FrameWaiter>();
    auto* scaledWaiter = engine::GameObject::Create("ScaledWaiter")->AddComponent<FrameWaiter>();

    // StartCoroutine runs the routine up to its first suspension. At time scale 0 the scaled wait
    // never suspends, so its flag is set before any step, while the plain wait still needs one.
    engine::Time::SetTimeScale(0.0f);
    waiter->StartCoroutine(waiter->Await(MainManager::WaitFrame()));
    scaledWaiter->StartCoroutine(scaledWaiter->Await(MainManager::WaitFrameTimeScale()));
    EXPECT_FALSE(waiter->done);
    EXPECT_TRUE(scaledWaiter->done);
    runtime->Step();
    EXPECT_TRUE(waiter->done);

    engine::Time::SetTimeScale(1.0f);
    // The flag is still true from the first half and must be cleared, or the check after the step
    // would pass without any wait.
    scaledWaiter->done = false;
    scaledWaiter->StartCoroutine(scaledWaiter->Await(MainManager::WaitFrameTimeScale()));
    EXPECT_FALSE(scaledWaiter->done);
    runtime->Step();
    EXPECT_TRUE(scaledWaiter->done);
}

}  // namespace
}  // namespace game
