// Log lines of the tolerant record reader.
#include "game/core/RecordJson.h"

#include "engine/core/Log.h"

namespace game {

void RecordJsonReader::ReportWrongType(const char* name) const {
    engine::Log::Warning(std::string(key) + ": stored field " + name +
                         " has the wrong type; the default is kept");
}

}  // namespace game
