/*
 * Feeds argument lists to ParseCommandLine in the test's own process and checks three results: the
 * exit code, the text on standard error and the Invocation it fills. Parse puts "run" in front and
 * hands the list to ParseCommand, which puts the program's name before that, so a test writes down
 * only the arguments it is about. A command line that is accepted leaves the exit code empty, and
 * one that is refused gives kBadArguments with a message naming the option or file at fault.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/selka/CommandLine.h"

namespace selka {
namespace {

struct Parsed {
    // Empty when the command line was accepted. EXPECT_FALSE on it therefore asks for no exit code
    // at all; an exit code of 0 would fail that check.
    std::optional<int> exitCode;
    std::string errors;
    Invocation invocation;
};

// The arguments after the program's name.
Parsed ParseCommand(std::vector<const char*> arguments) {
    // The parser expects the program's name at index 0, as main receives it. The list is a copy,
    // so the caller's own stays as it was.
    arguments.insert(arguments.begin(), "selka");
    Parsed parsed;
    ::testing::internal::CaptureStderr();
    // Standard error is captured around this one call, and gtest allows only one capture of a
    // stream at a time, so it has to end before another command is parsed.
    parsed.exitCode =
        ParseCommandLine(static_cast<int>(arguments.size()), arguments.data(), parsed.invocation);
    parsed.errors = ::testing::internal::GetCapturedStderr();
    return parsed;
}

// The arguments after `selka run`.
Parsed Parse(std::vector<const char*> arguments) {
    // {"--frames", "5"} becomes run --frames 5 here, and selka run --frames 5 in ParseCommand.
    arguments.insert(arguments.begin(), "run");
    return ParseCommand(std::move(arguments));
}

TEST(CommandLine, FramesRunFromOneToTheLargestInt) {
    for (const char* frames : {"1", "2147483647"}) {
        Parsed parsed = Parse({"--frames", frames});
        EXPECT_FALSE(parsed.exitCode) << frames << ": " << parsed.errors;
        EXPECT_EQ(std::to_string(parsed.invocation.run.frames), frames);
    }
    // 2147483648 is one more than the largest int, and 4294967297 is 2^32 + 1, which would pass as
    // 1 if it were cut to 32 bits. "5x" starts with a valid number, so the whole text has to be
    // read.
    for (const char* frames : {"0", "-1", "1.5", "2147483648", "4294967297", "3e9", "", "5x"}) {
        Parsed parsed = Parse({"--frames", frames});
        EXPECT_EQ(parsed.exitCode, kBadArguments) << frames;
        // rfind with position 0 can match only at the start, so this asks for a first line and
        // leaves open what follows it.
        EXPECT_EQ(parsed.errors.rfind("--frames: must be a whole number from 1 to 2147483647\n", 0), 0u)
            << frames << " gave: " << parsed.errors;
    }
}

TEST(CommandLine, AMissingInputScriptIsNamed) {
    Parsed parsed = Parse({"--input", "/no/such/script.jsonl"});
    EXPECT_EQ(parsed.exitCode, kBadArguments);
    EXPECT_NE(parsed.errors.find("/no/such/script.jsonl"), std::string::npos) << parsed.errors;
}

TEST(CommandLine, TraceStateTakesAFrameCountAndNeedsATrace) {
    Parsed parsed = Parse({"--trace", "-", "--trace-state", "1"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    EXPECT_EQ(parsed.invocation.run.traceStateEvery, 1);
    // Without --trace-state the value stays empty, which is distinct from every count the option
    // accepts.
    EXPECT_FALSE(Parse({"--trace", "-"}).invocation.run.traceStateEvery);

    parsed = Parse({"--trace", "-", "--trace-state", "0"});
    EXPECT_EQ(parsed.exitCode, kBadArguments);
    EXPECT_EQ(parsed.errors.rfind("--trace-state: must be a whole number from 1 to 2147483647\n", 0), 0u)
        << parsed.errors;

    parsed = Parse({"--trace-state", "10"});
    EXPECT_EQ(parsed.exitCode, kBadArguments);
    EXPECT_NE(parsed.errors.find("--trace"), std::string::npos) << parsed.errors;
}

TEST(CommandLine, SaveCommandsNameTheirDataFolderAndTheFileToImport) {
    // The file has to exist, because a missing one is refused below. Any existing file will do, as
    // the README shows: parsing does not ask whether it is a save.
    const std::string file = SELKA_SOURCE_DIR "/README.md";
    Parsed parsed = ParseCommand({"save", "import", file.c_str(), "--data-dir", "/tmp/d"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    EXPECT_EQ(parsed.invocation.command, Command::SaveImport);
    EXPECT_EQ(parsed.invocation.save.importFile, file);
    EXPECT_EQ(parsed.invocation.save.dataDir, "/tmp/d");

    parsed = ParseCommand({"save", "show"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    EXPECT_EQ(parsed.invocation.command, Command::SaveShow);
    EXPECT_FALSE(parsed.invocation.save.dataDir);

    EXPECT_EQ(ParseCommand({"run"}).invocation.command, Command::Run);
    for (std::vector<const char*> refused :
         std::vector<std::vector<const char*>>{{"save"},
                                               {"save", "import"},
                                               {"save", "import", "/no/such/save.json"},
                                               {"save", "show", "extra"}}) {
        EXPECT_EQ(ParseCommand(refused).exitCode, kBadArguments) << refused.size();
    }
}

TEST(CommandLine, PlayTakesTheRunsFoldersAndScriptAndAScreenshotOfAGivenFrame) {
    const std::string script = SELKA_SOURCE_DIR "/examples/tap-drag-and-back.jsonl";
    Parsed parsed = ParseCommand({"play", "--screenshot", "/tmp/shot.png", "--frames", "90", "--input",
                                  script.c_str(), "--data-dir", "/tmp/d"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    EXPECT_EQ(parsed.invocation.command, Command::Play);
    EXPECT_EQ(parsed.invocation.play.screenshot, "/tmp/shot.png");
    EXPECT_EQ(parsed.invocation.play.frames, 90);
    EXPECT_EQ(parsed.invocation.play.inputScript, script);
    EXPECT_EQ(parsed.invocation.play.dataDir, "/tmp/d");
    EXPECT_EQ(parsed.invocation.play.contentDir, SELKA_DEFAULT_CONTENT_DIR);

    parsed = ParseCommand({"play"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    // An empty frame count is a valid result for play, so code that reads it must handle the case
    // of no limit.
    EXPECT_FALSE(parsed.invocation.play.frames) << "without --frames it plays until the window closes";
    EXPECT_FALSE(parsed.invocation.play.screenshot);

    parsed = ParseCommand({"play", "--screenshot", "/tmp/shot.png"});
    EXPECT_EQ(parsed.exitCode, kBadArguments);
    EXPECT_NE(parsed.errors.find("--frames"), std::string::npos) << parsed.errors;
    for (const char* frames : {"0", "2147483648"}) {
        parsed = ParseCommand({"play", "--frames", frames});
        EXPECT_EQ(parsed.exitCode, kBadArguments) << frames;
        EXPECT_NE(parsed.errors.find("--frames: must be a whole number from 1 to 2147483647"),
                  std::string::npos)
            << frames << " gave: " << parsed.errors;
    }
    // --trace belongs to run; play refuses it even with a value that run accepts.
    EXPECT_EQ(ParseCommand({"play", "--trace", "-"}).exitCode, kBadArguments);
}

TEST(CommandLine, TheSummaryIsAskedForAndNeverSharesStandardOutputWithTheTrace) {
    EXPECT_FALSE(Parse({}).invocation.run.printSummary);
    Parsed parsed = Parse({"--summary", "--trace", "/tmp/trace.jsonl"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    EXPECT_TRUE(parsed.invocation.run.printSummary);

    // As a trace path "-" means standard output, where the summary goes too. The same pair with a
    // trace file was accepted above.
    parsed = Parse({"--summary", "--trace", "-"});
    EXPECT_EQ(parsed.exitCode, kBadArguments);
    EXPECT_EQ(parsed.errors, "selka: --summary and --trace - cannot both write to standard output\n");
}

}  // namespace
}  // namespace selka
