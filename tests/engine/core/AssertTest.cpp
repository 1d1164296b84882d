/*
 * Checks both sides of SELKA_ASSERT: a condition that holds lets the function go on, and one that
 * fails hands an AssertionFailure to the installed handler. One handler throws, so a failure can
 * be caught and its fields read in the same process. The cases that end in an abort run inside
 * EXPECT_DEATH, whose block executes in a child process, so sinks and handlers set there do not
 * reach the parent.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

class ThrownAssertion : public std::runtime_error {
public:
    explicit ThrownAssertion(const AssertionFailure& failure)
        : std::runtime_error(failure.message), seen(failure) {}
    AssertionFailure seen;
};

int CheckedHalf(int value) {
    SELKA_ASSERT(value % 2 == 0, "only even values halve");
    return value / 2;
}

TEST(AssertTest, HoldingConditionPassesAndFailingOneReachesTheHandlerWithItsPlace) {
    // Throwing is what keeps the test alive here, since a handler that returns is followed by an
    // abort.
    SetAssertionHandler([](const AssertionFailure& failure) { throw ThrownAssertion(failure); });
    EXPECT_EQ(CheckedHalf(8), 4);
    try {
        CheckedHalf(7);
        FAIL() << "the assertion did not fire";
    } catch (const ThrownAssertion& thrown) {
        EXPECT_STREQ(thrown.seen.condition, "value % 2 == 0");
        EXPECT_STREQ(thrown.seen.message, "only even values halve");
        EXPECT_NE(std::string(thrown.seen.file).find("AssertTest.cpp"), std::string::npos);
        EXPECT_GT(thrown.seen.line, 0);
    }
}

// The sink repeats the log on standard error, which a death test reads, whatever the console shows.
void EchoErrorsToStandardError() {
    Log::AddSink(LogLevel::Error,
                 [](const LogLine& line) { std::fprintf(stderr, "%s\n", line.text.c_str()); });
}

TEST(AssertTest, DefaultHandlerLogsAndAborts) {
    EXPECT_DEATH(
        {
            EchoErrorsToStandardError();
            CheckedHalf(3);
        },
        "assertion failed: only even values halve \\(value % 2 == 0\\)");
}

// The empty pattern matches whatever the child prints, so only its death is checked.
TEST(AssertTest, HandlerThatReturnsStillAborts) {
    EXPECT_DEATH(
        {
            SetAssertionHandler([](const AssertionFailure&) {});
            CheckedHalf(5);
        },
        "");
}

TEST(AssertTest, AProcessResetPutsTheDefaultHandlerBack) {
    SetAssertionHandler([](const AssertionFailure& failure) { throw ThrownAssertion(failure); });
    // Were the throwing handler still installed, the block below would leave by an exception,
    // which EXPECT_DEATH counts as a failure.
    ProcessState::ResetAll();
    EXPECT_DEATH(
        {
            EchoErrorsToStandardError();
            CheckedHalf(7);
        },
        "assertion failed: only even values halve");
}

}  // namespace
}  // namespace engine
