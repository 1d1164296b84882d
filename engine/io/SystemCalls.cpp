// Each method is the bare call: no retry and no errno translation, so that callers see exactly what
// the kernel answered and an override sees exactly what the caller asked.
#include "engine/io/SystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace engine {
namespace {

SystemCalls& RealSystemCalls() {
    // Created on first use, so a call made while other static objects are being set up still finds
    // it.
    static SystemCalls real;
    return real;
}

// Returns the pointer by reference so that an override can both remember and replace it. There is
// one for the process, so an override affects the calls of every thread.
SystemCalls*& Installed() {
    static SystemCalls* installed = &RealSystemCalls();
    return installed;
}

}  // namespace

// The error number is a parameter, not read from errno, which a later call such as a close may
// have changed. For "cannot open", /a/b and ENOENT the text is "cannot open /a/b: No such file or
// directory".
std::string SystemCallError(std::string_view what, const std::filesystem::path& file, int error) {
    return std::string(what) + " " + file.string() + ": " + std::strerror(error);
}

int SystemCalls::OpenAt(int folder, const char* path, int flags, mode_t mode) {
    return openat(folder, path, flags, mode);
}

ssize_t SystemCalls::Read(int fd, void* buffer, std::size_t size) {
    return read(fd, buffer, size);
}

// May write fewer bytes than asked without failing, so the caller has to continue with the rest.
ssize_t SystemCalls::Write(int fd, const void* bytes, std::size_t size) {
    return write(fd, bytes, size);
}

int SystemCalls::ChangeMode(int fd, mode_t mode) {
    return fchmod(fd, mode);
}

int SystemCalls::Truncate(int fd, off_t size) {
    return ftruncate(fd, size);
}

int SystemCalls::Sync(int fd) {
    return fsync(fd);
}

int SystemCalls::Close(int fd) {
    return close(fd);
}

int SystemCalls::RenameAt(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    return renameat2(fromFolder, from, toFolder, to, flags);
}

int SystemCalls::UnlinkAt(int folder, const char* path, int flags) {
    return unlinkat(folder, path, flags);
}

int SystemCalls::StatAt(int folder, const char* path, struct stat* status, int flags) {
    return fstatat(folder, path, status, flags);
}

int SystemCalls::StatOpen(int fd, struct stat* status) {
    return fstat(fd, status);
}

int SystemCalls::Lock(int fd, int operation) {
    return flock(fd, operation);
}

SystemCalls& CurrentSystemCalls() {
    return *Installed();
}

// The member initializer saves the current calls before the body replaces them. Only the address
// is kept, so calls must outlive this object.
SystemCallsOverride::SystemCallsOverride(SystemCalls& calls) : replaced(Installed()) {
    Installed() = &calls;
}

SystemCallsOverride::~SystemCallsOverride() {
    // Nested overrides must end in reverse order; otherwise an older pointer is put back while a
    // newer override still lives.
    Installed() = replaced;
}

}  // namespace engine
