// Every call goes through the system-call layer: the standard streams can neither fsync nor create
// exclusively, and tests must see the calls themselves. A writer only ever removes a temporary file
// it created, so a name taken by someone else (another writer's file, a planted link) stays untouched.
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/io/SystemCalls.h"

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// O_EXCL never opens an existing name, a link included; O_NOFOLLOW says so once more.
constexpr int kCreateExclusively = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr std::string_view kTemporaryMarker = ".tmp-";
// Random names collide by chance next to never; a few tries ride out that chance, and a folder where
// every try is taken is being filled on purpose, which no number of tries would outlast.
constexpr int kTemporaryNameAttempts = 8;

AtomicWriteFaultHook& FaultHook() {
    static ProcessLocal<AtomicWriteFaultHook> hook(ProcessState::Lifetime::Setting);
    return hook.Get();
}

InjectedFault FaultAt(AtomicWriteStep step) {
    return FaultHook() ? FaultHook()(step) : InjectedFault::None;
}

std::string SymbolicLinkError(std::string_view what, const std::filesystem::path& file) {
    return std::string(what) + " " + file.string() + ": it is a symbolic link";
}

// Runs one write step unless a fault is injected there; errno describes a failure.
template <class Step>
InjectedFault RunStep(AtomicWriteStep step, Step&& run) {
    InjectedFault fault = FaultAt(step);
    if (fault != InjectedFault::None) {
        errno = EIO;
        return fault;
    }
    return run() ? InjectedFault::None : InjectedFault::Fail;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = CurrentSystemCalls().Write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The process id keeps writers of different processes apart; the random part, drawn from the kernel,
// makes the name one that nobody able to write the folder can plant in advance.
bool DrawTemporaryName(const std::filesystem::path& file, std::filesystem::path& temporary) {
    std::uint64_t random = 0;
    if (getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        return false;
    }
    temporary = file;
    temporary += std::string(kTemporaryMarker) + std::to_string(getpid()) + "-" + std::to_string(random);
    return true;
}

// A name that exists belongs to someone else (another writer, a planted file or link): it is left as
// it is and another drawn. errno describes a failure; temporary names the last name tried.
bool CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temporary,
                     FileDescriptor& descriptor) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        if (!DrawTemporaryName(file, temporary)) {
            return false;
        }
        descriptor.Reset(
            CurrentSystemCalls().OpenAt(AT_FDCWD, temporary.c_str(), kCreateExclusively, kOwnerOnly));
        if (descriptor.IsOpen() || errno != EEXIST) {
            return descriptor.IsOpen();
        }
    }
    return false;
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Replacing a link would leave the save outside the folder's control, so a link is refused, not replaced.
IoStatus RefuseSymbolicLink(const std::filesystem::path& file) {
    struct stat status {};
    if (CurrentSystemCalls().StatAt(AT_FDCWD, file.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? IoStatus::Ok()
                               : IoStatus::Failure(SystemCallError("cannot replace", file, errno));
    }
    return S_ISLNK(status.st_mode) ? IoStatus::Failure(SymbolicLinkError("cannot replace", file))
                                   : IoStatus::Ok();
}

void RemoveOwnTemporary(const std::filesystem::path& temporary) {
    CurrentSystemCalls().UnlinkAt(AT_FDCWD, temporary.c_str(), 0);
}

// Writes a temporary file of its own beside file completely and durably, naming it in temporary; the
// descriptor is closed on return.
IoStatus WriteTemporary(const std::filesystem::path& file, std::string_view bytes,
                        std::filesystem::path& temporary) {
    temporary = file;
    temporary += kTemporaryMarker;
    FileDescriptor descriptor(-1);
    InjectedFault fault = RunStep(AtomicWriteStep::CreateTemporary, [&] {
        // The mode given to open is narrowed by the umask; owner-only must hold whatever the umask.
        return CreateTemporary(file, temporary, descriptor) &&
               CurrentSystemCalls().ChangeMode(descriptor.Get(), kOwnerOnly) == 0;
    });
    bool isCreated = descriptor.IsOpen();
    if (fault == InjectedFault::None) {
        fault = RunStep(AtomicWriteStep::Write, [&] { return WriteAll(descriptor.Get(), bytes); });
    }
    if (fault == InjectedFault::None) {
        fault = RunStep(AtomicWriteStep::Flush, [&] {
            return CurrentSystemCalls().Sync(descriptor.Get()) == 0 && descriptor.Close();
        });
    }
    if (fault == InjectedFault::None) {
        return IoStatus::Ok();
    }
    int error = errno;
    if (fault == InjectedFault::Fail && isCreated) {
        RemoveOwnTemporary(temporary);
    }
    return IoStatus::Failure(SystemCallError("cannot write", temporary, error));
}

}  // namespace

