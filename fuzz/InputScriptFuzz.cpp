// The driver's input script is a file the user hands in: any bytes must parse to events or to an error
// naming a line, never to a fault. A refused script keeps no events; a good one has its events in
// frame order, none before the first frame.
#include <algorithm>
#include <sstream>
#include <string>

#include "app/selka/InputScript.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

bool FuzzInputScript(std::string_view input) {
    std::istringstream stream{std::string(input)};
    selka::ScriptParseResult parsed = selka::ParseInputScript(stream);
    if (!parsed.error.empty()) {
        return parsed.events.empty() || ReportBrokenInvariant("a refused input script kept events");
    }
    auto isEarlier = [](const selka::ScriptEvent& a, const selka::ScriptEvent& b) {
        return a.frame < b.frame;
    };
    if (!std::is_sorted(parsed.events.begin(), parsed.events.end(), isEarlier)) {
        return ReportBrokenInvariant("input script events are out of frame order");
    }
    if (!parsed.events.empty() && parsed.events.front().frame < 1) {
        return ReportBrokenInvariant("an input script event comes before the first frame");
    }
    return true;
}

}  // namespace fuzz
