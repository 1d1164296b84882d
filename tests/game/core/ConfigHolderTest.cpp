// The options record: the system language on a first start and the cloud account's credentials,
// which live only in the credential storage.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/ConfigHolder.h"
#include "game/core/RecordJson.h"
#include "game/core/SystemLanguage.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Checks the options record in three places: the live ConfigHolder, the stored JSON and raw save
// text, and the credential storage behind the fixture. The first test needs no fixture and
// compares the language mapping directly. The others prepare the device language, a stored record
// or the credential storage, then call Boot, which loads the record, and Restart, which loads it
// again. Preparation has to come before Boot, since loading and migration happen inside it.
TEST(SystemLanguageTest, SystemLanguagesMapToTextColumns) {
    using engine::SystemLanguage;
    struct Case {
        SystemLanguage language;
        int column;
    };
    // Chinese without a script and Other both fall back to column 1, the English one, so the seven
    // languages share five columns, 0 to 4.
    for (Case c : {Case{SystemLanguage::Japanese, 0}, Case{SystemLanguage::English, 1},
                   Case{SystemLanguage::ChineseSimplified, 2}, Case{SystemLanguage::ChineseTraditional, 3},
                   Case{SystemLanguage::Korean, 4}, Case{SystemLanguage::Chinese, 1},
                   Case{SystemLanguage::Other, 1}}) {
        EXPECT_EQ(LanguageColumn(c.language), c.column) << engine::SystemLanguageName(c.language);
    }
}

class ConfigHolderTest : public RecordsFixture {};

TEST_F(ConfigHolderTest, AStoredRecordKeepsItsLanguageWhateverTheDeviceSays) {
    // Other gives column 1 on a first start. The test then saves 2, which is neither that fallback
    // nor Japanese's column 0, so a 2 after Restart can only come from the stored record.
    SetDeviceLanguage(engine::SystemLanguage::Other);
    Boot();
    EXPECT_EQ(ConfigHolder::Instance->SetLanguageID, 1);
    ConfigHolder::Instance->SetLanguageID = 2;
    ASSERT_TRUE(ConfigHolder::Instance->ConfigData_Save());
    SetDeviceLanguage(engine::SystemLanguage::Japanese);
    Restart();
    EXPECT_EQ(ConfigHolder::Instance->SetLanguageID, 2);
}

TEST_F(ConfigHolderTest, CredentialsLiveOnlyInTheCredentialStorage) {
    Boot();
    ConfigHolder& options = *ConfigHolder::Instance;
    EXPECT_EQ(options.CloudSaveEMail(), "");
    ASSERT_TRUE(options.SetCloudSaveEMail("pilot@example.org"));
    ASSERT_TRUE(options.SetCloudSavePass("hunter2-secret"));
    options.isCloudSaveON = true;
    ASSERT_TRUE(options.ConfigData_Save());

    nlohmann::json stored = Stored("ConfigData");
    EXPECT_FALSE(stored.contains("CloudSaveEMail"));
    EXPECT_FALSE(stored.contains("CloudSavePass"));
    // The key checks above would miss a credential stored under another key, so the raw text is
    // searched for the values themselves.
    std::string text = engine::SaveFile().LoadRawText().Value();
    EXPECT_EQ(text.find("pilot@example.org"), std::string::npos);
    EXPECT_EQ(text.find("hunter2-secret"), std::string::npos);

    // The save was just shown to hold neither credential, so what is read after this comes from
    // the credential storage. The test goes through Instance again instead of using the earlier
    // reference.
    Restart();
    EXPECT_EQ(ConfigHolder::Instance->CloudSaveEMail(), "pilot@example.org");
    EXPECT_EQ(ConfigHolder::Instance->CloudSavePass(), "hunter2-secret");
    EXPECT_TRUE(ConfigHolder::Instance->isCloudSaveON);
}

TEST_F(ConfigHolderTest, AnOldRecordHoldingCredentialsIsMigratedAndSavedAtOnce) {
    Store("ConfigData", {{"BGM_volume", 55},
                         {"CloudSaveEMail", "pilot@example.org"},
                         {"CloudSavePass", "hunter2-secret"},
                         {"isCloudSaveON", true}});
    // Capturing starts before Boot because the load and the save it causes both log during Boot.
    engine::LogCapture log;
    Boot();

    EXPECT_EQ(credentials.secrets,
              (std::map<std::string, std::string>{{"CloudSaveEMail", "pilot@example.org"},
                                                  {"CloudSavePass", "hunter2-secret"}}));
    // The test never calls ConfigData_Save itself, so a stored record without the two keys shows
    // that Boot wrote the migrated record back.
    nlohmann::json stored = Stored("ConfigData");
    EXPECT_FALSE(stored.contains("CloudSaveEMail"));
    EXPECT_FALSE(stored.contains("CloudSavePass"));
    // Stored as the integer 55 and compared with 55.0: the JSON library compares numbers by value
    // across integer and floating types.
    EXPECT_EQ(stored["BGM_volume"], 55.0);
    EXPECT_TRUE(log.Contains("ConfigData_Load"));
    EXPECT_TRUE(log.Contains("ConfigData_Save"));
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("pilot@example.org"), std::string::npos) << line;
        EXPECT_EQ(line.find("hunter2-secret"), std::string::npos) << line;
    }
    EXPECT_EQ(ConfigHolder::Instance->CloudSaveEMail(), "pilot@example.org");
}

