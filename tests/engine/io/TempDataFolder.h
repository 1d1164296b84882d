// A fresh data folder for one test, and beside it a fresh folder for the credential key (not made
// until a key is): tests run in parallel processes, so none may share files, and none may touch the
// user's own key.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/AtomicFile.h"
#include "engine/io/CredentialKey.h"
#include "engine/io/DataPath.h"
#include "engine/io/SaveFile.h"
#include "engine/io/SaveSettings.h"

namespace engine {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "selka-io-XXXXXX").string();
        root = mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
        std::error_code error;
        if (root.empty() || !std::filesystem::create_directory(root / "data", error)) {
            ADD_FAILURE() << "cannot create a temporary data folder";
        }
        folder = root / "data";
        keyFolder = root / "key";
        DataPath::SetFolder(folder);
        CredentialKey::SetFolder(keyFolder);
    }
    ~TempDataFolder() {
        DataPath::SetFolder({});
        CredentialKey::SetFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }
    const std::filesystem::path& KeyFolder() const { return keyFolder; }

private:
    std::filesystem::path root;
    std::filesystem::path folder;
    std::filesystem::path keyFolder;
};

inline std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace engine
