// The stored form of the six records. Each writes exactly the keys that the save file must hold
// (fixtures/SaveKeys.json), so a misspelt, forgotten or extra field fails; and records written by
// earlier builds (fixtures/StoredRecords.json) read into the same values and write back unchanged.
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/ConfigHolder.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/RecordJson.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

using nlohmann::json;

// Checks the stored JSON of the six records against two fixture files, for writing and for
// reading. The first test boots, saves every record and compares the key sets of the resulting
// file with the expected ones. The second passes stored records through ReadAndWriteBack, which
// reads each into its live record and writes it out again, and then looks at single members. A
// fixture that cannot be opened yields empty text, on which the parser throws, so the test fails
// rather than comparing nothing.
json ReadFixture(const std::string& name) {
    std::ifstream file(std::filesystem::path(SELKA_SOURCE_DIR) / "tests/game/core/fixtures" / name);
    std::stringstream text;
    text << file.rdbuf();
    return json::parse(text.str());
}

std::set<std::string> KeysOf(const json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

// Reads the stored record into the live one, first checking that every stored value differs from the
// live value, so a field the reader skipped cannot pass as read; returns the record written back.
template <class Record>
json ReadAndWriteBack(const json& storedRecords) {
    // Also the name under which the record stands in the fixture; at() throws if it is absent
    // there.
    const std::string key(Record::kSaveKey);
    const json& stored = storedRecords.at(key);
    Record& record = *Record::Instance;
    json before = RecordToJson(record);
    for (const auto& [field, value] : stored.items()) {
        // A stored field that the record does not know reads as null here and passes; the caller's
        // comparison of the record written back is what catches it.
        EXPECT_NE(before[field], value) << key << "." << field << " would pass unread";
    }
    ReadRecordJson(stored, key, record);
    return RecordToJson(record);
}

class RecordFieldsTest : public RecordsFixture {};

TEST_F(RecordFieldsTest, EachRecordStoresExactlyTheKeysOfTheSaveFile) {
    Boot();
    ASSERT_TRUE(ConfigHolder::Instance->ConfigData_Save());
    ASSERT_TRUE(GameSetting::Instance->DataSave());
    ASSERT_TRUE(UnlockManager::Instance->DataSave());
    ASSERT_TRUE(TokenStatus::Instance->DataSave());
    ASSERT_TRUE(SkillTreeStatus::Instance->DataSave());
    ASSERT_TRUE(InGameDataManager::Instance->DataSave(true));

    const json expected = ReadFixture("SaveKeys.json");
    const json file = json::parse(engine::SaveFile().LoadRawText().Value());
    // Compared as sets, so the order of keys does not matter but a surplus key fails as much as a
    // lacking one.
    EXPECT_EQ(KeysOf(file), KeysOf(expected));
    for (const auto& [key, fields] : expected.items()) {
        // A record absent from the file counts as an empty object, so it fails under its own key
        // instead of throwing.
        EXPECT_EQ(KeysOf(file.value(key, json::object())), fields.get<std::set<std::string>>()) << key;
    }
}

TEST_F(RecordFieldsTest, RecordsStoredByEarlierBuildsReadBackIntoTheSameValues) {
    const json stored = ReadFixture("StoredRecords.json");
    const json keys = ReadFixture("SaveKeys.json");
    // Checks the fixture itself first: a field lacking from the stored records would otherwise go
    // untested.
    for (const auto& [key, fields] : keys.items()) {
        EXPECT_EQ(KeysOf(stored.value(key, json::object())), fields.get<std::set<std::string>>())
            << key << ": the stored record must cover every field";
    }
    // The stored records are not put into the save file; the boot only supplies live records with
    // default values to read into.
    Boot();

    EXPECT_EQ(ReadAndWriteBack<ConfigHolder>(stored), stored["ConfigData"]);
    EXPECT_EQ(ReadAndWriteBack<GameSetting>(stored), stored["GameSettingData"]);
    EXPECT_EQ(ReadAndWriteBack<UnlockManager>(stored), stored["UnlockManagerData"]);
    EXPECT_EQ(ReadAndWriteBack<TokenStatus>(stored), stored["TokenStatusData"]);
    EXPECT_EQ(ReadAndWriteBack<SkillTreeStatus>(stored), stored["SkillTreeData"]);
    EXPECT_EQ(ReadAndWriteBack<InGameDataManager>(stored), stored["InGameData"]);

    // Two fields mixed up in the same way when reading and when writing would still give equal
    // JSON, so the members themselves are checked for a sample of types: floats, flags, strings,
    // lists, enums and a map entry.
    const ConfigHolder& options = *ConfigHolder::Instance;
    EXPECT_EQ(options.FillButtonSubmitTime, 0.7f);
    EXPECT_FALSE(options.BloomEnabled);
    EXPECT_EQ(options.TitleBgmID, 39);
    const GameSetting& progress = *GameSetting::Instance;
    EXPECT_EQ(progress.BR_Record, "Record-7");
    EXPECT_EQ(progress.Rire_LifePer, 0.35f);
    EXPECT_EQ(progress.BR_PreSet, (std::vector<std::string>{"a", "", "c"}));
    EXPECT_TRUE(progress.NotificationFrag[9]);
    const UnlockManager& unlocks = *UnlockManager::Instance;
    EXPECT_EQ(unlocks.UnlockBonus_Total, (std::array<float, 4>{5.1f, 12.3f, 6.6f, 0.0f}));
    EXPECT_EQ(unlocks.UnlockStatus_BGM[39], 1);
    // A stored 0 has to replace the 30 that a fresh record starts with.
    EXPECT_EQ(TokenStatus::Instance->Core_Unstable, 0);
    EXPECT_EQ(TokenStatus::Instance->BossRush_Token, 3);
    EXPECT_EQ(SkillTreeStatus::Instance->ZorizaSkillTree, (std::array<int, 9>{1, 4, 0, 0, 0, 1, 0, 0, 5}));
    const InGameDataManager& run = *InGameDataManager::Instance;
    EXPECT_EQ(run.gamemode, InGameDataManager::GameMode::BossRush);
    EXPECT_EQ(run.randomtype, ItemManager::RandomType::FixSeed);
    EXPECT_EQ(run.BaseSeed, -3888885);
    EXPECT_EQ(run.RoomStatusList.at(19), (RoomStatus{{0, 10, 999, 0, 1, 19}}));
    EXPECT_EQ(run.GunMods_Red.get(), (std::vector<int>{4, 9}));
    EXPECT_EQ(run.ElementMax.get(), (std::vector<float>{12.5f, 30.0f}));
    EXPECT_EQ(run.BR_TimeCount, 81.5f);
}

}  // namespace
}  // namespace game
