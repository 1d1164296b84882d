// The content folder checked before the game is built on it: a folder that holds the trees the boot
// builds, each of which loads. A folder that is wrong is named in one line, never met deep in the boot.
#pragma once

#include <filesystem>
#include <string>

namespace selka {

// What keeps the folder from being the game's content folder (missing, not a folder, without the boot
// trees' files), or empty when nothing does.
std::string ContentFolderProblem(const std::filesystem::path& folder);

// Loads the boot trees from the content root, once the game's component types are known; why the boot
// cannot use them (the first tree refused, with the loader's reason), or empty when each loaded.
std::string LoadBootTrees();

}  // namespace selka
