// The depth is measured by a scan before parsing, so no part of a too-deep value is ever built.
#include "engine/io/BoundedJson.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Brackets inside strings do not nest; an escaped quote does not end its string. Malformed text may
// scan to any depth: the parse that follows refuses it anyway.
int DeepestNesting(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool isInString = false;
    bool isEscaped = false;
    for (char c : text) {
        if (isInString) {
            if (isEscaped) {
                isEscaped = false;
            } else if (c == '\\') {
                isEscaped = true;
            } else if (c == '"') {
                isInString = false;
            }
        } else if (c == '"') {
            isInString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
            if (depth > deepest) {
                deepest = depth;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The keys of every object still open, innermost last, and the first key met twice in one of them.
struct KeysSeen {
    std::vector<std::set<std::string>> openObjects;
    std::optional<std::string> repeated;

    void Note(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            openObjects.emplace_back();
        } else if (event == Event::object_end) {
            openObjects.pop_back();
        } else if (event == Event::key && !openObjects.back().insert(parsed.get<std::string>()).second &&
                   !repeated) {
            repeated = parsed.get<std::string>();
        }
    }
};

nlohmann::json Parse(std::string_view text, KeysSeen* keys) {
    if (keys == nullptr) {
        return nlohmann::json::parse(text);
    }
    return nlohmann::json::parse(text,
                                 [keys](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
                                     keys->Note(event, parsed);
                                     return true;
                                 });
}

}  // namespace

IoResult<nlohmann::json> ParseBoundedJson(std::string_view text, RepeatedKeys repeatedKeys) {
    if (DeepestNesting(text) > kMaxJsonDepth) {
        return IoStatus::Failure("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    KeysSeen keys;
    nlohmann::json parsed;
    try {
        parsed = Parse(text, repeatedKeys == RepeatedKeys::Refused ? &keys : nullptr);
    } catch (const nlohmann::json::exception& error) {
        return IoStatus::Failure(std::string("not valid JSON: ") + error.what());
    }
    if (keys.repeated) {
        // Dumped as JSON text, so that a key holding control characters stays on one line.
        return IoStatus::Failure(
            "the key " +
            nlohmann::json(*keys.repeated).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
            " appears twice in one object");
    }
    return parsed;
}

}  // namespace engine
