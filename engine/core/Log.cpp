// Sinks are kept in attachment order so that every capture sees lines in the order they were written.
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {
namespace {

// Filters log lines by level and hands each accepted one to standard error first, then to the
// sinks. One process-wide state holds the switch, the console level and the sink list, and the
// static methods work on it. A line must pass one shared test, then is compared again with each
// receiver's own level. A capture is a sink that appends to its own list for as long as it lives.
struct SinkEntry {
    int id;
    LogLevel minimum;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    // Only counts up, so the id of a removed sink is not handed to a later one.
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Warning;
    bool enabled = true;
};

// Built on the first call, so logging already works during the static initialisation of other
// files.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            return "off";
    }
    return "unknown";
}

bool ParseLogLevel(std::string_view text, LogLevel& level) {
    // Off is not a candidate: "off" fails like unknown text and leaves level untouched.
    for (LogLevel candidate : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (text == LogLevelName(candidate)) {
            level = candidate;
            return true;
        }
    }
    return false;
}

bool Log::IsEnabled(LogLevel level) {
    const LogState& state = State();
    // Off ranks highest, so without this test a line of that level would pass every minimum.
    if (!state.enabled || level >= LogLevel::Off) {
        return false;
    }
    return level >= state.consoleLevel ||
           std::any_of(state.sinks.begin(), state.sinks.end(),
                       [level](const SinkEntry& entry) { return level >= entry.minimum; });
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!IsEnabled(level)) {
        return;
    }
    const LogState& state = State();
    LogLine line{level, std::string(text)};
    // With the console at Warning (2) and a sink at Debug (0), an Info line (1) skips the console
    // but reaches the sink.
    if (level >= state.consoleLevel) {
        std::cerr << '[' << LogLevelName(level) << "] " << line.text << '\n';
    }
    // A sink may attach or detach sinks while it runs; iterate over a snapshot.
    std::vector<SinkEntry> sinks = state.sinks;
    // A sink removed during this loop still gets the current line; one added gets its first with
    // the next write.
    for (const SinkEntry& entry : sinks) {
        if (level >= entry.minimum) {
            entry.sink(line);
        }
    }
}

int Log::AddSink(LogLevel minimum, Sink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.push_back({id, minimum, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Log::SetConsoleLevel(LogLevel minimum) {
    State().consoleLevel = minimum;
}
LogLevel Log::ConsoleLevel() {
    return State().consoleLevel;
}
// Overrides the levels without changing them, so switching on again restores the earlier
// filtering.
void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    return State().enabled;
}

// The sink holds this object's address, so a capture must stay where it was built.
LogCapture::LogCapture(LogLevel minimum)
    : sinkId(Log::AddSink(minimum, [this](const LogLine& line) { lines.push_back(line); })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId);
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const LogLine& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [text](const LogLine& line) { return line.text == text; });
}

}  // namespace engine
