// Stored records are outside input: any JSON object, taken whole or by the record's own key, must load
// into every saved record without a fault, and what a record then writes must be valid text that loads
// back to the same record.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/JsonObjectFile.h"
#include "fuzz/FuzzTargets.h"
#include "game/core/ConfigHolder.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/RecordStorage.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"

namespace fuzz {
namespace {

// A fresh record, as constructed before its key loads, with the stored value applied and written out.
template <class Record>
nlohmann::json LoadedAndWritten(const nlohmann::json& stored) {
    Record record;
    game::RecordJsonReader reader(stored, Record::kSaveKey);
    Record::Fields(record, reader);
    return game::RecordToJson(record);
}

template <class Record>
bool LoadsAndWritesBack(const nlohmann::json& stored) {
    const std::string key(Record::kSaveKey);
    nlohmann::json written = LoadedAndWritten<Record>(stored);
    engine::IoResult<std::string> text = engine::SerializeJsonObject(written);
    if (!text) {
        return ReportBrokenInvariant(key + ": a loaded record cannot be written: " + text.Error());
    }
    engine::IoResult<nlohmann::json> reread = engine::ParseJsonObject(text.Value());
    if (!reread || LoadedAndWritten<Record>(reread.Value()) != written) {
        return ReportBrokenInvariant(key + ": a written record does not load back to itself");
    }
    return true;
}

// The game loads a record from its key only when the value there is an object.
template <class Record>
bool TakesObject(const nlohmann::json& object) {
    auto stored = object.find(std::string(Record::kSaveKey));
    bool isKeyTaken = stored == object.end() || !stored->is_object() || LoadsAndWritesBack<Record>(*stored);
    return LoadsAndWritesBack<Record>(object) && isKeyTaken;
}

// Every record is tried, even after one has failed, so one input reports all it breaks.
template <class... Records>
bool EveryRecordTakesObject(const nlohmann::json& object) {
    bool isEveryRecordSound = true;
    ((isEveryRecordSound = TakesObject<Records>(object) && isEveryRecordSound), ...);
    return isEveryRecordSound;
}

}  // namespace

bool FuzzRecordJson(std::string_view input) {
    engine::IoResult<nlohmann::json> object = engine::ParseJsonObject(input);
    if (!object) {
        return true;
    }
    return EveryRecordTakesObject<game::GameSetting, game::UnlockManager, game::ConfigHolder,
                                  game::TokenStatus, game::SkillTreeStatus, game::InGameDataManager>(
        object.Value());
}

}  // namespace fuzz
