// `selka save show` and `selka save import` on a data folder of their own.
#include "app/selka/SaveCommands.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/selka/HeadlessRun.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/DataPath.h"
#include "engine/io/SaveFile.h"
#include "tests/engine/io/InChildProcess.h"
#include "tests/engine/io/MemoryCredentialStore.h"

namespace selka {
namespace {

using nlohmann::json;

// Gives each test an empty folder and a credential store in memory, writes the import file and
// calls the commands' functions directly, in this process. As SaveFile keeps contents in a cache
// that outlives a command, a test that means to see the file itself has to drop that cache first.
class SaveCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("selka-save-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The data folder itself is not created here: an import has to make it, and one test
        // checks that showing does not.
        options.dataDir = folder / "data";
        options.importFile = folder / "import.json";
        engine::CredentialStore::SetPlatform(&credentials);
    }
    void TearDown() override {
        // The cache is not part of the fixture, so without this the next test in the same process
        // could be given this one's saves.
        engine::SaveFile::ForgetCachedContents();
        std::filesystem::remove_all(folder);
    }

    int Import(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the whole text is
        // written out before ImportSave() opens the file.
        std::ofstream(options.importFile, std::ios::trunc) << text;
        ::testing::internal::CaptureStderr();
        const int exitCode = ImportSave(options);
        errors = ::testing::internal::GetCapturedStderr();
        return exitCode;
    }
    // The exit code; what was printed goes to shown, errors to errors.
    int Show() {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int exitCode = ShowSave(options);
        shown = ::testing::internal::GetCapturedStdout();
        errors = ::testing::internal::GetCapturedStderr();
        return exitCode;
    }
    std::filesystem::path SaveFilePath() const { return *options.dataDir / "OL_Data.es3"; }
    // What the save file holds once decrypted, read afresh rather than from the cache. A failed
    // read is recorded as a test failure and gives an empty string.
    std::string SavedText() {
        engine::SaveFile::ForgetCachedContents();
        engine::IoResult<std::string> text = engine::SaveFile().LoadRawText();
        EXPECT_TRUE(text) << text.Error();
        return text ? text.Value() : std::string();
    }

