// The persistent data folder where saves, preferences and credentials live. Precedence: the
// explicit setting (the driver's --data-dir), then $SELKA_DATA_DIR, then the XDG data home.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/IoStatus.h"

namespace engine {

class DataPath {
public:
    // The folder as currently configured; empty when none can be determined (no home folder).
    static std::filesystem::path Folder();
    // The folder, created with its parents when missing.
    static IoResult<std::filesystem::path> EnsureFolder();
    // A file of the folder, for reading: nothing is created, so the folder may not exist. The name must
    // be a plain file name: no folder separators, not "." or "..", so callers can never reach outside
    // the data folder.
    static IoResult<std::filesystem::path> PathIn(std::string_view fileName);
    // The same for writing: the folder is created first when missing.
    static IoResult<std::filesystem::path> FileIn(std::string_view fileName);

    // Wins over the environment; an empty path returns to the environment's choice.
    static void SetFolder(std::filesystem::path folder);
};

}  // namespace engine
