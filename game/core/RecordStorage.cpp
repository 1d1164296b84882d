// Save-file access shared by the records: the log line "<key>_Load", the refusal of stored values
// that are not records, and every save made through a save group.
#include "game/core/RecordStorage.h"

#include <charconv>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"
#include "game/core/RecordSaveGroup.h"

namespace game {

using namespace engine;

namespace detail {

std::optional<nlohmann::json> LoadStoredRecord(std::string_view key, std::string_view logLine) {
    std::optional<nlohmann::json> stored = SaveFile().Load(std::string(key));
    if (!stored) {
        return std::nullopt;
    }
    if (!stored->is_object()) {
        Log::Warning(std::string(key) + ": the stored value is not a record; the defaults are kept");
        return std::nullopt;
    }
    Log::Info(logLine.empty() ? std::string(key) + "_Load" : std::string(logLine));
    return stored;
}

// A save on its own is a group of one; inside an open group it joins that group's commit.
bool CommitRecord(std::string_view key, const nlohmann::json& value, DataSaveRoot::SaveMode mode) {
    RecordSaveGroup group;
    group.Stage(key, value, mode);
    return group.Commit();
}

}  // namespace detail

namespace {

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    char text[32];
    std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, written.ptr);
}

void WarnOutOfRange(std::string_view key, std::string_view field, const std::string& stored,
                    const std::string& used) {
    Log::Warning(std::string(key) + ": stored " + std::string(field) + " " + stored + " is out of range; " +
                 used + " is used");
}

}  // namespace

int CheckedStoredValue(std::string_view key, std::string_view field, int value, int minimum, int maximum,
                       int fallback) {
    if (value >= minimum && value <= maximum) {
        return value;
    }
    WarnOutOfRange(key, field, std::to_string(value), std::to_string(fallback));
    return fallback;
}

int ClampedStoredValue(std::string_view key, std::string_view field, int value, int minimum, int maximum) {
    if (value >= minimum && value <= maximum) {
        return value;
    }
    int used = value < minimum ? minimum : maximum;
    WarnOutOfRange(key, field, std::to_string(value), std::to_string(used));
    return used;
}

float ClampedStoredValue(std::string_view key, std::string_view field, float value, float minimum,
                         float maximum) {
    if (value >= minimum && value <= maximum) {
        return value;
    }
    float used = value > maximum ? maximum : minimum;
    WarnOutOfRange(key, field, FloatText(value), FloatText(used));
    return used;
}

int CheckedStoredId(std::string_view key, std::string_view field, int id, int count, int fallback) {
    return CheckedStoredValue(key, field, id, 0, count - 1, fallback);
}

void DropUnknownStoredIds(std::string_view key, std::string_view field, std::vector<int>& ids, int count) {
    std::erase_if(ids, [&](int id) {
        bool known = id >= 0 && id < count;
        if (!known) {
            Log::Warning(std::string(key) + ": stored " + std::string(field) + " " + std::to_string(id) +
                         " is out of range; the entry is dropped");
        }
        return !known;
    });
}

}  // namespace game
