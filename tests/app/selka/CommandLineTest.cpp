#include <gtest/gtest.h>

#include <vector>

#include "app/selka/CommandLine.h"

namespace selka {
namespace {

struct Parsed {
    std::optional<int> exitCode;
    std::string errors;
    RunOptions options;
};

Parsed Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), {"selka", "run"});
    Parsed parsed;
    ::testing::internal::CaptureStderr();
    parsed.exitCode = ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), parsed.options);
    parsed.errors = ::testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(CommandLine, FramesRunFromOneToTheLargestInt) {
    for (const char* frames : {"1", "2147483647"}) {
        Parsed parsed = Parse({"--frames", frames});
        EXPECT_FALSE(parsed.exitCode) << frames << ": " << parsed.errors;
        EXPECT_EQ(std::to_string(parsed.options.frames), frames);
    }
    for (const char* frames : {"0", "-1", "1.5", "2147483648", "4294967297", "3e9", "", "5x"}) {
        Parsed parsed = Parse({"--frames", frames});
        EXPECT_EQ(parsed.exitCode, kBadArguments) << frames;
        EXPECT_EQ(parsed.errors.rfind("--frames: must be a whole number from 1 to 2147483647\n", 0), 0u)
            << frames << " gave: " << parsed.errors;
    }
}

TEST(CommandLine, AMissingInputScriptIsNamed) {
    Parsed parsed = Parse({"--input", "/no/such/script.jsonl"});
    EXPECT_EQ(parsed.exitCode, kBadArguments);
    EXPECT_NE(parsed.errors.find("/no/such/script.jsonl"), std::string::npos) << parsed.errors;
}

}  // namespace
}  // namespace selka