// The save file is sealed under a password that ships in the program: a credential in it is as good
// as in the clear.
class ConfigHolderRefusedCredentialsTest : public ConfigHolderTest {
protected:
    static constexpr const char* kPassword = "hunter2-secret";
    static constexpr const char* kEMail = "pilot@example.org";

    // Drops the cached contents first, so that the search is not answered from text still held in
    // memory.
    static void ExpectNowhereInTheSave(const std::string& secret) {
        engine::SaveFile::ForgetCachedContents();
        std::string text = engine::SaveFile().LoadRawText().Value();
        EXPECT_EQ(text.find(secret), std::string::npos) << text;
    }
    static void ExpectNowhereInTheLog(const engine::LogCapture& log, const std::string& secret) {
        for (const std::string& line : log.Texts()) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
    static size_t RefusalLines(const engine::LogCapture& log) {
        // One local copy supplies both begin() and end(); two separate calls to Texts() could give
        // iterators into different vectors.
        const std::vector<std::string> lines = log.Texts();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("kept for this run only") != std::string::npos;
        }));
    }
};

TEST_F(ConfigHolderRefusedCredentialsTest, AreKeptForThisRunOnlySaidOnceAndNeverSaved) {
    Store("ConfigData", {{"BGM_volume", 55}, {"CloudSaveEMail", kEMail}, {"CloudSavePass", kPassword}});
    // Set before Boot, because the migration tries to write the credentials there.
    credentials.refuseWrites = true;
    engine::LogCapture log;
    Boot();
    ConfigHolder& options = *ConfigHolder::Instance;
    EXPECT_EQ(options.CloudSaveEMail(), kEMail);
    EXPECT_EQ(options.CloudSavePass(), kPassword);
    EXPECT_EQ(options.BGM_volume, 55.0f);
    // Comparing the whole object catches any extra key, which checks for two named keys would not.
    EXPECT_EQ(Stored("ConfigData"), RecordToJson(options)) << "the options, and nothing but them";
    ExpectNowhereInTheSave(kPassword);
    ExpectNowhereInTheSave(kEMail);

    // A false return means the value was not persisted, yet the setter still changes the live one.
    EXPECT_FALSE(options.SetCloudSavePass("another-secret"));
    EXPECT_EQ(options.CloudSavePass(), "another-secret");
    ASSERT_TRUE(options.ConfigData_Save());
    ExpectNowhereInTheSave("another-secret");
    // Two credentials at boot and the later setter call are all refused, but together they give
    // one line.
    EXPECT_EQ(RefusalLines(log), 1u);
    ExpectNowhereInTheLog(log, kPassword);
    ExpectNowhereInTheLog(log, "another-secret");

    // Writes are allowed again before the restart, so the empty password shows that nothing had
    // been kept, not that the storage was still refusing.
    credentials.refuseWrites = false;
    Restart();
    EXPECT_EQ(ConfigHolder::Instance->CloudSavePass(), "");
    EXPECT_TRUE(credentials.secrets.empty());
}

TEST_F(ConfigHolderRefusedCredentialsTest, AKeyFolderThatCannotBeMadeLeavesNoPasswordInTheSave) {
    engine::CredentialStore::SetPlatform(nullptr);
    // An ordinary file at the folder's path stops a directory from being created there. This test
    // leaves refuseWrites alone, so the refusal has to come from the blocked folder.
    engine::WriteFileBytes(data.KeyFolder(), "a file where the key folder should be");
    Store("ConfigData", {{"CloudSaveEMail", kEMail}, {"CloudSavePass", kPassword}});
    engine::LogCapture log;
    Boot();
    EXPECT_EQ(ConfigHolder::Instance->CloudSavePass(), kPassword);
    ExpectNowhereInTheSave(kPassword);
    ExpectNowhereInTheSave(kEMail);
    EXPECT_EQ(RefusalLines(log), 1u);
    ExpectNowhereInTheLog(log, kPassword);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Credentials.sealed"));

    Restart();
    EXPECT_EQ(ConfigHolder::Instance->CloudSavePass(), "");
}

}  // namespace
}  // namespace game
