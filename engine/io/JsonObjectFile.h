// A file that holds one JSON object as text, plain or sealed with the save password. Reading never
// fails over bad contents: an unreadable file is set aside and reads as absent, so callers start from
// their defaults while the bad file is kept for inspection.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/IoStatus.h"

namespace engine {

enum class FileSealing { Plain, Sealed };

struct JsonObjectText {
    bool doesExist = false;
    std::string text;                                  // empty when the file does not exist
    nlohmann::json object = nlohmann::json::object();  // parsed from text
};

// A failure only when a file that cannot be read also cannot be set aside.
IoResult<JsonObjectText> ReadJsonObjectFile(const std::filesystem::path& file, FileSealing sealing);
IoStatus WriteJsonObjectFile(const std::filesystem::path& file, std::string_view text, FileSealing sealing);
// Compact text of an object; a failure for strings that are not valid UTF-8.
IoResult<std::string> SerializeJsonObject(const nlohmann::json& object);
// The object that text holds; anything else (bad syntax, an array, a number) is a failure.
IoResult<nlohmann::json> ParseJsonObject(std::string_view text);

}  // namespace engine
