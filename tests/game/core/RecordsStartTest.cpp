// The persistent records through the boot scene: first start, round trip, old and hostile saves.
#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/ConfigHolder.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/RecordStorage.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

using nlohmann::json;

// Starts the boot scene on different save contents and checks the live records, the file and the
// log afterwards. Records take in their stored values as they start, so a test first plants JSON
// with Store and then calls Boot or Restart. Unusable values are repaired on the way in: by a
// default, by the nearest bound, by dropping the entry or by padding the list, depending on the
// field. The other tests cover a first start, a full round trip, a second set of records and a
// write that fails.
class RecordsStartTest : public RecordsFixture {};

TEST_F(RecordsStartTest, FirstStartWithoutFileKeepsDefaultsAndSavesOnlyTheEventSeeds) {
    // Has to come before Boot, because without a stored record the language is taken from the
    // system as the record starts: Korean gives 4, while the fixture's English gives 1.
    SetDeviceLanguage(engine::SystemLanguage::Korean);
    // Created before Boot so that the lines logged during the start are caught.
    engine::LogCapture log;
    Boot();

    ASSERT_TRUE(GameSetting::Instance && UnlockManager::Instance && ConfigHolder::Instance &&
                TokenStatus::Instance && SkillTreeStatus::Instance && DataSaveRoot::Instance);
    EXPECT_EQ(ConfigHolder::Instance->SetLanguageID, 4);
    EXPECT_FLOAT_EQ(ConfigHolder::Instance->BGM_volume, 80.0f);
    EXPECT_EQ(TokenStatus::Instance->Core_Unstable, 30);
    EXPECT_EQ(TokenStatus::Instance->Scrap_Pure, 0);
    EXPECT_EQ(SkillTreeStatus::Instance->CommonSkillTree, (std::array<int, 10>{}));

    const GameSetting& progress = *GameSetting::Instance;
    EXPECT_EQ(progress.CausalityLv, 1);
    EXPECT_EQ(progress.ExtraContents_SelectID, 99);
    EXPECT_EQ(progress.BR_Record, "None");
    EXPECT_EQ(progress.AchieveStatus, std::vector<int>(66, 0));
    EXPECT_EQ(progress.BR_PreSet, std::vector<std::string>(10, ""));
    // Stops here on a wrong count, as the loop below relies on six entries.
    ASSERT_EQ(progress.EventSeedList.size(), 6u);
    // Each seed has one digit more than the one before: the first lies in 100 to 998, the sixth in
    // 10000000 to 99999998.
    int lower = 100;
    for (int seed : progress.EventSeedList) {
        EXPECT_GE(seed, lower);
        EXPECT_LT(seed, lower * 10 - 1);
        lower *= 10;
    }

    const UnlockManager& unlocks = *UnlockManager::Instance;
    // The list lengths are those of the content tables; the highest valid id is one less, such as
    // 161 for charms.
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm.size(), 162u);
    EXPECT_EQ(unlocks.UnlockStatus_ZorizaChip.size(), 69u);
    EXPECT_EQ(unlocks.UnlockStatus_RedGun.size(), 38u);
    EXPECT_EQ(unlocks.UnlockStatus_BlueGun.size(), 38u);
    EXPECT_EQ(unlocks.FlavorLogStatus.size(), 350u);
    EXPECT_EQ(unlocks.ScenarioFragList.size(), 300u);
    EXPECT_EQ(unlocks.StoryFragList.size(), 50u);
    EXPECT_EQ(unlocks.TutorialFragList.size(), 40u);
    EXPECT_EQ(unlocks.SubEventFragList.size(), 10u);
    // 0 is locked, 1 unlocked and 3 excluded. Exclusion wins over a default unlock, as charm 100
    // and red gun 3 show.
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm[0], 1);
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm[9], 0);
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm[100], 3);  // a default unlock, but excluded
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm[130], 1);
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm[161], 3);
    EXPECT_EQ(unlocks.UnlockStatus_RedGun[3], 3);  // a default unlock, but excluded
    EXPECT_EQ(unlocks.UnlockStatus_RedGun[24], 1);
    EXPECT_EQ(unlocks.UnlockStatus_BlueGun[26], 3);
    EXPECT_EQ(unlocks.UnlockStatus_BlueGun[5], 0);
    EXPECT_EQ(unlocks.UnlockStatus_ZorizaChip[44], 1);
    EXPECT_EQ(unlocks.UnlockStatus_ZorizaChip[58], 3);

    EXPECT_TRUE(log.Contains("---DefaultUnlock---"));
    // Gathers the save and load lines in the order they were logged, so that an unexpected one
    // fails the comparison as well.
    std::vector<std::string> saves;
    for (const std::string& line : log.Texts()) {
        if (line.ends_with("_Save") || line.ends_with("_Load")) {
            saves.push_back(line);
        }
    }
    // The seeds are rolled once and must be kept, so this record alone is saved; with no file
    // there is nothing to load.
    EXPECT_EQ(saves, std::vector<std::string>{"GameSettingData_Save"});
    EXPECT_TRUE(DataSaveRoot::Instance->SaveIcon->activeSelf());
    EXPECT_EQ(Stored("GameSettingData")["EventSeedList"], json(progress.EventSeedList));
    // The default unlocks exist only in memory at this point.
    EXPECT_FALSE(engine::SaveFile().HasKey("UnlockManagerData"));

    // A copy, since Restart destroys the record that progress refers to.
    std::vector<int> seeds = progress.EventSeedList;
    Restart();
    EXPECT_EQ(GameSetting::Instance->EventSeedList, seeds);
}

