// Parsing is strict: an unknown field value or a missing coordinate is an error, not a guess.
#include "app/selka/InputScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/input/KeyNames.h"

namespace selka {
namespace {

using nlohmann::json;

std::variant<PointerEvent, KeyEvent, ButtonPress> ParseAction(const json& line) {
    if (line.contains("pointer")) {
        const std::string phase = line.at("pointer").get<std::string>();
        PointerEvent event{PointerEvent::Phase::Down, line.at("x").get<float>(), line.at("y").get<float>()};
        if (phase == "down") {
            event.phase = PointerEvent::Phase::Down;
        } else if (phase == "move") {
            event.phase = PointerEvent::Phase::Move;
        } else if (phase == "up") {
            event.phase = PointerEvent::Phase::Up;
        } else {
            throw std::invalid_argument("pointer must be \"down\", \"move\" or \"up\"");
        }
        return event;
    }
    if (line.contains("key")) {
        const std::string name = line.at("key").get<std::string>();
        // "back" is the phone's back key, which the desktop and the driver send as Escape.
        std::optional<std::string> key = engine::CanonicalKeyName(name == "back" ? "escape" : name);
        if (!key) {
            throw std::invalid_argument("no key is named \"" + name + "\"");
        }
        return KeyEvent{*key};
    }
    if (line.contains("press")) {
        return ButtonPress{line.at("press").get<std::string>()};
    }
    throw std::invalid_argument("expected one of \"pointer\", \"key\" or \"press\"");
}

}  // namespace

ScriptParseResult ParseInputScript(std::istream& input) {
    ScriptParseResult result;
    std::string text;
    int lineNumber = 0;
    while (std::getline(input, text)) {
        ++lineNumber;
        if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) {
            continue;
        }
        try {
            const json line = json::parse(text);
            if (!line.is_object()) {
                throw std::invalid_argument("a line must be a JSON object");
            }
            const int frame = line.at("frame").get<int>();
            if (frame < 1) {
                throw std::invalid_argument("frame must be 1 or more");
            }
            result.events.push_back({frame, ParseAction(line)});
        } catch (const std::exception& error) {
            result.events.clear();
            result.error = "input script line " + std::to_string(lineNumber) + ": " + error.what();
            return result;
        }
    }
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return result;
}

}  // namespace selka
