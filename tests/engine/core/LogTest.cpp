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

}  // namespace
}  // namespace engine
