// The user's own folders as the XDG base directory rules find them, for every setting that defaults
// to one of them.
#pragma once

#include <filesystem>

namespace engine {

// The variable's value as a path; empty when it is not set.
std::filesystem::path EnvironmentPath(const char* name);
// $HOME, else the account's home folder; empty when neither is known.
std::filesystem::path HomeFolder();
// The folder that variable names when it is absolute (the rules ask that a relative one be ignored),
// else fallback below the home folder; empty when there is no home folder either.
std::filesystem::path XdgBaseFolder(const char* variable, const std::filesystem::path& fallbackInHome);
// A setting's folder: the explicit choice when there is one, else the folder the setting's own variable
// names, else "selka" in the XDG base folder; empty when none can be found.
std::filesystem::path ChosenFolder(const std::filesystem::path& explicitFolder, const char* settingVariable,
                                   const char* xdgVariable, const std::filesystem::path& fallbackInHome);

}  // namespace engine
