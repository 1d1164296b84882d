// A file that holds one JSON object as text, plain or sealed under a password (the save password
// unless another is given). A file whose content is damaged (larger than its reader's bound, it does
// not open or is no JSON object) is set aside and reads as absent, so callers start from their
// defaults while the bad file is kept for inspection. A file whose bytes cannot be read at all (no
// permission, an I/O error, a link, a folder or a pipe at its name) is left as it is and reads as a
// failure: callers then must not write over it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/IoStatus.h"

namespace engine {

// Sealed: under the save password as currently configured.
enum class FileSealing { Plain, Sealed };

// Files are sealed under current; former opens a file sealed before current was chosen, so that its
// owner can seal it anew.
struct SealingPasswords {
    std::string current;
    std::optional<std::string> former;
};

struct JsonObjectText {
    bool doesExist = false;
    std::string text;                                  // empty when the file does not exist
    nlohmann::json object = nlohmann::json::object();  // parsed from text
    bool isSealedUnderFormer = false;                  // only the former password opened it
};

// A failure when the file cannot be read, or when its damaged content cannot be set aside. A file of
// more than maxBytes is damaged and set aside without being read.
IoResult<JsonObjectText> ReadJsonObjectFile(const std::filesystem::path& file, FileSealing sealing,
                                            std::size_t maxBytes);
IoResult<JsonObjectText> ReadJsonObjectFile(const std::filesystem::path& file,
                                            const SealingPasswords& passwords, std::size_t maxBytes);
IoStatus WriteJsonObjectFile(const std::filesystem::path& file, std::string_view text, FileSealing sealing);
// Sealed under password.
IoStatus WriteJsonObjectFile(const std::filesystem::path& file, std::string_view text,
                             const std::string& password);
// Compact text of an object; a failure for strings that are not valid UTF-8.
IoResult<std::string> SerializeJsonObject(const nlohmann::json& object);
// The object that text holds; anything else (bad syntax, an array, a number) is a failure.
IoResult<nlohmann::json> ParseJsonObject(std::string_view text);

}  // namespace engine
