// The engine's log: leveled lines delivered in order to every attached sink.
// Many game behaviours are defined by the exact lines they write, so tests capture them.
// A line that no sink takes is never built: callers with costly text pass a callable that makes it.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

std::string_view LogLevelName(LogLevel level);
// Parses "debug", "info", "warning" or "error"; false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// A callable that makes a line's text: called only when the line's level passes.
template <class MakeText>
concept LogTextMaker =
    std::invocable<MakeText&> && std::convertible_to<std::invoke_result_t<MakeText&>, std::string_view>;

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Log::Debug([&] { return "path " + Describe(node); }) builds the text only when it is written.
    static void Debug(LogTextMaker auto&& makeText) { Write(LogLevel::Debug, makeText); }
    static void Info(LogTextMaker auto&& makeText) { Write(LogLevel::Info, makeText); }
    static void Warning(LogTextMaker auto&& makeText) { Write(LogLevel::Warning, makeText); }
    static void Error(LogTextMaker auto&& makeText) { Write(LogLevel::Error, makeText); }
    static void Write(LogLevel level, LogTextMaker auto&& makeText) {
        if (IsEnabled(level)) {
            const auto& text = makeText();
            Write(level, std::string_view(text));
        }
    }

    // True when the console or an attached sink would take a line of this level.
    static bool IsEnabled(LogLevel level);

    // Sinks receive every line at or above their own level; the id detaches them again.
    static int AddSink(LogLevel minimum, Sink sink);
    static void RemoveSink(int id);

    // The console sink on standard error; the game's shell can switch logging off entirely.
    static void SetConsoleLevel(LogLevel minimum);
    static LogLevel ConsoleLevel();
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

// Collects the lines written while it lives, for tests and for the driver's trace.
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    int sinkId;
    std::vector<LogLine> lines;
};

}  // namespace engine
