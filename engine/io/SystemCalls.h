// The POSIX calls of the file write path behind one replaceable object, so that a test can record,
// reorder or fail the exact calls a save makes. The base class makes the real calls; a test derives
// from it, overrides what it watches and forwards to the base.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class SystemCalls {
public:
    virtual ~SystemCalls() = default;

    virtual int OpenAt(int folder, const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, std::size_t size);
    virtual ssize_t Write(int fd, const void* bytes, std::size_t size);
    virtual int ChangeMode(int fd, mode_t mode);
    virtual int Truncate(int fd, off_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    // renameat2: flags 0 replaces the target, RENAME_NOREPLACE refuses an existing one.
    virtual int RenameAt(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);
    virtual int UnlinkAt(int folder, const char* path, int flags);
    virtual int StatAt(int folder, const char* path, struct stat* status, int flags);
    virtual int StatOpen(int fd, struct stat* status);
    virtual int Lock(int fd, int operation);
};

// "what file: reason" for a call that failed on file with errno error.
std::string SystemCallError(std::string_view what, const std::filesystem::path& file, int error);

// The calls in use: the real ones unless an override is installed.
SystemCalls& CurrentSystemCalls();

// An open descriptor, closed through the calls in use when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.fd) { other.fd = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Reset(other.fd);
            other.fd = -1;
        }
        return *this;
    }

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
        return closing < 0 || CurrentSystemCalls().Close(closing) == 0;
    }

private:
    int fd;
};

// Routes every call through calls while it lives, then restores the calls it replaced.
class SystemCallsOverride {
public:
    explicit SystemCallsOverride(SystemCalls& calls);
    ~SystemCallsOverride();
    SystemCallsOverride(const SystemCallsOverride&) = delete;
    SystemCallsOverride& operator=(const SystemCallsOverride&) = delete;

private:
    SystemCalls* replaced;
};

}  // namespace engine
