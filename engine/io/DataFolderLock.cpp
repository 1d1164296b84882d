// The lock file is never removed: a process that opened it just before a removal would lock a file
// no longer in the folder while a third locks a new one, and both would own the folder.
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

}  // namespace

IoResult<DataFolderLock> DataFolderLock::Acquire() {
    IoResult<std::filesystem::path> folder = DataPath::EnsureFolder();
    if (!folder) {
        return folder.Status();
    }
    std::filesystem::path lockFile = folder.Value() / kFileName;
    // No truncation on open: until the lock is ours the file holds the holder's id.
    int fd = CurrentSystemCalls().OpenAt(AT_FDCWD, lockFile.c_str(),
                                         O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        return IoStatus::Failure(SystemCallError("cannot open lock file", lockFile, errno));
    }
    DataFolderLock lock(fd, lockFile);
    if (CurrentSystemCalls().Lock(fd, LOCK_EX | LOCK_NB) != 0) {
        return IoStatus::Failure(errno == EWOULDBLOCK ? InUseError(folder.Value(), lockFile, fd)
                                                      : SystemCallError("cannot lock", lockFile, errno));
    }
    if (!WriteProcessId(fd)) {
        return IoStatus::Failure(SystemCallError("cannot write the process id into", lockFile, errno));
    }
    RemoveStaleTemporaryFiles(folder.Value());
    return lock;
}

DataFolderLock::DataFolderLock(int fd, std::filesystem::path lockFile)
    : fd(fd), lockFile(std::move(lockFile)) {}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)), lockFile(std::move(other.lockFile)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd = std::exchange(other.fd, -1);
        lockFile = std::move(other.lockFile);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    Release();
}

// Closing the only descriptor of the open file releases the flock.
void DataFolderLock::Release() {
    if (fd >= 0) {
        CurrentSystemCalls().Close(std::exchange(fd, -1));
    }
}

}  // namespace engine
