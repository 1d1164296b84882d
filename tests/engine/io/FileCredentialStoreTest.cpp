/*
 * Checks that secrets survive in a sealed file, that the key for that file is kept in a folder of
 * its own, and that damage to either one does not cost secrets needlessly. A first Set creates the
 * key; the file is then sealed with the key's hex digits as its password. Tests read through a new
 * store object where they want proof that a value reached the disk. Much of the rest damages the
 * key or the store on purpose and checks what is kept, set aside or replaced, and what gets
 * logged.
 */
#include "engine/io/FileCredentialStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/CredentialKey.h"
#include "engine/io/Crypto.h"
#include "tests/engine/io/InChildProcess.h"
#include "tests/engine/io/TempDataFolder.h"
#include "tests/support/PermissionsBindSuperuser.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

using testsupport::ScopedEnvironment;

// Distinctive enough that finding it in a file or log line can only mean the secret leaked there.
constexpr const char* kSecret = "hunter2-very-secret";

// Looks at the path itself, so a link is not followed. The mask drops the file type and leaves the
// nine permission bits, for comparison with values such as 0600.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

// Gives the form in which the key serves as a password: 32 bytes become 64 lowercase digits, and
// 0xaf becomes "af". The unsigned loop variable keeps the shift of bytes above 0x7f from giving a
// negative index.
std::string HexOf(const std::string& bytes) {
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 0x0f];
    }
    return hex;
}

class FileCredentialStoreTest : public ::testing::Test {
protected:
    std::filesystem::path StorePath() const { return data.Path() / FileCredentialStore::kDefaultFileName; }
    std::filesystem::path KeyPath() const { return data.KeyFolder() / CredentialKey::kFileName; }
    // Checks everything captured since the fixture was built, so call it after the steps that
    // might log.
    void ExpectNoLineHolds(const std::string& text) const {
        for (const LogLine& line : log.Lines()) {
            EXPECT_EQ(line.text.find(text), std::string::npos) << line.text;
        }
    }

    TempDataFolder data;
    LogCapture log;
    FileCredentialStore store;
};

TEST_F(FileCredentialStoreTest, SecretsRoundTripAndCanBeErased) {
    EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    ASSERT_TRUE(store.Set("CloudSaveEMail", "player@example.org"));
    // A new object has nothing in memory, so the value must come from the file.
    EXPECT_EQ(FileCredentialStore().Get("CloudSavePass"), kSecret);

    ASSERT_TRUE(store.Erase("CloudSavePass"));
    // Erasing a name that is already gone counts as success.
    ASSERT_TRUE(store.Erase("CloudSavePass"));
    EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
    EXPECT_EQ(store.Get("CloudSaveEMail"), "player@example.org");
}

TEST_F(FileCredentialStoreTest, IsSealedUnderAKeyOfTheInstallationAndNeverTheSavePassword) {
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    std::string key = ReadFileBytes(KeyPath());
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(ModeOf(KeyPath()), 0600u);
    EXPECT_EQ(ModeOf(data.KeyFolder()), 0700u);

    std::string sealed = ReadFileBytes(StorePath());
    // The save password must not open the store; only the hex form of the key does.
    EXPECT_FALSE(OpenSealedText(sealed, SaveSettings::Password()));
    IoResult<std::string> opened = OpenSealedText(sealed, HexOf(key));
    ASSERT_TRUE(opened);
    EXPECT_EQ(nlohmann::json::parse(opened.Value()), nlohmann::json({{"CloudSavePass", kSecret}}));

    ASSERT_TRUE(store.Set("CloudSaveEMail", "player@example.org"));
    // A later Set uses the key that exists. A new key would make the secrets sealed before it
    // unreadable.
    EXPECT_EQ(ReadFileBytes(KeyPath()), key);
    ExpectNoLineHolds(HexOf(key));
}

TEST_F(FileCredentialStoreTest, ReadingAStoreWithoutAFileMakesNoKey) {
    EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
    // Not even the folder appears: creating a key is left to the first write.
    EXPECT_FALSE(std::filesystem::exists(data.KeyFolder()));
}

TEST_F(FileCredentialStoreTest, KeyFolderIsTheSetterThenTheVariableThenTheXdgConfigHome) {
    struct Case {
        const char* setter;
        const char* keyDir;
        const char* xdgConfigHome;
        const char* expected;
    };
    // As with the data folder, an empty setter falls through to the next source and a relative XDG
    // path is ignored. The base here is the config folder, which keeps the key apart from the data
    // it protects.
    const Case cases[] = {
        {"/explicit", "/from-env", "/xdg", "/explicit"},
        {"", "/from-env", "/xdg", "/from-env"},
        {"", nullptr, "/xdg", "/xdg/selka"},
        {"", nullptr, nullptr, "/home/player/.config/selka"},
        {"", nullptr, "relative/xdg", "/home/player/.config/selka"},
    };
    ScopedEnvironment home("HOME", "/home/player");
    for (const Case& test : cases) {
        ScopedEnvironment keyDir("SELKA_KEY_DIR", test.keyDir);
        ScopedEnvironment xdg("XDG_CONFIG_HOME", test.xdgConfigHome);
        CredentialKey::SetFolder(test.setter);
        EXPECT_EQ(CredentialKey::Folder(), std::filesystem::path(test.expected)) << test.expected;
    }
}