TEST_F(RecordsStartTest, EveryRecordRoundTripsThroughTheSealedFile) {
    Boot();
    GameSetting& progress = *GameSetting::Instance;
    // The values differ from the defaults, so a field lost on the way shows as a difference. Many
    // sit at the last index or the highest id, such as AchieveStatus[65] and charm 161, where a
    // list cut short or a bound off by one would hurt them.
    progress.isContinueWaiting = true;
    progress.ManualSeed = 12345678;
    progress.PlayerType = 6;
    progress.CausalityLv = 7;
    progress.NotificationFrag[1] = true;
    progress.AchieveStatus[65] = 1;
    progress.Rire_LifePer = 0.35f;
    progress.BR_GunID_Red = {1, 37, 2};
    progress.BR_Charm = {5, 161};
    progress.BR_Chip = {68};
    progress.BR_MaskRecord = "mask";
    progress.BR_PreSet[9] = "preset";
    progress.BR_PreSetUseID = 9;
    UnlockManager& unlocks = *UnlockManager::Instance;
    unlocks.UnlockStatus_RedGun[37] = 2;
    unlocks.UnlockBonus_Total[1] = 12.3f;
    unlocks.UnlockStatus_BGM[39] = 1;
    unlocks.StoryFragList[49] = 1;
    ConfigHolder& options = *ConfigHolder::Instance;
    options.SetLanguageID = 3;
    options.SE_volume = 0.0f;
    options.FillButtonSubmitTime = 0.7f;
    options.BloomEnabled = false;
    options.TitleBgmID = 39;
    TokenStatus::Instance->Core_Unstable = 0;
    TokenStatus::Instance->Scrap_Pure = 99999;
    SkillTreeStatus::Instance->SelkaSkillTree[5] = 3;
    SkillTreeStatus::Instance->CommonSkillTree[9] = 1;

    // The saves run from left to right and stop at the first that fails, which ends the test.
    ASSERT_TRUE(progress.DataSave() && unlocks.DataSave() && options.ConfigData_Save() &&
                TokenStatus::Instance->DataSave() && SkillTreeStatus::Instance->DataSave());
    // Snapshots as JSON, because the records themselves do not outlive the restart. Comparing them
    // whole also covers the fields not set above.
    json before = {{"GameSettingData", RecordToJson(progress)},
                   {"UnlockManagerData", RecordToJson(unlocks)},
                   {"ConfigData", RecordToJson(options)},
                   {"TokenStatusData", RecordToJson(*TokenStatus::Instance)},
                   {"SkillTreeData", RecordToJson(*SkillTreeStatus::Instance)}};

    // From here on progress, unlocks and options refer to destroyed records; the new ones are
    // reached through Instance.
    Restart();
    json after = {{"GameSettingData", RecordToJson(*GameSetting::Instance)},
                  {"UnlockManagerData", RecordToJson(*UnlockManager::Instance)},
                  {"ConfigData", RecordToJson(*ConfigHolder::Instance)},
                  {"TokenStatusData", RecordToJson(*TokenStatus::Instance)},
                  {"SkillTreeData", RecordToJson(*SkillTreeStatus::Instance)}};
    EXPECT_EQ(after, before);
    EXPECT_EQ(TokenStatus::Instance->Core_Unstable, 0);  // a stored 0 is not the fresh 30
    // The record's name must not be readable in the raw bytes, which shows that the file is not
    // stored as plain text.
    std::string bytes = engine::ReadFileBytes(data.Path() / "OL_Data.es3");
    EXPECT_EQ(bytes.find("GameSettingData"), std::string::npos);
}

