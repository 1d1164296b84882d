// Switches the log's console sink off for a scope and puts its level back when the scope ends: the
// lines still reach every attached sink (a capture, the trace), only standard error is spared them.
#pragma once

#include "engine/core/Log.h"

namespace engine {

class QuietConsole {
public:
    QuietConsole() : previous(Log::ConsoleLevel()) { Log::SetConsoleLevel(LogLevel::Off); }
    ~QuietConsole() { Log::SetConsoleLevel(previous); }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    LogLevel previous;
};

}  // namespace engine