// What the store before the credential key wrote: the secrets sealed under the save password.
void WriteStoreOfBeforeTheKey(const std::filesystem::path& file) {
    nlohmann::json secrets = {{"CloudSavePass", kSecret}, {"CloudSaveEMail", "player@example.org"}};
    WriteFileBytes(file, SealText(secrets.dump(), SaveSettings::Password()).Value());
}

TEST_F(FileCredentialStoreTest, AStoreSealedUnderTheSavePasswordIsSealedAnewWithoutLoss) {
    // Either a read or a write may be the first to meet an old store, and both have to convert it.
    // The write adds a third name, so it must also carry over the two that are there.
    const std::function<void(FileCredentialStore&)> firstAccesses[] = {
        [](FileCredentialStore& first) { EXPECT_EQ(first.Get("CloudSavePass"), kSecret); },
        [](FileCredentialStore& first) { EXPECT_TRUE(first.Set("CloudSaveToken", "token")); },
    };
    for (const auto& firstAccess : firstAccesses) {
        WriteStoreOfBeforeTheKey(StorePath());
        FileCredentialStore first;
        firstAccess(first);
        // Proof of the conversion: the file no longer opens under the save password.
        EXPECT_FALSE(OpenSealedText(ReadFileBytes(StorePath()), SaveSettings::Password()));
        EXPECT_EQ(ModeOf(StorePath()), 0600u);

        EXPECT_EQ(FileCredentialStore().Get("CloudSavePass"), kSecret);
        EXPECT_EQ(FileCredentialStore().Get("CloudSaveEMail"), "player@example.org");
        // The old form is not to be mistaken for a damaged file and set aside.
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "Credentials.sealed.corrupt-1"));
        // Clears the way for the next round. The key stays, so the first round converts without a
        // key present and the second with one.
        std::filesystem::remove(StorePath());
    }
    ExpectNoLineHolds(kSecret);
}

TEST_F(FileCredentialStoreTest, AStoreThatCannotBeSealedAnewStillAnswersAndIsSealedAnewLater) {
    // Writing another store first creates the shared key. The failing writes below then hit the
    // resealing and not the making of a key.
    ASSERT_TRUE(FileCredentialStore("Other.sealed").Set("CloudSavePass", "other"));
    WriteStoreOfBeforeTheKey(StorePath());
    const std::string sealed = ReadFileBytes(StorePath());
    // With every write step failing, the read must still answer from the old file and leave its
    // bytes as they were.
    SetAtomicWriteFaultHook([](AtomicWriteStep) { return InjectedFault::Fail; });
    EXPECT_EQ(store.Get("CloudSavePass"), kSecret);
    SetAtomicWriteFaultHook({});
    EXPECT_EQ(ReadFileBytes(StorePath()), sealed);

    // The second read tries the conversion again, now that writes work.
    EXPECT_EQ(store.Get("CloudSavePass"), kSecret);
    EXPECT_FALSE(OpenSealedText(ReadFileBytes(StorePath()), SaveSettings::Password()));
}

// Ways a key file can hold no key. Only an unreadable one is never replaced, even with nothing to lose.
struct KeyDamage {
    const char* name;
    // Giving a file to another user takes superuser rights, so CanApply skips the case for anyone
    // else.
    bool needsSuperuser;
    bool bindsByPermissions;  // run where they bind the superuser too
    // Whether a Set may put a new key in place when no store file exists.
    bool isReplacedWhenNothingIsSealed;
    std::function<void(const std::filesystem::path&)> apply;
};

// Removes the old file first, so that the bytes go into a new one. The counts used, 31 and 33, lie
// on either side of the valid 32.
void WriteKeyBytes(const std::filesystem::path& file, std::size_t count) {
    std::filesystem::remove(file);
    WriteFileBytes(file, std::string(count, 'k'));
}

