/*
 * Checks which lines a capture receives, how level names parse, and that the text of a line is
 * built only when something will take it. The enabled switch and the console level belong to Log,
 * not to a capture, so tests that change them put them back for the tests that follow.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, CaptureKeepsOrderAndRespectsLevel) {
    LogCapture warnings(LogLevel::Warning);
    LogCapture all;
    Log::Info("first");
    Log::Error("second");
    Log::Warning("third");
    EXPECT_EQ(all.Texts(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(warnings.Texts(), (std::vector<std::string>{"second", "third"}));
}

TEST(Log, DisabledLogWritesNothing) {
    LogCapture all;
    Log::SetEnabled(false);
    Log::Error("hidden");
    Log::SetEnabled(true);
    EXPECT_TRUE(all.Lines().empty());
}

TEST(Log, ParsesLevelNames) {
    LogLevel level = LogLevel::Off;
    EXPECT_TRUE(ParseLogLevel("info", level));
    EXPECT_EQ(level, LogLevel::Info);
    EXPECT_FALSE(ParseLogLevel("loud", level));
}

TEST(Log, ALineIsBuiltOnlyWhenTheConsoleOrASinkTakesItsLevel) {
    const LogLevel consoleBefore = Log::ConsoleLevel();
    // With the console off, the warning capture is the only taker shown, so an Info callable must
    // not run.
    Log::SetConsoleLevel(LogLevel::Off);
    LogCapture warnings(LogLevel::Warning);
    int built = 0;
    auto makeText = [&built] {
        ++built;
        return "line " + std::to_string(built);
    };
    Log::Info(makeText);
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(Log::IsEnabled(LogLevel::Info));
    EXPECT_TRUE(Log::IsEnabled(LogLevel::Warning));
    Log::Warning(makeText);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(warnings.Texts(), std::vector<std::string>{"line 1"});

    Log::SetConsoleLevel(LogLevel::Debug);
    EXPECT_TRUE(Log::IsEnabled(LogLevel::Debug)) << "the console takes it";
    Log::SetEnabled(false);
    // The capture and the console would both take an error; only the switch keeps makeText from
    // running.
    Log::Error(makeText);
    EXPECT_FALSE(Log::IsEnabled(LogLevel::Error));
    Log::SetEnabled(true);
    Log::SetConsoleLevel(consoleBefore);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(Log::IsEnabled(LogLevel::Off));
}

}  // namespace
}  // namespace engine
