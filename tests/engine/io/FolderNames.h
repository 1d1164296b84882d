// The names in one folder, not below it: what a test compares to see that a write left no stray file.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace engine {

inline std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

}  // namespace engine
