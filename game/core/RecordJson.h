// Field-by-field JSON of the saved records, whose stored fields are declared with SELKA_FIELDS
// (engine/core/Fields.h): each is stored under its member's name. The save file is outside input, so
// reading never throws: a field of the wrong type keeps the record's current value and writes a log line.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

inline bool ReadJsonValue(const nlohmann::json& stored, int& value) {
    if (!stored.is_number_integer()) {
        return false;
    }
    if (stored.is_number_unsigned()) {
        auto number = stored.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        value = static_cast<int>(number);
        return true;
    }
    auto number = stored.get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

// A number beyond float's range is refused: converting it would be undefined.
inline bool ReadJsonValue(const nlohmann::json& stored, float& value) {
    if (!stored.is_number()) {
        return false;
    }
    double number = stored.get<double>();
    if (!(number >= -std::numeric_limits<float>::max() && number <= std::numeric_limits<float>::max())) {
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

inline bool ReadJsonValue(const nlohmann::json& stored, bool& value) {
    if (!stored.is_boolean()) {
        return false;
    }
    value = stored.get<bool>();
    return true;
}

inline bool ReadJsonValue(const nlohmann::json& stored, std::string& value) {
    if (!stored.is_string()) {
        return false;
    }
    value = stored.get<std::string>();
    return true;
}

// A list is taken whole or not at all, so a half-read list never mixes stored and default entries.
template <class T>
bool ReadJsonValue(const nlohmann::json& stored, std::vector<T>& value) {
    if (!stored.is_array()) {
        return false;
    }
    std::vector<T> read(stored.size());
    for (size_t index = 0; index < read.size(); ++index) {
        if (!ReadJsonValue(stored[index], read[index])) {
            return false;
        }
    }
    value = std::move(read);
    return true;
}

// A fixed-size field takes the stored entries that fit; entries the stored list lacks keep their value.
template <class T, size_t N>
bool ReadJsonValue(const nlohmann::json& stored, std::array<T, N>& value) {
    if (!stored.is_array()) {
        return false;
    }
    std::array<T, N> read = value;
    for (size_t index = 0; index < N && index < stored.size(); ++index) {
        if (!ReadJsonValue(stored[index], read[index])) {
            return false;
        }
    }
    value = read;
    return true;
}

// Visitor that writes every visited field under its own name.
class RecordJsonWriter {
public:
    explicit RecordJsonWriter(nlohmann::json& target) : out(target) {}

    template <class T>
    void operator()(const char* name, const T& field) {
        out[name] = field;
    }

private:
    nlohmann::json& out;
};

// Visitor that applies the stored fields that are present and of the right type.
class RecordJsonReader {
public:
    RecordJsonReader(const nlohmann::json& source, std::string_view saveKey) : in(source), key(saveKey) {}

    template <class T>
    void operator()(const char* name, T& field) {
        auto stored = in.find(name);
        if (stored != in.end() && !ReadJsonValue(*stored, field)) {
            ReportWrongType(name);
        }
    }

private:
    void ReportWrongType(const char* name) const;

    const nlohmann::json& in;
    std::string_view key;
};

// Every declared field under its own name: the stored form of a record, also what the trace shows.
template <class Record>
nlohmann::json RecordToJson(const Record& record) {
    nlohmann::json out = nlohmann::json::object();
    RecordJsonWriter writer(out);
    Record::Fields(record, writer);
    return out;
}

// Applies a stored record to the live one; `source` names it in log lines. Fields the stored record
// lacks keep their values, and keys that name no field are ignored.
template <class Record>
void ReadRecordJson(const nlohmann::json& stored, std::string_view source, Record& record) {
    RecordJsonReader reader(stored, source);
    Record::Fields(record, reader);
}

}  // namespace game
