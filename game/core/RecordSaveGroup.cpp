// Only the outermost open group holds staged records; inner groups hand theirs to it.
#include "game/core/RecordSaveGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"

namespace game {
namespace {

// Gathers the saves made while a group is open and writes them with one SaveAll call. The first
// group to open registers itself in this shared pointer, and later ones keep it as outer and
// forward Stage to it. An inner group holds a plain pointer, so it must be destroyed before the
// outer one.
RecordSaveGroup*& OpenGroup() {
    static RecordSaveGroup* open = nullptr;
    return open;
}

}  // namespace

RecordSaveGroup::RecordSaveGroup() : outer(OpenGroup()) {
    if (!outer) {
        OpenGroup() = this;
    }
}

RecordSaveGroup::~RecordSaveGroup() {
    // After an explicit Commit nothing is staged, so this one writes nothing.
    if (!outer) {
        Commit();
        OpenGroup() = nullptr;
    }
}

void RecordSaveGroup::Stage(std::string_view key, const nlohmann::json& value, DataSaveRoot::SaveMode mode) {
    if (outer) {
        outer->Stage(key, value, mode);
        return;
    }
    auto earlier = std::ranges::find(staged, key, &StagedRecord::key);
    if (earlier != staged.end()) {
        earlier->value = value;
        // As separate saves would, a save without an icon leaves the icon of an earlier one.
        if (mode != DataSaveRoot::SaveMode::None) {
            earlier->mode = mode;
        }
        return;
    }
    staged.push_back({std::string(key), value, mode});
}

bool RecordSaveGroup::Commit() {
    if (outer || staged.empty()) {
        return true;
    }
    std::vector<engine::SaveFile::KeyedValue> values;
    for (StagedRecord& record : staged) {
        values.emplace_back(record.key, std::move(record.value));
    }
    // Emptied before the write, so a failed batch is not written again by the destructor. The
    // values have been moved out already; only key and mode are still needed below.
    std::vector<StagedRecord> written = std::move(staged);
    staged.clear();
    engine::IoStatus status = engine::SaveFile().SaveAll(values);
    for (const StagedRecord& record : written) {
        if (!status) {
            engine::Log::Error(record.key + "_Save failed: " + status.Error());
            continue;
        }
        engine::Log::Info(record.key + "_Save");
        DataSaveRoot::Required().SaveIconPop(record.mode);
    }
    return static_cast<bool>(status);
}

}  // namespace game
