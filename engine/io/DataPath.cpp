// Resolves the data folder on every call so that a changed setting or environment takes effect at once.
#include "engine/io/DataPath.h"

#include <system_error>

#include "engine/core/ProcessState.h"
#include "engine/io/UserFolders.h"

namespace engine {
namespace {

constexpr const char* kNoFolder = "no data folder: set SELKA_DATA_DIR or HOME";

// The setting is reached through a reference to one function-local static: SetFolder assigns
// through it and Folder reads it again on each call, so no resolved path is stored here that could
// go stale.
std::filesystem::path& ExplicitFolder() {
    static ProcessLocal<std::filesystem::path> folder(ProcessState::Lifetime::Setting);
    return folder.Get();
}

}  // namespace

std::filesystem::path DataPath::Folder() {
    return ChosenFolder(ExplicitFolder(), "SELKA_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

IoResult<std::filesystem::path> DataPath::EnsureFolder() {
    std::filesystem::path folder = Folder();
    if (folder.empty()) {
        return IoStatus::Failure(kNoFolder);
    }
    std::error_code error;
    // With an error argument this reports failure by value instead of throwing, and a folder that
    // already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return IoStatus::Failure("cannot create data folder " + folder.string() + ": " + error.message());
    }
    // Something other than a folder may hold the name. A path that cannot be examined also answers
    // false here, so it ends in the same failure.
    if (!std::filesystem::is_directory(folder, error)) {
        return IoStatus::Failure("data folder " + folder.string() + " is not a folder");
    }
    return folder;
}

IoResult<std::filesystem::path> DataPath::PathIn(std::string_view fileName) {
    // The length 2 is needed: built from the literal alone, the view would end at the NUL and only
    // "/" would be searched for. So "a/b" and a name with an embedded NUL are refused, while "..x"
    // passes.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
        return IoStatus::Failure("invalid data file name \"" + std::string(fileName) + "\"");
    }
    std::filesystem::path folder = Folder();
    if (folder.empty()) {
        return IoStatus::Failure(kNoFolder);
    }
    return folder / fileName;
}

IoResult<std::filesystem::path> DataPath::FileIn(std::string_view fileName) {
    // The name is checked first, so an invalid one fails before any folder is created.
    IoResult<std::filesystem::path> file = PathIn(fileName);
    if (!file) {
        return file;
    }
    IoResult<std::filesystem::path> folder = EnsureFolder();
    return folder ? file : folder.Status();
}

void DataPath::SetFolder(std::filesystem::path folder) {
    ExplicitFolder() = std::move(folder);
}

}  // namespace engine
