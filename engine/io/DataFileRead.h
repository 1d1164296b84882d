// The one way a file the game keeps or ships is opened and read (saves, credentials, the credential
// key, preferences, the device id, content). The open never blocks, only a regular file is read, and
// never more than its reader's bound, so that a pipe, a device or a huge file at a file's name can
// neither hang the game nor exhaust its memory.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/io/IoStatus.h"
#include "engine/io/SystemCalls.h"

namespace engine {

// Refuse: a symbolic link at the file's own name is not opened, whatever it points to.
enum class LinkHandling { Refuse, Follow };

struct OpenedDataFile {
    enum class Kind { Missing, Link, NotRegular, Regular };
    Kind kind = Kind::Missing;
    FileDescriptor descriptor{-1};  // open for NotRegular and Regular
    struct stat status {};          // what the open file is, for NotRegular and Regular
};

// Opens file for reading without waiting for a writer or a device; a failure when the open or the
// examination of the open file fails.
IoResult<OpenedDataFile> OpenDataFile(const std::filesystem::path& file, LinkHandling links);

struct DataFileBytes {
    enum class State { Missing, Read, TooLarge };
    State state = State::Missing;
    std::string bytes;  // for Read only
};

// The whole of a regular file of at most maxBytes. A larger one is TooLarge, found from its size
// before anything is read (or on reading, should it grow meanwhile), and no more than maxBytes + 1
// bytes are ever held. A refused link or anything that is not a regular file (a folder, a pipe, a
// device) is a read failure: it says nothing about a file the caller could set aside.
IoResult<DataFileBytes> ReadDataFile(const std::filesystem::path& file, std::size_t maxBytes,
                                     LinkHandling links);

// "larger than N bytes", the reason a TooLarge file holds nothing.
std::string TooLargeReason(std::size_t maxBytes);

}  // namespace engine