bool SyncFolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    FileDescriptor descriptor(
        CurrentSystemCalls().OpenAt(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    return descriptor.IsOpen() && CurrentSystemCalls().Sync(descriptor.Get()) == 0;
}

IoStatus ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    IoStatus replaceable = RefuseSymbolicLink(file);
    if (!replaceable) {
        return replaceable;
    }
    std::filesystem::path temporary;
    IoStatus written = WriteTemporary(file, bytes, temporary);
    if (!written) {
        return written;
    }
    InjectedFault fault = RunStep(AtomicWriteStep::Rename, [&] {
        return CurrentSystemCalls().RenameAt(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), 0) == 0;
    });
    if (fault != InjectedFault::None) {
        int error = errno;
        if (fault == InjectedFault::Fail) {
            RemoveOwnTemporary(temporary);
        }
        return IoStatus::Failure(SystemCallError("cannot replace", file, error));
    }
    // The new file is in place; without this the rename itself could still be lost on power failure.
    if (RunStep(AtomicWriteStep::SyncFolder, [&] { return SyncFolderOf(file); }) != InjectedFault::None) {
        return IoStatus::Failure(SystemCallError("cannot make durable the folder of", file, errno));
    }
    return IoStatus::Ok();
}

bool IsTemporaryFileName(std::string_view name) {
    std::size_t marker = name.rfind(kTemporaryMarker);
    if (marker == std::string_view::npos || marker == 0) {
        return false;
    }
    std::string_view numbers = name.substr(marker + kTemporaryMarker.size());
    std::size_t dash = numbers.find('-');
    return dash != std::string_view::npos && IsDigits(numbers.substr(0, dash)) &&
           IsDigits(numbers.substr(dash + 1));
}

IoStatus SetAsideUnreadableFile(const std::filesystem::path& file, std::string_view reason) {
    for (int number = 1;; ++number) {
        std::filesystem::path asideName = file;
        asideName += ".corrupt-" + std::to_string(number);
        // RENAME_NOREPLACE refuses an existing name, so an earlier file set aside is never lost.
        if (CurrentSystemCalls().RenameAt(AT_FDCWD, file.c_str(), AT_FDCWD, asideName.c_str(),
                                          RENAME_NOREPLACE) == 0) {
            // Best effort: should the move be lost in a crash, the next start simply sets the file aside
            // again.
            SyncFolderOf(file);
            Log::Warning(file.filename().string() + " could not be read (" + std::string(reason) +
                         "); moved aside to " + asideName.filename().string() + ", starting empty");
            return IoStatus::Ok();
        }
        if (errno != EEXIST) {
            std::string failure = SystemCallError("cannot move aside unreadable file", file, errno);
            Log::Error(failure + " (" + std::string(reason) + ")");
            return IoStatus::Failure(failure);
        }
    }
}

void SetAtomicWriteFaultHook(AtomicWriteFaultHook hook) {
    FaultHook() = std::move(hook);
}

}  // namespace engine
