// `selka save show` and `selka save import`: the save file of a data folder as plain JSON, read out
// or written whole from a file that holds only records the game would load.
#pragma once

#include <filesystem>
#include <optional>

namespace selka {

struct SaveOptions {
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path importFile;
};

// Prints the decrypted save file to standard output; exit 1 when there is none or it cannot be read.
int ShowSave(const SaveOptions& options);
// Replaces the save file by the import file; exit 1, with nothing written, when the file is refused.
int ImportSave(const SaveOptions& options);

}  // namespace selka
