// Each record reads its key field by field through the records' own readers, which keep a field of
// the wrong type at its default; an import must not lose a value that way, so such a field refuses it.
#include "app/selka/SaveImportCheck.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/ConfigHolder.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/RecordJson.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"

namespace selka {
namespace {

// Remembers the first stored field that the record's reader would not take.
class FieldTypeCheck {
public:
    explicit FieldTypeCheck(const nlohmann::json& stored) : in(stored) {}

    template <class T>
    void operator()(const char* name, T& field) {
        auto stored = in.find(name);
        if (refused.empty() && stored != in.end() && !game::ReadJsonValue(*stored, field)) {
            refused = name;
        }
    }

    const std::string& RefusedField() const { return refused; }

private:
    const nlohmann::json& in;
    std::string refused;
};

// The first field of the stored value that the record would not take, or empty.
template <class Record>
std::string RefusedField(const nlohmann::json& stored) {
    Record scratch;  // detached: it only lends its fields, it never joins a scene
    FieldTypeCheck check(stored);
    Record::Fields(scratch, check);
    return check.RefusedField();
}

// The options record may still hold the cloud account, which the import moves to the credential storage;
// it must be text for that.
std::string RefusedOptionsField(const nlohmann::json& stored) {
    for (const char* name : game::ConfigHolder::kCredentialNames) {
        auto field = stored.find(name);
        if (field != stored.end() && !field->is_string()) {
            return name;
        }
    }
    return RefusedField<game::ConfigHolder>(stored);
}

struct RecordKey {
    std::string_view key;
    std::string (*refusedField)(const nlohmann::json& stored);
};

constexpr std::array<RecordKey, 6> kRecordKeys = {{
    {game::ConfigHolder::kSaveKey, &RefusedOptionsField},
    {game::GameSetting::kSaveKey, &RefusedField<game::GameSetting>},
    {game::UnlockManager::kSaveKey, &RefusedField<game::UnlockManager>},
    {game::TokenStatus::kSaveKey, &RefusedField<game::TokenStatus>},
    {game::SkillTreeStatus::kSaveKey, &RefusedField<game::SkillTreeStatus>},
    {game::InGameDataManager::kSaveKey, &RefusedField<game::InGameDataManager>},
}};

const RecordKey* FindRecordKey(std::string_view key) {
    for (const RecordKey& record : kRecordKeys) {
        if (record.key == key) {
            return &record;
        }
    }
    return nullptr;
}

std::string KnownKeys() {
    std::string keys;
    for (const RecordKey& record : kRecordKeys) {
        keys += (keys.empty() ? "" : ", ") + std::string(record.key);
    }
    return keys;
}

}  // namespace

std::string CheckImportedSave(const nlohmann::json& save) {
    if (!save.is_object()) {
        return "the file must hold one JSON object of record keys";
    }
    for (const auto& [key, stored] : save.items()) {
        const RecordKey* record = FindRecordKey(key);
        if (!record) {
            return "key " + key + " is not a record (records: " + KnownKeys() + ")";
        }
        if (!stored.is_object()) {
            return "key " + key + " must hold a record, a JSON object of its fields";
        }
        if (std::string field = record->refusedField(stored); !field.empty()) {
            return "key " + key + ": field " + field + " has a value of the wrong type for the record";
        }
    }
    return {};
}

}  // namespace selka
