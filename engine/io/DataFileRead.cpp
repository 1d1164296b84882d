// O_NONBLOCK makes opening a pipe or a device return at once instead of waiting for the other end;
// it changes nothing for a regular file, the only kind that is then read.
#include "engine/io/DataFileRead.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace engine {
namespace {

std::string KindError(const std::filesystem::path& file, const char* what) {
    return "cannot read " + file.string() + ": it is " + what;
}

// Asks for at most one byte past the bound: that byte alone shows that a file grew beyond it.
IoResult<DataFileBytes> ReadBounded(int fd, const std::filesystem::path& file, std::size_t maxBytes,
                                    off_t expectedSize) {
    DataFileBytes read{DataFileBytes::State::Read, {}};
    read.bytes.reserve(static_cast<std::size_t>(expectedSize));
    char buffer[16384];
    while (read.bytes.size() <= maxBytes) {
        std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - read.bytes.size());
        ssize_t count = CurrentSystemCalls().Read(fd, buffer, wanted);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return IoStatus::Failure(SystemCallError("cannot read", file, errno));
        }
        if (count == 0) {
            return read;
        }
        read.bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return DataFileBytes{DataFileBytes::State::TooLarge, {}};
}

}  // namespace

IoResult<OpenedDataFile> OpenDataFile(const std::filesystem::path& file, LinkHandling links) {
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == LinkHandling::Refuse ? O_NOFOLLOW : 0);
    OpenedDataFile opened;
    opened.descriptor.Reset(CurrentSystemCalls().OpenAt(AT_FDCWD, file.c_str(), flags, 0));
    if (!opened.descriptor.IsOpen()) {
        if (errno == ENOENT) {
            return opened;
        }
        // O_NOFOLLOW answers a link as the last component with ELOOP.
        if (errno == ELOOP && links == LinkHandling::Refuse) {
            opened.kind = OpenedDataFile::Kind::Link;
            return opened;
        }
        return IoStatus::Failure(SystemCallError("cannot open", file, errno));
    }
    if (CurrentSystemCalls().StatOpen(opened.descriptor.Get(), &opened.status) != 0) {
        return IoStatus::Failure(SystemCallError("cannot examine", file, errno));
    }
    opened.kind =
        S_ISREG(opened.status.st_mode) ? OpenedDataFile::Kind::Regular : OpenedDataFile::Kind::NotRegular;
    return opened;
}

IoResult<DataFileBytes> ReadDataFile(const std::filesystem::path& file, std::size_t maxBytes,
                                     LinkHandling links) {
    IoResult<OpenedDataFile> opened = OpenDataFile(file, links);
    if (!opened) {
        return opened.Status();
    }
    switch (opened.Value().kind) {
        case OpenedDataFile::Kind::Missing:
            return DataFileBytes();
        case OpenedDataFile::Kind::Link:
            return IoStatus::Failure(KindError(file, "a symbolic link"));
        case OpenedDataFile::Kind::NotRegular:
            return IoStatus::Failure(KindError(file, "not a regular file"));
        case OpenedDataFile::Kind::Regular:
            break;
    }
    off_t size = opened.Value().status.st_size;
    if (size < 0 || static_cast<std::uintmax_t>(size) > maxBytes) {
        return DataFileBytes{DataFileBytes::State::TooLarge, {}};
    }
    return ReadBounded(opened.Value().descriptor.Get(), file, maxBytes, size);
}

std::string TooLargeReason(std::size_t maxBytes) {
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace engine