// Each entry expects an intact key file at the path, and both tests below restore one between
// entries.
const KeyDamage kKeyDamages[] = {
    {"one byte short", false, false, true, [](const auto& file) { WriteKeyBytes(file, 31); }},
    {"one byte long", false, false, true, [](const auto& file) { WriteKeyBytes(file, 33); }},
    {"a link to a key", false, false, true,
     [](const auto& file) {
         // The target is a full copy of the key, so being a link is the only thing wrong. The copy
         // fails if the target already exists, so apply this entry once for each key folder.
         std::filesystem::path target = file.parent_path() / "elsewhere.key";
         std::filesystem::copy_file(file, target);
         std::filesystem::remove(file);
         std::filesystem::create_symlink(target, file);
     }},
    {"a folder", false, false, true,
     [](const auto& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
     }},
    {"another user's", true, false, true,
     [](const auto& file) { ASSERT_EQ(chown(file.c_str(), 4321, 4321), 0); }},
    {"unreadable", false, true, false,
     [](const auto& file) { std::filesystem::permissions(file, std::filesystem::perms::none); }},
};

bool CanApply(const KeyDamage& damage) {
    return geteuid() == 0 || !damage.needsSuperuser;
}

// The damaged entry may be a folder or a link, so it is removed outright before the bytes are
// written. Removing a link leaves its target alone. The permissions are set to 0600 explicitly, as
// for a key the store made.
void RestoreKey(const std::filesystem::path& file, const std::string& key) {
    std::filesystem::remove_all(file);
    WriteFileBytes(file, key);
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(FileCredentialStoreTest, ADamagedKeyIsKeptWhileItsStoreExistsAndNothingIsLost) {
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    const std::string key = ReadFileBytes(KeyPath());
    const std::string sealed = ReadFileBytes(StorePath());
    for (const KeyDamage& damage : kKeyDamages) {
        if (!CanApply(damage)) {
            continue;
        }
        SCOPED_TRACE(damage.name);
        // A superuser can normally read a file whatever its permissions, which would make the
        // unreadable case meaningless. The guard lives for one round only.
        std::optional<testsupport::PermissionsBindSuperuser> bound;
        if (damage.bindsByPermissions) {
            bound.emplace();
        }
        damage.apply(KeyPath());
        // Created after the damage, so it holds just what the next two calls log: one error from
        // Get and one from Set.
        LogCapture errors(LogLevel::Error);
        EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
        EXPECT_FALSE(store.Set("CloudSavePass", "replacement"));
        EXPECT_EQ(errors.Lines().size(), 2u);
        // The refused Set must not have written anything, since the old secrets still depend on
        // the old key.
        EXPECT_EQ(ReadFileBytes(StorePath()), sealed);
        // While a store exists, its key file is not moved aside, however damaged it looks.
        EXPECT_FALSE(std::filesystem::exists(data.KeyFolder() / "credential.key.corrupt-1"));

        // With the key back, the secret is readable again, and the next damage starts from a good
        // key.
        RestoreKey(KeyPath(), key);
        EXPECT_EQ(store.Get("CloudSavePass"), kSecret);
    }
    ExpectNoLineHolds(HexOf(key));
}

TEST_F(FileCredentialStoreTest, ADamagedKeyIsReplacedWhenNothingIsSealedUnderIt) {
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    const std::string key = ReadFileBytes(KeyPath());
    for (const KeyDamage& damage : kKeyDamages) {
        if (!CanApply(damage)) {
            continue;
        }
        SCOPED_TRACE(damage.name);
        std::optional<testsupport::PermissionsBindSuperuser> bound;
        if (damage.bindsByPermissions) {
            bound.emplace();
        }
        ASSERT_TRUE(store.Erase("CloudSavePass"));
        // The previous round may have left a newly made key, so the known one is put back for the
        // comparison below.
        RestoreKey(KeyPath(), key);
        // This is what sets the test apart from the one before: without a store file no secret
        // depends on the key. It must happen before the damage is tried.
        std::filesystem::remove(StorePath());
        damage.apply(KeyPath());

        EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
        EXPECT_EQ(bool(store.Set("CloudSavePass", kSecret)), damage.isReplacedWhenNothingIsSealed);
        std::filesystem::path aside = data.KeyFolder() / "credential.key.corrupt-1";
        // Checks the entry itself without following it, so a link that was set aside counts as
        // present whatever its target.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(aside)),
                  damage.isReplacedWhenNothingIsSealed);
        if (damage.isReplacedWhenNothingIsSealed) {
            EXPECT_EQ(ReadFileBytes(KeyPath()).size(), 32u);
            // The new key must be freshly made and not rescued from the damaged file. In the link
            // case the old bytes were still within reach.
            EXPECT_NE(ReadFileBytes(KeyPath()), key);
            EXPECT_EQ(FileCredentialStore().Get("CloudSavePass"), kSecret);
        }
        // Frees the name ending in 1 for the next round. The entry may be a folder, hence
        // remove_all.
        std::filesystem::remove_all(aside);
    }
}

