// POSIX calls are used directly: the standard streams can neither fsync nor rename without replacing.
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

AtomicWriteFaultHook& FaultHook() {
    static AtomicWriteFaultHook hook;
    return hook;
}

InjectedFault FaultAt(AtomicWriteStep step) {
    return FaultHook() ? FaultHook()(step) : InjectedFault::None;
}

std::string SystemError(std::string_view what, const std::filesystem::path& file, int error) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    void Reset(int opened) {
        Close();
        fd = opened;
    }
    bool IsOpen() const { return fd >= 0; }
    int Get() const { return fd; }
    // Closing reports deferred write errors, so its result matters for writes.
    bool Close() {
        int closing = fd;
        fd = -1;
        return closing < 0 || close(closing) == 0;
    }

private:
    int fd;
};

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
        ssize_t written = write(fd, bytes.data(), bytes.size());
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

bool SyncFolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return descriptor.IsOpen() && fsync(descriptor.Get()) == 0;
}

std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

// Writes the temporary file completely and durably; the descriptor is closed on return.
IoStatus WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
    FileDescriptor descriptor(-1);
    InjectedFault fault = RunStep(AtomicWriteStep::CreateTemporary, [&] {
        descriptor.Reset(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly));
        return descriptor.IsOpen() && fchmod(descriptor.Get(), kOwnerOnly) == 0;
    });
    if (fault == InjectedFault::None) {
        fault = RunStep(AtomicWriteStep::Write, [&] { return WriteAll(descriptor.Get(), bytes); });
    }
    if (fault == InjectedFault::None) {
        fault = RunStep(AtomicWriteStep::Flush,
                        [&] { return fsync(descriptor.Get()) == 0 && descriptor.Close(); });
    }
    if (fault == InjectedFault::None) {
        return IoStatus::Ok();
    }
    int error = errno;
    if (fault == InjectedFault::Fail) {
        unlink(temporary.c_str());
    }
    return IoStatus::Failure(SystemError("cannot write", temporary, error));
}

}  // namespace

IoResult<std::optional<std::string>> ReadWholeFile(const std::filesystem::path& file) {
    FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor.IsOpen()) {
        if (errno == ENOENT) {
            return std::optional<std::string>();
        }
        return IoStatus::Failure(SystemError("cannot open", file, errno));
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        ssize_t count = read(descriptor.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return IoStatus::Failure(SystemError("cannot read", file, errno));
        }
        if (count == 0) {
            return std::optional<std::string>(std::move(contents));
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
}

IoStatus ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = TemporaryNameFor(file);
    IoStatus written = WriteTemporary(temporary, bytes);
    if (!written) {
        return written;
    }
    InjectedFault fault =
        RunStep(AtomicWriteStep::Rename, [&] { return std::rename(temporary.c_str(), file.c_str()) == 0; });
    if (fault != InjectedFault::None) {
        int error = errno;
        if (fault == InjectedFault::Fail) {
            unlink(temporary.c_str());
        }
        return IoStatus::Failure(SystemError("cannot replace", file, error));
    }
    // The new file is in place; without this the rename itself could still be lost on power failure.
    if (RunStep(AtomicWriteStep::SyncFolder, [&] { return SyncFolderOf(file); }) != InjectedFault::None) {
        return IoStatus::Failure(SystemError("cannot make durable the folder of", file, errno));
    }
    return IoStatus::Ok();
}

IoStatus SetAsideUnreadableFile(const std::filesystem::path& file, std::string_view reason) {
    for (int number = 1;; ++number) {
        std::filesystem::path asideName = file;
        asideName += ".corrupt-" + std::to_string(number);
        // RENAME_NOREPLACE refuses an existing name, so an earlier file set aside is never lost.
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, asideName.c_str(), RENAME_NOREPLACE) == 0) {
            // Best effort: should the move be lost in a crash, the next start simply sets the file aside
            // again.
            SyncFolderOf(file);
            Log::Warning(file.filename().string() + " could not be read (" + std::string(reason) +
                         "); moved aside to " + asideName.filename().string() + ", starting empty");
            return IoStatus::Ok();
        }
        if (errno != EEXIST) {
            std::string failure = SystemError("cannot move aside unreadable file", file, errno);
            Log::Error(failure + " (" + std::string(reason) + ")");
            return IoStatus::Failure(failure);
        }
    }
}

void SetAtomicWriteFaultHook(AtomicWriteFaultHook hook) {
    FaultHook() = std::move(hook);
}

}  // namespace engine
