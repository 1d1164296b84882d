// Resolved on every call, so that a changed environment takes effect at once.
#include "engine/io/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {

std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing gives the same empty path as an unset one, so callers need only
    // test for empty.
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = EnvironmentPath("HOME");
    if (!home.empty()) {
        return home;
    }
    // getpwuid returns storage that a later call may overwrite, so the folder is copied into a
    // path at once.
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::filesystem::path(entry->pw_dir)
                                                        : std::filesystem::path();
}

std::filesystem::path XdgBaseFolder(const char* variable, const std::filesystem::path& fallbackInHome) {
    std::filesystem::path folder = EnvironmentPath(variable);
    // An empty path is not absolute, so this one test passes over both an unset and a relative
    // variable.
    if (folder.is_absolute()) {
        return folder;
    }
    std::filesystem::path home = HomeFolder();
    // Without this check an empty home would yield the bare fallback, a path relative to the
    // current folder.
    return home.empty() ? home : home / fallbackInHome;
}

std::filesystem::path ChosenFolder(const std::filesystem::path& explicitFolder, const char* settingVariable,
                                   const char* xdgVariable, const std::filesystem::path& fallbackInHome) {
    // This choice and the setting's own variable are used as given; only the XDG base gets "selka"
    // added. With HOME=/home/u, no other variable set and the fallback .local/share, the result is
    // /home/u/.local/share/selka.
    if (!explicitFolder.empty()) {
        return explicitFolder;
    }
    std::filesystem::path fromEnvironment = EnvironmentPath(settingVariable);
    if (!fromEnvironment.empty()) {
        return fromEnvironment;
    }
    std::filesystem::path base = XdgBaseFolder(xdgVariable, fallbackInHome);
    return base.empty() ? base : base / "selka";
}

}  // namespace engine
