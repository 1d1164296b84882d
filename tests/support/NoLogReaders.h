// Switches the console sink off for a scope, so that nothing reads a line unless the test attaches a
// sink: the state in which a line must cost nothing. The console level is put back when the scope ends.
#pragma once

#include "engine/core/Log.h"

namespace testsupport {

class NoLogReaders {
public:
    NoLogReaders() : previous(engine::Log::ConsoleLevel()) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Off);
    }
    ~NoLogReaders() { engine::Log::SetConsoleLevel(previous); }
    NoLogReaders(const NoLogReaders&) = delete;
    NoLogReaders& operator=(const NoLogReaders&) = delete;

private:
    engine::LogLevel previous;
};

}  // namespace testsupport
