#include "engine/io/FileCredentialStore.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/io/TempDataFolder.h"

namespace engine {
namespace {

constexpr const char* kSecret = "hunter2-very-secret";

class FileCredentialStoreTest : public ::testing::Test {
protected:
    std::filesystem::path StorePath() const { return data.Path() / FileCredentialStore::kDefaultFileName; }

    TempDataFolder data;
    LogCapture log;
    FileCredentialStore store;
};

TEST_F(FileCredentialStoreTest, SecretsRoundTripAndCanBeErased) {
    EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    ASSERT_TRUE(store.Set("CloudSaveEMail", "player@example.org"));
    EXPECT_EQ(FileCredentialStore().Get("CloudSavePass"), kSecret);

    ASSERT_TRUE(store.Erase("CloudSavePass"));
    ASSERT_TRUE(store.Erase("CloudSavePass"));
    EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
    EXPECT_EQ(store.Get("CloudSaveEMail"), "player@example.org");
}

TEST_F(FileCredentialStoreTest, FileIsOwnerOnlyAndHoldsNoSecretInTheClear) {
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    struct stat status {};
    ASSERT_EQ(stat(StorePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    std::string bytes = ReadFileBytes(StorePath());
    EXPECT_EQ(bytes.find(kSecret), std::string::npos);
    EXPECT_EQ(bytes.find("CloudSavePass"), std::string::npos);
}

TEST_F(FileCredentialStoreTest, ReplacingAWiderFileMakesItOwnerOnly) {
    ASSERT_TRUE(store.Set("CloudSavePass", "old"));
    std::filesystem::permissions(StorePath(), std::filesystem::perms::all);
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    struct stat status {};
    ASSERT_EQ(stat(StorePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(FileCredentialStoreTest, SecretsNeverReachTheLog) {
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    SetAtomicWriteFaultHook([](AtomicWriteStep) { return InjectedFault::Fail; });
    EXPECT_FALSE(store.Set("CloudSavePass", kSecret));
    SetAtomicWriteFaultHook({});
    WriteFileBytes(StorePath(), std::string("tampered ") + kSecret);
    EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
    ASSERT_FALSE(log.Lines().empty());
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
    }
}

TEST_F(FileCredentialStoreTest, PlatformStoreCanBeReplaced) {
    FileCredentialStore other("Other.sealed");
    CredentialStore::SetPlatform(&other);
    ASSERT_TRUE(CredentialStore::Platform().Set("name", "value"));
    CredentialStore::SetPlatform(nullptr);
    EXPECT_EQ(other.Get("name"), "value");
    EXPECT_EQ(CredentialStore::Platform().Get("name"), std::nullopt);
}

}  // namespace
}  // namespace engine
