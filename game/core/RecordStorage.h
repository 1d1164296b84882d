// The load and save contract every persistent record follows: one key of the one save file, loaded
// in place when the record starts (a missing key keeps the constructed defaults) and saved whole on
// request, each with its log line; a save pops the save icon of its kind only once it is committed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/DataSaveRoot.h"
#include "game/core/RecordJson.h"

namespace game {

namespace detail {
// Null when the key is missing or its value is not a record (logged). A load writes its log line:
// the key followed by "_Load" unless the caller names another.
std::optional<nlohmann::json> LoadStoredRecord(std::string_view key, std::string_view logLine);
bool CommitRecord(std::string_view key, const nlohmann::json& value, DataSaveRoot::SaveMode mode);
}  // namespace detail

// The record declares its stored fields with SELKA_FIELDS. Returns the stored value when the key was
// loaded, so a record can also read what its fields do not cover.
template <class Record>
std::optional<nlohmann::json> LoadRecord(std::string_view key, Record& record,
                                         std::string_view logLine = {}) {
    std::optional<nlohmann::json> stored = detail::LoadStoredRecord(key, logLine);
    if (stored) {
        ReadRecordJson(*stored, key, record);
    }
    return stored;
}

// False when the file could not be written (logged); the icon then stays hidden. While a save group is
// open the record joins it, and the group's commit writes it.
template <class Record>
bool SaveRecord(std::string_view key, const Record& record, DataSaveRoot::SaveMode mode) {
    return detail::CommitRecord(key, RecordToJson(record), mode);
}

// An id read from the save file that indexes a table of `count` entries; anything else becomes
// `fallback`, with a log line naming the record and the field.
int CheckedStoredId(std::string_view key, std::string_view field, int id, int count, int fallback);
// The same for a stored value that must lie in [minimum, maximum].
int CheckedStoredValue(std::string_view key, std::string_view field, int value, int minimum, int maximum,
                       int fallback);
// A stored amount that must lie in [minimum, maximum]: one outside becomes the nearer end (a value that
// is no number the lower one), with the same log line.
int ClampedStoredValue(std::string_view key, std::string_view field, int value, int minimum, int maximum);
float ClampedStoredValue(std::string_view key, std::string_view field, float value, float minimum,
                         float maximum);
// Drops the stored ids of a list that index no entry of a table of `count` entries, each with a log line.
void DropUnknownStoredIds(std::string_view key, std::string_view field, std::vector<int>& ids, int count);

}  // namespace game