    std::filesystem::path folder;
    SaveOptions options;
    std::string shown;
    std::string errors;
    engine::MemoryCredentialStore credentials;
};

TEST_F(SaveCommandsTest, AnImportedSaveIsSealedAndShownBackAsJson) {
    const json save = {{"GameSettingData", {{"PrologueFrag", 999}, {"CausalityLv", 3}}},
                       {"TokenStatusData", {{"Core_Pure", 12}}},
                       {"InGameData", json::object()}};
    ASSERT_EQ(Import(save.dump()), kDone) << errors;
    EXPECT_EQ(errors, "");
    // Read as raw bytes, past SaveFile: a field name found here would mean the save was written as
    // plain text.
    std::ifstream sealed(SaveFilePath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(sealed)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("PrologueFrag"), std::string::npos) << "the file is encrypted";

    // Without this Show() could answer from what the import left in memory, and the file would go
    // unread.
    engine::SaveFile::ForgetCachedContents();
    ASSERT_EQ(Show(), kDone) << errors;
    EXPECT_EQ(json::parse(shown), save);
    EXPECT_EQ(engine::SaveFile().Load("GameSettingData"), json({{"PrologueFrag", 999}, {"CausalityLv", 3}}));
}

TEST_F(SaveCommandsTest, ShowingAFolderWithoutASaveFails) {
    EXPECT_EQ(Show(), kRunFailure);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(errors, "selka: save file OL_Data.es3 does not exist in " + options.dataDir->string() + "\n");
}

// Nobody writes to the pipe: a blocking open would wait for a writer forever.
TEST_F(SaveCommandsTest, ShowingANamedPipeAtTheSaveFailsWithoutBlocking) {
    // Showing does not create the folder, so it has to be there before the pipe can be made.
    std::filesystem::create_directories(*options.dataDir);
    ASSERT_EQ(mkfifo(SaveFilePath().c_str(), 0600), 0);
    // Expectations that fail inside the child do not reach this process's own test result, so the
    // child's outcome is what is checked here.
    EXPECT_TRUE(engine::EndsWithoutFailureInChild([&] {
        EXPECT_EQ(Show(), kRunFailure);
        EXPECT_EQ(shown, "");
        EXPECT_NE(errors.find(SaveFilePath().string() + ": it is not a regular file"), std::string::npos)
            << errors;
    }));
    EXPECT_EQ(std::filesystem::status(SaveFilePath()).type(), std::filesystem::file_type::fifo);
}

// Each refusal names what is wrong and leaves the save that was there as it was.
TEST_F(SaveCommandsTest, AFileTheGameWouldNotLoadWholeIsRefusedAndNothingIsWritten) {
    // A save that is there before the bad files come, so that a partial or emptied write would
    // show.
    const json kept = {{"GameSettingData", {{"PrologueFrag", 4}}}};
    ASSERT_EQ(Import(kept.dump()), kDone) << errors;
    const std::string file = options.importFile.string();
    struct Case {
        const char* text;
        std::string error;
    };
    // In turn: an array at the top, an unknown key beside a good one, a record that is no object,
    // a wrong field after a right one, and a wrong element inside a list. The good parts matter:
    // an import that wrote as it went would have stored Core_Pure as 5 before it met Scrap_Pure.
    const Case cases[] = {
        {R"([{"GameSettingData": {}}])",
         "selka: " + file +
             " was refused: the file must hold one JSON object of record keys; nothing was written\n"},
        {R"({"GameSettingData": {}, "GameSetting": {}})",
         "selka: " + file +
             " was refused: key GameSetting is not a record (records: ConfigData, GameSettingData, "
             "UnlockManagerData, TokenStatusData, SkillTreeData, InGameData); nothing was written\n"},
        {R"({"InGameData": [1, 2]})", "selka: " + file +
                                          " was refused: key InGameData must hold a record, a JSON object of "
                                          "its fields; nothing was written\n"},
        {R"({"TokenStatusData": {"Core_Pure": 5, "Scrap_Pure": "many"}})",
         "selka: " + file +
             " was refused: key TokenStatusData: field Scrap_Pure has a value of the wrong type for the "
             "record; "
             "nothing was written\n"},
        {R"({"GameSettingData": {"AchieveStatus": [0, 1, "x"]}})",
         "selka: " + file +
             " was refused: key GameSettingData: field AchieveStatus has a value of the wrong type for the "
             "record; "
             "nothing was written\n"},
    };
    // An ASSERT in a lambda leaves just the lambda, so after a failure the loop goes on to the
    // next case.
    auto expectKept = [&] {
        engine::SaveFile::ForgetCachedContents();
        ASSERT_EQ(Show(), kDone) << errors;
        EXPECT_EQ(json::parse(shown), kept);
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(Import(test.text), kRunFailure);
        EXPECT_EQ(errors, test.error);
        expectKept();
    }

    // The outer brace is not closed. The middle of the message is the parser's own wording, so
    // just its start and end are compared.
    EXPECT_EQ(Import(R"({"GameSettingData": {"PrologueFrag": 999})"), kRunFailure);
    EXPECT_EQ(errors.rfind("selka: " + file + ": not valid JSON: ", 0), 0u) << errors;
    EXPECT_TRUE(errors.ends_with("; nothing was written\n")) << errors;
    expectKept();
}

TEST_F(SaveCommandsTest, ARefusedFirstImportLeavesNoFile) {
    EXPECT_EQ(Import(R"({"Options": {}})"), kRunFailure);
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
}

TEST_F(SaveCommandsTest, AnImportIntoAFolderInUseIsRefused) {
    // The folder has to be set before the lock is taken, since Acquire() is given no path.
    engine::DataPath::SetFolder(*options.dataDir);
    // The optional lets the test give the lock up early: reset() destroys it, and the same import
    // then succeeds.
    std::optional<engine::IoResult<engine::DataFolderLock>> held(engine::DataFolderLock::Acquire());
    ASSERT_TRUE(*held) << held->Error();
    EXPECT_EQ(Import(R"({"TokenStatusData": {}})"), kRunFailure);
    EXPECT_NE(errors.find("is in use by another selka process"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));

    held.reset();
    EXPECT_EQ(Import(R"({"TokenStatusData": {}})"), kDone) << errors;
    EXPECT_TRUE(std::filesystem::exists(SaveFilePath()));
}

// The parser would keep the last of two values and drop the other without a word.
TEST_F(SaveCommandsTest, AFileThatNamesAKeyTwiceInOneObjectIsRefusedNamingTheKey) {
    const std::string file = options.importFile.string();
    struct Case {
        const char* text;
        const char* key;
    };
    // The repeat is tried at the top level, inside a record and in an object within a list, so a
    // check of the record keys alone would not pass.
    const Case cases[] = {
        {R"({"TokenStatusData": {"Core_Pure": 5}, "TokenStatusData": {"Core_Pure": 99999}})",
         "TokenStatusData"},
        {R"({"TokenStatusData": {"Core_Pure": 5, "Scrap_Pure": 1, "Core_Pure": 99999}})", "Core_Pure"},
        {R"({"GameSettingData": {"BR_PreSet": [{"a": 1, "a": 2}]}})", "a"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(Import(test.text), kRunFailure);
        EXPECT_EQ(errors, "selka: " + file + ": the key \"" + test.key +
                              "\" appears twice in one object; nothing was written\n");
        EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
    }
    EXPECT_EQ(Import(R"({"TokenStatusData": {"Core_Pure": 5}, "UnlockManagerData": {"Core_Pure": 5}})"),
              kDone)
        << "the same key in two objects is no repeat: " << errors;
}

TEST_F(SaveCommandsTest, AnImportedCloudAccountGoesToTheCredentialStorageAndNeverIntoTheSave) {
    const json config = {
        {"BGM_volume", 40}, {"CloudSaveEMail", "pilot@example.org"}, {"CloudSavePass", "hunter2-secret"}};
    ASSERT_EQ(Import(json({{"ConfigData", config}}).dump()), kDone) << errors;
    EXPECT_EQ(credentials.secrets,
              (std::map<std::string, std::string>{{"CloudSaveEMail", "pilot@example.org"},
                                                  {"CloudSavePass", "hunter2-secret"}}));
    // BGM_volume stays in ConfigData while both account fields are gone, not left there empty.
    EXPECT_EQ(json::parse(SavedText()), json({{"ConfigData", {{"BGM_volume", 40}}}}));
}

TEST_F(SaveCommandsTest, AnImportedCloudAccountTheStorageCannotTakeRefusesTheFile) {
    const std::string file = options.importFile.string();
    const json kept = {{"TokenStatusData", {{"Core_Pure", 12}}}};
    ASSERT_EQ(Import(kept.dump()), kDone) << errors;
    // The store now turns writes down, so the account has nowhere to go; the save must stay as it
    // was rather than take the rest of the file.
    credentials.refuseWrites = true;
    EXPECT_EQ(Import(R"({"ConfigData": {"CloudSavePass": "hunter2-secret"}})"), kRunFailure);
    EXPECT_EQ(errors,
              "selka: " + file +
                  " was refused: key ConfigData: field CloudSavePass cannot be stored in the credential "
                  "storage (store locked); the save file was not written\n");
    EXPECT_EQ(json::parse(SavedText()), kept);

    // With the store accepting again, the refusal has to come from the value's type: a number,
    // then a list, where text is needed. Nothing may reach the store before that is found.
    credentials.refuseWrites = false;
    for (const char* text : {R"({"ConfigData": {"CloudSavePass": 1234}})",
                             R"({"ConfigData": {"CloudSaveEMail": ["pilot@example.org"]}})"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Import(text), kRunFailure);
        EXPECT_NE(errors.find("was refused: key ConfigData: field CloudSave"), std::string::npos) << errors;
        EXPECT_TRUE(credentials.secrets.empty());
        EXPECT_EQ(json::parse(SavedText()), kept);
    }
}

// A mistyped folder is only read: it and its missing parents are not left behind.
TEST_F(SaveCommandsTest, ShowingAFolderThatDoesNotExistCreatesNothing) {
    // Two missing levels, so that a created parent would be noticed too; the last check looks at
    // the upper one.
    options.dataDir = folder / "mistyped" / "data";
    EXPECT_EQ(Show(), kRunFailure);
    EXPECT_EQ(errors, "selka: save file OL_Data.es3 does not exist in " + options.dataDir->string() + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "mistyped"));
}

}  // namespace
}  // namespace selka
