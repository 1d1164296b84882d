// Parsing is strict: an unknown field, a value out of range or a missing coordinate is an error, not a
// guess. Lines are read with a bound, so an endless or binary file is refused instead of filling memory.
#include "app/selka/InputScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/input/KeyNames.h"
#include "engine/io/BoundedJson.h"
#include "engine/platform/Application.h"

namespace selka {
namespace {

using nlohmann::json;

enum class LineRead { Line, End, LineTooLong, ScriptTooLong, Failed };

// Reads up to a newline or the end of the input, never holding more than a line's bound of it and never
// reading past the script's bound, so that an endless input ends too.
class BoundedLineReader {
public:
    BoundedLineReader(std::istream& source, const ScriptLimits& limits)
        : input(source), lineBytes(limits.lineBytes), scriptBytesLeft(limits.scriptBytes) {}

    LineRead Next(std::string& text) {
        text.clear();
        char c = 0;
        while (input.get(c)) {
            if (scriptBytesLeft == 0) {
                return LineRead::ScriptTooLong;
            }
            --scriptBytesLeft;
            if (c == '\n') {
                return LineRead::Line;
            }
            if (text.size() == lineBytes) {
                return LineRead::LineTooLong;
            }
            text.push_back(c);
        }
        if (input.bad()) {
            return LineRead::Failed;
        }
        return text.empty() ? LineRead::End : LineRead::Line;
    }

private:
    std::istream& input;
    size_t lineBytes;
    size_t scriptBytesLeft;
};

const json& Field(const json& line, const std::string& name) {
    auto found = line.find(name);
    if (found == line.end()) {
        throw std::invalid_argument("missing \"" + name + "\"");
    }
    return *found;
}

std::string StringField(const json& line, const std::string& name) {
    const json& value = Field(line, name);
    if (!value.is_string()) {
        throw std::invalid_argument("\"" + name + "\" must be a string");
    }
    return value.get<std::string>();
}

// A whole number from 1 to INT_MAX: a frame, or a count of frames.
int CountField(const json& line, const std::string& name) {
    const json& value = Field(line, name);
    // A double holds every int exactly, so one comparison covers integers, fractions and exponents.
    const double count = value.is_number() ? value.get<double>() : 0.0;
    if (!(count >= 1.0 && count <= INT_MAX && std::trunc(count) == count)) {
        throw std::invalid_argument(name + " must be a whole number from 1 to " + std::to_string(INT_MAX));
    }
    return static_cast<int>(count);
}

// Screen pixels with y up, edges included. The driver always runs at the default screen size.
float CoordinateField(const json& line, const std::string& name, int limit) {
    const json& value = Field(line, name);
    // Written so that NaN fails too; 1e400 parses as infinity and fails the bound.
    const double coordinate = value.is_number() ? value.get<double>() : -1.0;
    if (!(coordinate >= 0.0 && coordinate <= limit)) {
        throw std::invalid_argument("\"" + name + "\" must be a number from 0 to " + std::to_string(limit));
    }
    return static_cast<float>(coordinate);
}

constexpr std::array<const char*, 4> kEventFields = {"pointer", "key", "press", "hold"};

std::string EventFieldOf(const json& line) {
    std::string found;
    for (const char* field : kEventFields) {
        if (!line.contains(field)) {
            continue;
        }
        if (!found.empty()) {
            throw std::invalid_argument("a line holds one event, but this one has both \"" + found +
                                        "\" and \"" + field + "\"");
        }
        found = field;
    }
    if (found.empty()) {
        throw std::invalid_argument("expected one of \"pointer\", \"key\", \"press\" or \"hold\"");
    }
    return found;
}

void RefuseUnknownFields(const json& line, std::initializer_list<const char*> known) {
    for (const auto& field : line.items()) {
        if (std::none_of(known.begin(), known.end(),
                         [&field](const char* name) { return field.key() == name; })) {
            throw std::invalid_argument("unknown field \"" + field.key() + "\"");
        }
    }
}

PointerEvent ParsePointer(const json& line) {
    RefuseUnknownFields(line, {"frame", "pointer", "x", "y"});
    const std::string phase = StringField(line, "pointer");
    PointerEvent event{PointerEvent::Phase::Down,
                       CoordinateField(line, "x", engine::Application::kDefaultScreenWidth),
                       CoordinateField(line, "y", engine::Application::kDefaultScreenHeight)};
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

KeyEvent ParseKey(const json& line) {
    RefuseUnknownFields(line, {"frame", "key"});
    const std::string name = StringField(line, "key");
    // "back" is the phone's back key, which the desktop and the driver send as Escape.
    std::optional<std::string> key = engine::FindKeyName(name == "back" ? "escape" : name);
    if (!key) {
        throw std::invalid_argument("no key is named \"" + name + "\"");
    }
    return KeyEvent{*key};
}

ButtonPress ParsePress(const json& line) {
    RefuseUnknownFields(line, {"frame", "press"});
    return ButtonPress{StringField(line, "press")};
}

ButtonHold ParseHold(const json& line) {
    RefuseUnknownFields(line, {"frame", "hold", "frames"});
    return ButtonHold{StringField(line, "hold"), CountField(line, "frames")};
}

ScriptEvent ParseLine(const std::string& text) {
    engine::IoResult<json> parsed = engine::ParseBoundedJson(text);
    if (!parsed) {
        throw std::invalid_argument(parsed.Error());
    }
    const json& line = parsed.Value();
    if (!line.is_object()) {
        throw std::invalid_argument("a line must be a JSON object");
    }
    const int frame = CountField(line, "frame");
    const std::string event = EventFieldOf(line);
    if (event == "pointer") {
        return {frame, ParsePointer(line)};
    }
    if (event == "key") {
        return {frame, ParseKey(line)};
    }
    if (event == "hold") {
        return {frame, ParseHold(line)};
    }
    return {frame, ParsePress(line)};
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

ScriptParseResult Refused(int lineNumber, const std::string& reason) {
    return {{}, "input script line " + std::to_string(lineNumber) + ": " + reason};
}

}  // namespace

ScriptParseResult ParseInputScript(std::istream& input, const ScriptLimits& limits) {
    ScriptParseResult result;
    BoundedLineReader reader(input, limits);
    std::string text;
    for (int lineNumber = 1;; ++lineNumber) {
        const LineRead read = reader.Next(text);
        if (read == LineRead::End) {
            break;
        }
        if (read == LineRead::LineTooLong) {
            return Refused(lineNumber, "longer than " + std::to_string(limits.lineBytes) + " bytes");
        }
        if (read == LineRead::ScriptTooLong) {
            return Refused(lineNumber,
                           "the script goes on past " + std::to_string(limits.scriptBytes) + " bytes");
        }
        if (read == LineRead::Failed) {
            return Refused(lineNumber, "cannot be read");
        }
        if (IsBlank(text)) {
            continue;
        }
        try {
            result.events.push_back(ParseLine(text));
        } catch (const std::exception& error) {
            return Refused(lineNumber, error.what());
        }
    }
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return result;
}

}  // namespace selka