TEST_F(RecordsStartTest, OlderRecordsWithShorterListsArePaddedAndKeepTheirValues) {
    // 100 entries where the table now has 162, with values at 9 and at the very end, to show that
    // padding neither shifts nor overwrites.
    std::vector<int> charms(100, 0);
    charms[9] = 1;
    charms[100 - 1] = 2;
    std::vector<int> story(40, 0);
    story[39] = 1;
    // Red gun 0 is stored as 2, which marks the record as one that has had its default unlocks.
    // The blue gun list is left out altogether and must still come up at full length.
    Store("UnlockManagerData", {{"UnlockStatus_SelkaCharm", charms},
                                {"UnlockStatus_RedGun", {2, 0, 0, 1}},
                                {"StoryFragList", story},
                                {"ScenarioFragList", std::vector<int>(320, 1)},
                                {"UnlockStatus_Type", {1, 1}}});
    // Six seeds are stored, so the start must not roll new ones.
    Store("GameSettingData", {{"AchieveStatus", {1, 0, 1}}, {"EventSeedList", {1, 2, 3, 4, 5, 6}}});
    Store("SkillTreeData", {{"SelkaSkillTree", {1, 5}}});
    Boot();

    const UnlockManager& unlocks = *UnlockManager::Instance;
    ASSERT_EQ(unlocks.UnlockStatus_SelkaCharm.size(), 162u);
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm[9], 1);
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm[0], 0);  // red gun 0 is unlocked: no default unlocks
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm[130], 0);
    EXPECT_EQ(unlocks.UnlockStatus_SelkaCharm[99], 2);
    EXPECT_EQ(unlocks.UnlockStatus_RedGun.size(), 38u);
    EXPECT_EQ(unlocks.UnlockStatus_RedGun[3], 3);  // stored 1, excluded on every start
    EXPECT_EQ(unlocks.UnlockStatus_BlueGun.size(), 38u);
    ASSERT_EQ(unlocks.StoryFragList.size(), 50u);
    EXPECT_EQ(unlocks.StoryFragList[39], 1);
    EXPECT_EQ(unlocks.StoryFragList[40], 0);
    EXPECT_EQ(unlocks.ScenarioFragList.size(), 320u);  // longer lists are kept
    EXPECT_EQ(unlocks.UnlockStatus_Type[1], 1);
    EXPECT_EQ(unlocks.UnlockStatus_Type[19], 0);

    const GameSetting& progress = *GameSetting::Instance;
    ASSERT_EQ(progress.AchieveStatus.size(), 66u);
    EXPECT_EQ(progress.AchieveStatus[2], 1);
    EXPECT_EQ(progress.EventSeedList, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // A short list fills the front of the fixed array and the rest stays 0.
    EXPECT_EQ(SkillTreeStatus::Instance->SelkaSkillTree, (std::array<int, 9>{1, 5, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(RecordsStartTest, StoredIdsOutsideTheirTablesFallBackToDefaults) {
    // Holds ids just past their tables, such as gun 38, charm 162 and chip 69, next to the highest
    // valid ones, 37, 161 and 68.
    Store("GameSettingData", {{"PlayerType", 42},
                              {"CausalityFixedLv", 0},
                              {"AvatarID", 500},
                              {"BR_GunID_Red", {1, 38, -1}},
                              {"BR_GunID_Blue", {37}},
                              {"BR_Charm", {5, 162, 161, -3}},
                              {"BR_Chip", {68, 69}},
                              {"BR_PreSetUseID", 10}});
    Store("ConfigData", {{"SetLanguageID", 9}, {"TitleBgmID", 40}, {"BGM_volume", 55}});
    // The limit depends on the skill: 5 is accepted at indices 2 and 3, while 2 is already too
    // much at index 4.
    Store("SkillTreeData", {{"SelkaSkillTree", {1, 6, 5, 5, 2}}, {"CommonSkillTree", {1, -2, 0, 3}}});
    engine::LogCapture log(engine::LogLevel::Warning);
    Boot();

    const GameSetting& progress = *GameSetting::Instance;
    EXPECT_EQ(progress.PlayerType, 0);
    EXPECT_EQ(progress.CausalityFixedLv, 1);
    EXPECT_EQ(progress.AvatarID, 0);
    // The gun lists have three fixed slots, so a bad id becomes 0 in its place and a short list is
    // padded: {1, 38, -1} gives {1, 0, 0}.
    EXPECT_EQ(progress.BR_GunID_Red, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(progress.BR_GunID_Blue, (std::vector<int>{37, 0, 0}));
    // Charms have no fixed slots, so bad ids are removed and the rest move up: {5, 162, 161, -3}
    // gives {5, 161}. Chips follow the same rule.
    EXPECT_EQ(progress.BR_Charm, (std::vector<int>{5, 161}));
    EXPECT_EQ(progress.BR_Chip, (std::vector<int>{68}));
    EXPECT_EQ(progress.BR_PreSetUseID, 0);
    EXPECT_EQ(ConfigHolder::Instance->SetLanguageID, 0);
    EXPECT_EQ(ConfigHolder::Instance->TitleBgmID, 0);
    // A whole number is a valid value for a float field.
    EXPECT_FLOAT_EQ(ConfigHolder::Instance->BGM_volume, 55.0f);
    EXPECT_EQ(SkillTreeStatus::Instance->SelkaSkillTree, (std::array<int, 9>{1, 0, 5, 5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SkillTreeStatus::Instance->CommonSkillTree[1], 0);
    EXPECT_EQ(SkillTreeStatus::Instance->CommonSkillTree[3], 3);
    // A warning names the record, the field, the stored value and what became of it; for an array
    // it also gives the index.
    EXPECT_TRUE(log.Contains("GameSettingData: stored PlayerType 42 is out of range; 0 is used"));
    EXPECT_TRUE(log.Contains("GameSettingData: stored BR_Charm 162 is out of range; the entry is dropped"));
    EXPECT_TRUE(log.Contains("SkillTreeData: stored SelkaSkillTree[1] 6 is out of range; 0 is used"));
}

TEST_F(RecordsStartTest, DifficultyIsClampedOnLoad) {
    struct Case {
        int stored;
        int loaded;
    };
    // Difficulty moves to the nearer bound of 1 to 8 rather than to its default: 12 becomes 8 and
    // -4 becomes 1.
    for (Case c : {Case{0, 1}, Case{-4, 1}, Case{1, 1}, Case{5, 5}, Case{8, 8}, Case{12, 8}}) {
        Store("GameSettingData", {{"CausalityLv", c.stored}});
        // Also works on the first pass, when nothing is running yet, since resetting an empty
        // optional does nothing.
        Restart();
        EXPECT_EQ(GameSetting::Instance->CausalityLv, c.loaded) << "stored " << c.stored;
    }
}

// Each balance on its lines: far below 0, just below, 0, its cap, one past it and the largest int. A
// balance nothing caps keeps any amount from 0 up.
TEST_F(RecordsStartTest, StoredBalancesAreClampedIntoZeroToTheirCaps) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    struct Balance {
        const char* key;
        const char* field;
        int cap;
        // A function instead of a pointer to the field, because each restart builds a new record
        // and Instance must be looked up after it.
        int (*loaded)();
    };
    const Balance balances[] = {
        {"TokenStatusData", "Scrap_Pure", 99999, [] { return TokenStatus::Instance->Scrap_Pure; }},
        {"TokenStatusData", "Core_Pure", 99999, [] { return TokenStatus::Instance->Core_Pure; }},
        {"TokenStatusData", "Core_Unstable", 9999999, [] { return TokenStatus::Instance->Core_Unstable; }},
        {"TokenStatusData", "Fragment_Unstable", kLargest,
         [] { return TokenStatus::Instance->Fragment_Unstable; }},
        {"TokenStatusData", "BossRush_Token", 999999, [] { return TokenStatus::Instance->BossRush_Token; }},
        {"InGameData", "Scrap_Cursed", kLargest, [] { return InGameDataManager::Instance->Scrap_Cursed; }},
    };
    for (const Balance& balance : balances) {
        // For a balance without a cap, cap is the largest int, which must come back unchanged.
        std::vector<std::pair<int, int>> cases = {{-1000000, 0}, {-1, 0}, {0, 0}, {balance.cap, balance.cap}};
        // Skipped without a cap, as adding 1 to the largest int would overflow.
        if (balance.cap < kLargest) {
            cases.push_back({balance.cap + 1, balance.cap});
            cases.push_back({kLargest, balance.cap});
        }
        for (auto [stored, loaded] : cases) {
            SCOPED_TRACE(testing::Message() << balance.field << " stored as " << stored);
            Store(balance.key, {{balance.field, stored}});
            // A new capture for each case, so that it holds the warnings of this start alone.
            engine::LogCapture log(engine::LogLevel::Warning);
            Restart();
            EXPECT_EQ(balance.loaded(), loaded);
            const std::string warning = std::string(balance.key) + ": stored " + balance.field + " " +
                                        std::to_string(stored) + " is out of range; " +
                                        std::to_string(loaded) + " is used";
            // The warning must appear exactly when the value was changed. A Core_Unstable of
            // 10000000 loads as 9999999 and is reported; 9999999 loads as it is, without a report.
            EXPECT_EQ(log.Contains(warning), stored != loaded) << warning;
        }
    }
}

TEST_F(RecordsStartTest, StoredElementCrystalsAreClampedEachIntoZeroTo99999) {
    // One entry below the range and one above it, to show that each is clamped on its own: -1 to 0
    // and 100000 to 99999.
    Store("InGameData", {{"ElementCrystal", {-1, 100000}}});
    engine::LogCapture log(engine::LogLevel::Warning);
    Boot();
    EXPECT_EQ(InGameDataManager::Instance->ElementCrystal, (std::array<int, 2>{0, 99999}));
    EXPECT_TRUE(log.Contains("InGameData: stored ElementCrystal[0] -1 is out of range; 0 is used"));
    EXPECT_TRUE(log.Contains("InGameData: stored ElementCrystal[1] 100000 is out of range; 99999 is used"));

    // Both bounds are themselves valid amounts and stay as they are.
    Store("InGameData", {{"ElementCrystal", {0, 99999}}});
    log.Clear();
    Restart();
    EXPECT_EQ(InGameDataManager::Instance->ElementCrystal, (std::array<int, 2>{0, 99999}));
    EXPECT_FALSE(log.Contains("ElementCrystal"));
}

TEST_F(RecordsStartTest, StoredValuesOfTheWrongTypeKeepTheDefaults) {
    // Mixes a string for a number, a number for a list, lists with wrong elements, a fraction and
    // a number too large for an int. BR_HighScore is the one good field, and must still be read
    // among the refused ones.
    Store("GameSettingData", {{"ManualSeed", "12"},
                              {"NotificationFrag", 5},
                              {"BR_PreSet", {1, 2}},
                              {"AchieveStatus", {1, "x"}},
                              {"PlayerType", 3.5},
                              {"CausalityLv", 4294967296LL},
                              {"BR_HighScore", 700}});
    // Here the whole record is a bare number, not just one of its fields; ConfigData below is an
    // array in the same way.
    Store("TokenStatusData", 17);
    Store("UnlockManagerData", {{"StoryFragList", {{"a", 1}}}, {"UnlockBonus_Total", "none"}});
    Store("ConfigData", json::array({1, 2}));
    engine::LogCapture log(engine::LogLevel::Warning);
    Boot();

    const GameSetting& progress = *GameSetting::Instance;
    EXPECT_EQ(progress.ManualSeed, 0);
    EXPECT_EQ(progress.NotificationFrag, (std::array<bool, 10>{}));
    EXPECT_EQ(progress.BR_PreSet, std::vector<std::string>(10, ""));
    // A single bad entry refuses the whole list, so the valid 1 in front of the "x" is not kept
    // either.
    EXPECT_EQ(progress.AchieveStatus, std::vector<int>(66, 0));
    EXPECT_EQ(progress.PlayerType, 0);
    EXPECT_EQ(progress.CausalityLv, 1);
    EXPECT_EQ(progress.BR_HighScore, 700);
    EXPECT_EQ(TokenStatus::Instance->Core_Unstable, 30);
    EXPECT_EQ(UnlockManager::Instance->StoryFragList, std::vector<int>(50, 0));
    EXPECT_EQ(ConfigHolder::Instance->SetLanguageID, 1);  // no usable record: the system language
    EXPECT_TRUE(
        log.Contains("GameSettingData: stored field ManualSeed has the wrong type; the default is kept"));
    EXPECT_TRUE(log.Contains("TokenStatusData: the stored value is not a record; the defaults are kept"));
}

TEST_F(RecordsStartTest, ASecondSaveRootAndSecondRecordsDestroyThemselves) {
    Boot();
    // Kept to compare identity: the first record must survive, not be replaced by an equal one.
    GameSetting* first = GameSetting::Instance.get();
    // Loading the boot scene again builds a second set of records beside the persistent first; the
    // frame stepped after it lets the surplus ones be destroyed.
    runtime->scenes().ActivateNow(kBootScene);
    runtime->Step();
    EXPECT_EQ(GameSetting::Instance.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<GameSetting>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<DataSaveRoot>().size(), 1u);
}

TEST_F(RecordsStartTest, AFailedSaveIsReportedAndShowsNoIcon) {
    Boot();
    // The first start saves the event seeds and so has already shown the icon; it is hidden to
    // make the check below meaningful.
    DataSaveRoot::Instance->SaveIcon->SetActive(false);
    // Fails just the writing step of the file replacement. The hook is global, so it is removed
    // right after the save, before later tests can run into it.
    engine::SetAtomicWriteFaultHook([](engine::AtomicWriteStep step) {
        return step == engine::AtomicWriteStep::Write ? engine::InjectedFault::Fail
                                                      : engine::InjectedFault::None;
    });
    engine::LogCapture log;
    // The failure reaches the caller as false, not as an exception.
    EXPECT_FALSE(TokenStatus::Instance->DataSave());
    engine::SetAtomicWriteFaultHook({});
    EXPECT_FALSE(DataSaveRoot::Instance->SaveIcon->activeSelf());
    EXPECT_FALSE(log.Contains("TokenStatusData_Save"));
}

}  // namespace
}  // namespace game
