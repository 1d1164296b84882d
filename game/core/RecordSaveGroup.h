// Record saves that reach the save file together: while a group is open every record save joins it,
// and the group writes them all in one replacement of the file, so a crash keeps all of them or none.
// A group opened inside another joins the outer one; a group is never held across a routine's wait.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/DataSaveRoot.h"

namespace game {

class RecordSaveGroup {
public:
    RecordSaveGroup();
    // Commits whatever is still staged.
    ~RecordSaveGroup();
    RecordSaveGroup(const RecordSaveGroup&) = delete;
    RecordSaveGroup& operator=(const RecordSaveGroup&) = delete;

    // A record saved again in the same group keeps its first place and takes its last value and the
    // icon of its last save that shows one.
    void Stage(std::string_view key, const nlohmann::json& value, DataSaveRoot::SaveMode mode);
    // Writes the staged records, each with its "<key>_Save" log line and icon; false when the file could
    // not be written (logged), and then none of them is stored. Inside another group it writes nothing
    // and answers true: the outer group's commit decides.
    bool Commit();

private:
    struct StagedRecord {
        std::string key;
        nlohmann::json value;
        DataSaveRoot::SaveMode mode;
    };

    RecordSaveGroup* outer;
    std::vector<StagedRecord> staged;
};

}  // namespace game
