// One process owns a data folder at a time: the owner holds an flock on "selka.lock" in the folder,
// and one on the folder itself, for as long as its DataFolderLock lives. The kernel drops both when
// the process ends in any way, so a crash never leaves the folder locked.
#pragma once

#include <filesystem>

#include "engine/io/IoStatus.h"
#include "engine/io/SystemCalls.h"

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "selka.lock";

    // Takes the lock of the data folder as currently configured (created when missing), writes this
    // process's id into the lock file and removes the temporary files a crashed writer left there.
    // The failure names the lock file and, where it can be read, the holder's process id. A holder
    // whose lock file was removed or replaced still holds the folder.
    static IoResult<DataFolderLock> Acquire();

    const std::filesystem::path& LockFile() const { return lockFile; }

private:
    DataFolderLock(FileDescriptor lockFileFd, FileDescriptor folderFd, std::filesystem::path lockFile);

    // Closing the only descriptor of an open file releases its flock.
    FileDescriptor lockFileFd;
    FileDescriptor folderFd;  // open only where the file system can lock a folder
    std::filesystem::path lockFile;
};

}  // namespace engine
