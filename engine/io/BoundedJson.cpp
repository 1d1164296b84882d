// The depth is measured by a scan before parsing, so no part of a too-deep value is ever built.
#include "engine/io/BoundedJson.h"

#include <string>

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

}  // namespace

IoResult<nlohmann::json> ParseBoundedJson(std::string_view text) {
    if (DeepestNesting(text) > kMaxJsonDepth) {
        return IoStatus::Failure("JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return IoStatus::Failure(std::string("not valid JSON: ") + error.what());
    }
}

}  // namespace engine
