// Tests provoke warnings and errors on purpose and read them through log captures, so the console sink
// is switched off for the whole run: a passing run prints no log lines. SELKA_TEST_CONSOLE_LOG set to
// a level name ("warning") shows the lines of that level and above again, for a look at a failure.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace {

engine::LogLevel ConsoleLevelForTests() {
    engine::LogLevel level = engine::LogLevel::Off;
    if (const char* requested = std::getenv("SELKA_TEST_CONSOLE_LOG")) {
        engine::ParseLogLevel(requested, level);
    }
    return level;
}

class QuietConsoleLog : public ::testing::Environment {
public:
    void SetUp() override { engine::Log::SetConsoleLevel(ConsoleLevelForTests()); }
};

// gtest_main runs the tests, so the environment registers itself before main starts.
[[maybe_unused]] ::testing::Environment* const quietConsoleLog =
    ::testing::AddGlobalTestEnvironment(new QuietConsoleLog);

}  // namespace
