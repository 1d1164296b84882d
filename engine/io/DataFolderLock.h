// One process owns a data folder at a time: the owner holds an flock on "selka.lock" in the folder
// for as long as its DataFolderLock lives. The kernel drops the lock when the process ends in any
// way, so a crash never leaves the folder locked.
#pragma once

#include <filesystem>

#include "engine/io/IoStatus.h"

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "selka.lock";

    // Takes the lock of the data folder as currently configured (created when missing), writes this
    // process's id into the lock file and removes the temporary files a crashed writer left there.
    // The failure names the lock file and, where it can be read, the holder's process id.
    static IoResult<DataFolderLock> Acquire();

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    const std::filesystem::path& LockFile() const { return lockFile; }

private:
    DataFolderLock(int fd, std::filesystem::path lockFile);
    void Release();

    int fd;
    std::filesystem::path lockFile;
};

}  // namespace engine
