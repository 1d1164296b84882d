// Field-by-field JSON of the saved records, whose stored fields are declared with SELKA_FIELDS
// (engine/core/Fields.h): each is stored under its member's name. The save file is outside input, so
// reading never throws: a field of the wrong type keeps the record's current value and writes a log line.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/FieldJson.h"

namespace game {

// The field readers live in the engine; records read through them under the game's own name.
using engine::ReadJsonValue;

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