TEST_F(FileCredentialStoreTest, AStoreThatCannotBeReadIsLeftInPlace) {
    // A folder in place of the file makes the read fail. That says nothing about the content, so
    // unlike a damaged store it is not moved aside.
    std::filesystem::create_directory(StorePath());
    EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
    EXPECT_FALSE(store.Set("CloudSavePass", kSecret));
    EXPECT_TRUE(std::filesystem::is_directory(StorePath()));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Credentials.sealed.corrupt-1"));
}

// Nobody writes to the pipe: a blocking open would wait for a writer forever.
TEST_F(FileCredentialStoreTest, ANamedPipeAtTheStoreIsLeftInPlaceWithoutBlocking) {
    // Creates the key first, so the pipe is the only obstacle left.
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    std::filesystem::remove(StorePath());
    ASSERT_EQ(mkfifo(StorePath().c_str(), 0600), 0);
    EXPECT_TRUE(EndsWithoutFailureInChild([&] {
        // The capture has to be made inside the child, as lines logged there do not reach the
        // parent's memory.
        LogCapture errors(LogLevel::Error);
        EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
        EXPECT_FALSE(store.Set("CloudSavePass", kSecret));
        // An assertion and not an expectation, because the first line is accessed next.
        ASSERT_EQ(errors.Lines().size(), 2u);
        EXPECT_NE(errors.Lines()[0].text.find("it is not a regular file"), std::string::npos)
            << errors.Lines()[0].text;
    }));
    EXPECT_EQ(std::filesystem::status(StorePath()).type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Credentials.sealed.corrupt-1"));
}

// The bound is 1 MiB; the file is sparse.
TEST_F(FileCredentialStoreTest, AStoreOverItsBoundIsSetAsideUnread) {
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    // 1048577 bytes, one more than the bound.
    std::filesystem::resize_file(StorePath(), 1024 * 1024 + 1);
    LogCapture warnings(LogLevel::Warning);
    EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].text.find("(larger than 1048576 bytes)"), std::string::npos)
        << warnings.Lines()[0].text;
    // The whole file is moved, with its size unchanged, and not cut down to the bound.
    EXPECT_EQ(std::filesystem::file_size(data.Path() / "Credentials.sealed.corrupt-1"), 1024u * 1024u + 1u);
    // Once the oversized file is out of the way, a Set starts a new store.
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    EXPECT_EQ(FileCredentialStore().Get("CloudSavePass"), kSecret);
}

TEST_F(FileCredentialStoreTest, FileIsOwnerOnlyAndHoldsNoSecretInTheClear) {
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    struct stat status {};
    ASSERT_EQ(stat(StorePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    std::string bytes = ReadFileBytes(StorePath());
    EXPECT_EQ(bytes.find(kSecret), std::string::npos);
    // The names of the secrets are sealed as well, not just their values.
    EXPECT_EQ(bytes.find("CloudSavePass"), std::string::npos);
}

TEST_F(FileCredentialStoreTest, ReplacingAWiderFileMakesItOwnerOnly) {
    ASSERT_TRUE(store.Set("CloudSavePass", "old"));
    // Opens the file to everyone, so the next write has to narrow the permissions and not take
    // them over from the file it replaces.
    std::filesystem::permissions(StorePath(), std::filesystem::perms::all);
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    struct stat status {};
    ASSERT_EQ(stat(StorePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(FileCredentialStoreTest, SecretsNeverReachTheLog) {
    ASSERT_TRUE(store.Set("CloudSavePass", kSecret));
    // Forces the error path of a write that has the secret in hand, a likely place for it to slip
    // into a message.
    SetAtomicWriteFaultHook([](AtomicWriteStep) { return InjectedFault::Fail; });
    EXPECT_FALSE(store.Set("CloudSavePass", kSecret));
    SetAtomicWriteFaultHook({});
    // Puts the secret in the clear into a file that cannot be opened, so a message quoting the
    // file's content would be caught.
    WriteFileBytes(StorePath(), std::string("tampered ") + kSecret);
    EXPECT_EQ(store.Get("CloudSavePass"), std::nullopt);
    // Without any lines the loop below would pass while checking nothing.
    ASSERT_FALSE(log.Lines().empty());
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kSecret), std::string::npos) << line.text;
    }
}

TEST_F(FileCredentialStoreTest, PlatformStoreCanBeReplaced) {
    FileCredentialStore other("Other.sealed");
    // The platform store is set by pointer, so it must be reset while "other" still exists, before
    // this test returns.
    CredentialStore::SetPlatform(&other);
    ASSERT_TRUE(CredentialStore::Platform().Set("name", "value"));
    CredentialStore::SetPlatform(nullptr);
    EXPECT_EQ(other.Get("name"), "value");
    // Null brings the default store back. It does not know the name, as the value went into the
    // file of the other store.
    EXPECT_EQ(CredentialStore::Platform().Get("name"), std::nullopt);
}

}  // namespace
}  // namespace engine
