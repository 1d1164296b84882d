// A new key is written under a name of this process's own and then moved to the key file's name with a
// rename that refuses an existing file: of two processes starting at once, one key wins and the other
// process reads it, and no reader ever meets half a key.
#include "engine/io/CredentialKey.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/core/HexText.h"
#include "engine/core/ProcessState.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFileRead.h"
#include "engine/io/SystemCalls.h"
#include "engine/io/UserFolders.h"

namespace engine {
namespace {

using KeyBytes = std::array<unsigned char, CredentialKey::kSize>;

// The key's bytes, wiped when they go.
struct Key {
    KeyBytes bytes{};
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

enum class KeyFileState { Missing, Damaged, Present };

struct StoredKey {
    KeyFileState state = KeyFileState::Missing;
    std::string damage;  // why a damaged file holds no key
};

std::filesystem::path& ExplicitFolder() {
    static ProcessLocal<std::filesystem::path> folder(ProcessState::Lifetime::Setting);
    return folder.Get();
}

// A file that ends before its size changed while it was read: a failure, not damage to act upon.
IoStatus ReadExactly(int fd, const std::filesystem::path& file, KeyBytes& key) {
    std::size_t done = 0;
    while (done < key.size()) {
        ssize_t count = CurrentSystemCalls().Read(fd, key.data() + done, key.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return IoStatus::Failure(SystemCallError("cannot read", file, errno));
        }
        if (count == 0) {
            return IoStatus::Failure(file.string() + " changed while it was read");
        }
        done += static_cast<std::size_t>(count);
    }
    return IoStatus::Ok();
}

StoredKey Damaged(std::string damage) {
    return StoredKey{KeyFileState::Damaged, std::move(damage)};
}

// The link is refused by the open itself, so the checks below always describe the file read; the size
// is checked before reading, so no more than a key is ever read.
IoResult<StoredKey> ReadKeyFile(const std::filesystem::path& file, Key& key) {
    IoResult<OpenedDataFile> opened = OpenDataFile(file, LinkHandling::Refuse);
    if (!opened) {
        return opened.Status();
    }
    const struct stat& status = opened.Value().status;
    switch (opened.Value().kind) {
        case OpenedDataFile::Kind::Missing:
            return StoredKey();
        case OpenedDataFile::Kind::Link:
            return Damaged("a symbolic link");
        case OpenedDataFile::Kind::NotRegular:
            return Damaged("not a regular file");
        case OpenedDataFile::Kind::Regular:
            break;
    }
    if (status.st_uid != geteuid()) {
        return Damaged("owned by another user");
    }
    if (status.st_size != static_cast<off_t>(key.bytes.size())) {
        return Damaged(std::to_string(status.st_size) + " bytes long instead of " +
                       std::to_string(key.bytes.size()));
    }
    IoStatus read = ReadExactly(opened.Value().descriptor.Get(), file, key.bytes);
    if (!read) {
        return read;
    }
    return StoredKey{KeyFileState::Present, {}};
}

// Missing folders are made owner-only, as folders that hold keys should be.
IoStatus EnsureOwnerOnlyFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return IoStatus::Ok();
    }
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        IoStatus parent = EnsureOwnerOnlyFolder(folder.parent_path());
        if (!parent) {
            return parent;
        }
    }
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        return IoStatus::Failure(SystemCallError("cannot create the key folder", folder, errno));
    }
    return std::filesystem::is_directory(folder, error)
               ? IoStatus::Ok()
               : IoStatus::Failure("key folder " + folder.string() + " is not a folder");
}

// Another process made the key file first: its key is the one.
IoStatus ReadKeyMadeElsewhere(const std::filesystem::path& file, Key& key) {
    IoResult<StoredKey> stored = ReadKeyFile(file, key);
    if (!stored) {
        return stored.Status();
    }
    return stored.Value().state == KeyFileState::Present
               ? IoStatus::Ok()
               : IoStatus::Failure("the credential key " + file.string() + " changed while it was made");
}

// Fills key with the new key, or with the one another process made first.
IoStatus CreateKeyFile(const std::filesystem::path& file, Key& key) {
    IoStatus folder = EnsureOwnerOnlyFolder(file.parent_path());
    if (!folder) {
        return folder;
    }
    if (RAND_bytes(key.bytes.data(), static_cast<int>(key.bytes.size())) != 1) {
        return IoStatus::Failure("the random generator could not draw a credential key");
    }
    std::filesystem::path pending = file;
    pending += ".new-" + std::to_string(getpid());
    IoStatus written = ReplaceFileAtomically(
        pending, std::string_view(reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size()));
    if (!written) {
        return written;
    }
    if (renameat2(AT_FDCWD, pending.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
        int error = errno;
        unlink(pending.c_str());
        if (error == EEXIST) {
            return ReadKeyMadeElsewhere(file, key);
        }
        return IoStatus::Failure(SystemCallError("cannot put in place the credential key", file, error));
    }
    if (!SyncFolderOf(file)) {
        return IoStatus::Failure(SystemCallError("cannot make durable the folder of", file, errno));
    }
    return IoStatus::Ok();
}

// Makes way for a new key where the damaged one may go.
IoStatus ClearDamagedKey(const std::filesystem::path& file, const std::string& damage,
                         CredentialKey::IfDamaged ifDamaged) {
    if (ifDamaged == CredentialKey::IfDamaged::Replace) {
        return SetAsideUnreadableFile(file, damage);
    }
    return IoStatus::Failure("the credential key " + file.string() + " is " + damage +
                             "; it is kept, since credentials sealed under it may exist");
}

// Fills key from the file, making the file first where there is none.
IoStatus ObtainKey(const std::filesystem::path& file, CredentialKey::IfDamaged ifDamaged, Key& key) {
    IoResult<StoredKey> stored = ReadKeyFile(file, key);
    if (!stored) {
        return stored.Status();
    }
    if (stored.Value().state == KeyFileState::Present) {
        return IoStatus::Ok();
    }
    if (stored.Value().state == KeyFileState::Damaged) {
        IoStatus cleared = ClearDamagedKey(file, stored.Value().damage, ifDamaged);
        if (!cleared) {
            return cleared;
        }
    }
    return CreateKeyFile(file, key);
}

}  // namespace

IoResult<std::string> CredentialKey::PasswordText(IfDamaged ifDamaged) {
    std::filesystem::path folder = Folder();
    if (folder.empty()) {
        return IoStatus::Failure("no folder for the credential key: set SELKA_KEY_DIR or HOME");
    }
    Key key;
    IoStatus obtained = ObtainKey(folder / kFileName, ifDamaged, key);
    if (!obtained) {
        return obtained;
    }
    return HexText(key.bytes);
}

std::filesystem::path CredentialKey::Folder() {
    return ChosenFolder(ExplicitFolder(), "SELKA_KEY_DIR", "XDG_CONFIG_HOME", ".config");
}

void CredentialKey::SetFolder(std::filesystem::path folder) {
    ExplicitFolder() = std::move(folder);
}

}  // namespace engine
