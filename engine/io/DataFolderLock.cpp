// The game never removes the lock file: a process that opened it just before a removal would lock a
// file no longer in the folder while a third locks a new one. Should anyone else remove or replace
// it, the check after locking and the lock on the folder keep the folder to one owner all the same.
#include "engine/io/DataFolderLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/SystemCalls.h"

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// Each retry follows a replacement of the lock file by someone else; more than a few in a row is no
// race but a folder being tampered with.
constexpr int kLockAttempts = 4;

// The holder may not have written its id yet, or be another program: no id is then named. The
// descriptor is freshly opened, so reading starts at the beginning.
std::optional<long> HolderProcessId(int fd) {
    char text[32] = {};
    if (CurrentSystemCalls().Read(fd, text, sizeof text - 1) <= 0) {
        return std::nullopt;
    }
    char* end = nullptr;
    long pid = std::strtol(text, &end, 10);
    return end != text && pid > 0 ? std::optional<long>(pid) : std::nullopt;
}

std::string InUseError(const std::filesystem::path& folder, const std::filesystem::path& lockFile, int fd) {
    std::optional<long> holder = HolderProcessId(fd);
    std::string byWhom = holder ? " (pid " + std::to_string(*holder) + ")" : "";
    return "the data folder " + folder.string() + " is in use by another selka process" + byWhom +
           "; lock file " + lockFile.string();
}

// As above, writing starts at the beginning; the truncation drops a longer id of an earlier holder.
bool WriteProcessId(int fd) {
    std::string text = std::to_string(getpid()) + "\n";
    return CurrentSystemCalls().Truncate(fd, 0) == 0 &&
           CurrentSystemCalls().Write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// Entries are judged by lstat and removed by unlinkat, neither of which follows a link; a link with
// a temporary name is removed itself, its target left alone. A file that cannot be removed only
// costs disk space, so it is logged, not fatal.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        Log::Warning(SystemCallError("cannot list", folder, errno) + "; stale temporary files stay");
        return;
    }
    int folderFd = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
        struct stat status {};
        if (!IsTemporaryFileName(entry->d_name) ||
            CurrentSystemCalls().StatAt(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            S_ISDIR(status.st_mode)) {
            continue;
        }
        if (CurrentSystemCalls().UnlinkAt(folderFd, entry->d_name, 0) != 0) {
            Log::Warning(
                SystemCallError("cannot remove stale temporary file", folder / entry->d_name, errno));
        }
    }
    closedir(listing);
}

// Whether fd holds the file now at lockFile's name.
IoResult<bool> IsAtItsName(int fd, const std::filesystem::path& lockFile) {
    struct stat locked {};
    struct stat atName {};
    if (CurrentSystemCalls().StatOpen(fd, &locked) != 0) {
        return IoStatus::Failure(SystemCallError("cannot examine lock file", lockFile, errno));
    }
    if (CurrentSystemCalls().StatAt(AT_FDCWD, lockFile.c_str(), &atName, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        return IoStatus::Failure(SystemCallError("cannot examine lock file", lockFile, errno));
    }
    return locked.st_dev == atName.st_dev && locked.st_ino == atName.st_ino;
}

// A file removed or replaced between its open and its lock is no longer the folder's lock file, and
// a lock on it would keep out nobody who opens the name afterwards: the lock is then taken anew on the
// file there now.
IoResult<FileDescriptor> LockFileAtItsName(const std::filesystem::path& folder,
                                           const std::filesystem::path& lockFile) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        // No truncation on open: until the lock is ours the file holds the holder's id.
        FileDescriptor opened(CurrentSystemCalls().OpenAt(
            AT_FDCWD, lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly));
        if (!opened.IsOpen()) {
            return IoStatus::Failure(SystemCallError("cannot open lock file", lockFile, errno));
        }
        if (CurrentSystemCalls().Lock(opened.Get(), LOCK_EX | LOCK_NB) != 0) {
            return IoStatus::Failure(errno == EWOULDBLOCK ? InUseError(folder, lockFile, opened.Get())
                                                          : SystemCallError("cannot lock", lockFile, errno));
        }
        IoResult<bool> isAtItsName = IsAtItsName(opened.Get(), lockFile);
        if (!isAtItsName) {
            return isAtItsName.Status();
        }
        if (isAtItsName.Value()) {
            return opened;
        }
    }
    return IoStatus::Failure("the lock file " + lockFile.string() + " was replaced each time it was locked");
}

// The folder's own lock outlasts the removal of its lock file, after which a second run would make a
// new lock file and lock that. A file system that cannot lock a folder leaves the lock file alone on
// guard; the descriptor is then closed.
IoResult<FileDescriptor> LockFolder(const std::filesystem::path& folder,
                                    const std::filesystem::path& lockFile) {
    FileDescriptor opened(
        CurrentSystemCalls().OpenAt(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!opened.IsOpen()) {
        return IoStatus::Failure(SystemCallError("cannot open", folder, errno));
    }
    if (CurrentSystemCalls().Lock(opened.Get(), LOCK_EX | LOCK_NB) == 0) {
        return opened;
    }
    if (errno == EWOULDBLOCK) {
        return IoStatus::Failure("the data folder " + folder.string() +
                                 " is in use by another selka process whose lock file was removed or "
                                 "replaced; lock file " +
                                 lockFile.string());
    }
    Log::Warning(SystemCallError("cannot lock the data folder", folder, errno) +
                 "; only its lock file keeps a second process out");
    return FileDescriptor(-1);
}

}  // namespace

IoResult<DataFolderLock> DataFolderLock::Acquire() {
    IoResult<std::filesystem::path> folder = DataPath::EnsureFolder();
    if (!folder) {
        return folder.Status();
    }
    std::filesystem::path lockFile = folder.Value() / kFileName;
    IoResult<FileDescriptor> lockFileFd = LockFileAtItsName(folder.Value(), lockFile);
    if (!lockFileFd) {
        return lockFileFd.Status();
    }
    IoResult<FileDescriptor> folderFd = LockFolder(folder.Value(), lockFile);
    if (!folderFd) {
        return folderFd.Status();
    }
    DataFolderLock lock(std::move(lockFileFd.Value()), std::move(folderFd.Value()), lockFile);
    if (!WriteProcessId(lock.lockFileFd.Get())) {
        return IoStatus::Failure(SystemCallError("cannot write the process id into", lockFile, errno));
    }
    RemoveStaleTemporaryFiles(folder.Value());
    return lock;
}

DataFolderLock::DataFolderLock(FileDescriptor lockFileFd, FileDescriptor folderFd,
                               std::filesystem::path lockFile)
    : lockFileFd(std::move(lockFileFd)), folderFd(std::move(folderFd)), lockFile(std::move(lockFile)) {}

}  // namespace engine
