// Small typed settings (int, float, text) kept in a plain JSON file of the data folder. Values change
// in memory and reach the file on Save; a value read as another type than it was set answers the default.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/IoStatus.h"

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view kDefaultFileName = "Preferences.json";
    // Preferences are a handful of short values; a larger file never came from the game and is set
    // aside as damaged without being read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Reads the file now and starts empty when it cannot: a damaged file is set aside, one that cannot
    // be read at all stays where it is.
    explicit PreferenceStore(std::string fileName = std::string(kDefaultFileName));

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetInt(const std::string& key, int value) { values[key] = value; }
    void SetFloat(const std::string& key, float value) { values[key] = value; }
    void SetString(const std::string& key, const std::string& value) { values[key] = value; }
    void DeleteKey(const std::string& key) { values.erase(key); }
    void DeleteAll() { values = nlohmann::json::object(); }

    // Commits every value. Refused when the file could not be read (and so was not set aside), so
    // that it is never overwritten unseen.
    IoStatus Save() const;

private:
    std::string fileName;
    nlohmann::json values = nlohmann::json::object();
    bool isFileReadable = true;
};

}  // namespace engine
