// Random play: the same seed repeats byte for byte, its recorded actions played as a script give the
// same run (so the monkey draws from no stream of the game's), it yields to the script, and its seed is
// checked like every other flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/selka/CommandLine.h"
#include "app/selka/MonkeyInput.h"
#include "app/selka/SaveCommands.h"
#include "tests/app/selka/HeadlessRunFixture.h"

namespace selka {
namespace {

using nlohmann::json;

constexpr int kFrames = 3000;

class MonkeyTest : public HeadlessRunTest {
protected:
    // The trace of a run on a data folder of its own, given the save first when one is named.
    std::vector<std::string> Run(uint64_t seed, const std::string& runName, const char* save = nullptr) {
        options.dataDir = folder / runName;
        if (save != nullptr) {
            SaveOptions import{options.dataDir, std::filesystem::path(SELKA_SOURCE_DIR) / "examples" / save};
            EXPECT_EQ(ImportSave(import), kDone);
        }
        options.monkeySeed = seed;
        options.frames = kFrames;
        EXPECT_EQ(RunCapturingErrors(), kDone) << errors;
        return TraceLines();
    }
};

std::vector<json> MonkeyLines(const std::vector<std::string>& trace) {
    std::vector<json> lines;
    for (const std::string& text : trace) {
        json line = json::parse(text);
        if (line["type"] == "monkey") {
            line.erase("type");
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> WithoutMonkeyLines(const std::vector<std::string>& trace) {
    std::vector<std::string> rest;
    for (const std::string& text : trace) {
        if (json::parse(text)["type"] != "monkey") {
            rest.push_back(text);
        }
    }
    return rest;
}

TEST(MonkeyRandom, IsSplitMix64) {
    MonkeyRandom random(0);
    EXPECT_EQ(random.Next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(random.Next(), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(random.Next(), 0x06c45d188009454fULL);
}

TEST(MonkeyRandom, BetweenReachesBothEndsAndNothingPast) {
    MonkeyRandom random(42);
    std::set<int> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        seen.insert(random.Between(3, 6));
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

TEST_F(MonkeyTest, ASeedRepeatsByteForByteAndAnotherSeedDiffers) {
    for (const char* save : {static_cast<const char*>(nullptr), "new-run-abandoned-from-pause.save.json"}) {
        SCOPED_TRACE(save != nullptr ? save : "fresh data folder");
        const std::vector<std::string> first = Run(7, "first", save);
        const std::vector<std::string> again = Run(7, "again", save);
        const std::vector<std::string> other = Run(8, "other", save);
        EXPECT_EQ(first, again);
        EXPECT_NE(first, other);
        EXPECT_GT(MonkeyLines(first).size(), 50u);
        std::filesystem::remove_all(folder / "first");
        std::filesystem::remove_all(folder / "again");
        std::filesystem::remove_all(folder / "other");
    }
}

// The monkey's recorded lines, played as a script without it, make the same run with the same
// digest of the game's generators: it gave the game nothing but that input.
TEST_F(MonkeyTest, ItsRecordedActionsReplayAsAScript) {
    const std::vector<std::string> played = Run(11, "played", "new-run-abandoned-from-pause.save.json");
    const std::vector<json> actions = MonkeyLines(played);
    std::set<std::string> kinds;
    for (const json& action : actions) {
        for (const char* kind : {"pointer", "key", "press", "hold"}) {
            if (action.contains(kind)) {
                kinds.insert(kind);
            }
        }
    }
    ASSERT_EQ(kinds, (std::set<std::string>{"hold", "key", "pointer", "press"}));
    const std::filesystem::path script = folder / "actions.jsonl";
    std::ofstream(script) << [&] {
        std::string text;
        for (const json& action : actions) {
            text += action.dump() + "\n";
        }
        return text;
    }();
    options.inputScript = script;
    options.dataDir = folder / "replayed";
    SaveOptions import{options.dataDir, std::filesystem::path(SELKA_SOURCE_DIR) /
                                            "examples/new-run-abandoned-from-pause.save.json"};
    ASSERT_EQ(ImportSave(import), kDone);
    options.monkeySeed.reset();
    ASSERT_EQ(RunCapturingErrors(), kDone) << errors;
    EXPECT_EQ(TraceLines(), WithoutMonkeyLines(played));
}

struct PointerStep {
    int frame;
    std::string phase;
};

std::vector<PointerStep> MonkeyPointer(const std::vector<std::string>& trace) {
    std::vector<PointerStep> steps;
    for (const json& line : MonkeyLines(trace)) {
        if (line.contains("pointer")) {
            steps.push_back({line["frame"], line["pointer"]});
        }
    }
    return steps;
}

// A frame inside the first pointer gesture of the monkey that lasts a few frames.
int FrameWhileMonkeyPointerIsDown(const std::vector<PointerStep>& steps) {
    for (size_t step = 0; step + 1 < steps.size(); ++step) {
        if (steps[step].phase == "down" && steps[step + 1].frame > steps[step].frame + 1) {
            return steps[step].frame + 1;
        }
    }
    return 0;
}

// The script takes the pointer while the monkey holds it: the monkey lets go in that frame, before the
// script's down, puts none down until the script's up, and never has two down at once. The script's
// lines still act at their frames.
TEST_F(MonkeyTest, YieldsToTheScript) {
    const int taken = FrameWhileMonkeyPointerIsDown(MonkeyPointer(Run(3, "alone")));
    ASSERT_GT(taken, 0);
    const int released = taken + 500;
    const std::filesystem::path script = folder / "script.jsonl";
    std::ofstream(script) << json{{"frame", taken}, {"pointer", "down"}, {"x", 10}, {"y", 10}}.dump() << "\n"
                          << json{{"frame", released}, {"pointer", "up"}, {"x", 10}, {"y", 10}}.dump() << "\n"
                          << json{{"frame", released + 1}, {"press", "No/Such/Button"}}.dump() << "\n";
    options.inputScript = script;
    const std::vector<std::string> trace = Run(3, "mixed");

    bool monkeyDown = false;
    bool letGo = false;
    for (const PointerStep& step : MonkeyPointer(trace)) {
        if (step.frame == taken) {
            letGo = step.phase == "up";
        } else {
            EXPECT_FALSE(step.frame > taken && step.frame <= released) << "monkey pointer at " << step.frame;
        }
        EXPECT_FALSE(monkeyDown && step.phase == "down") << "a second down at " << step.frame;
        monkeyDown = step.phase == "down" || (monkeyDown && step.phase == "move");
    }
    EXPECT_TRUE(letGo);
    const bool pressActed = std::any_of(trace.begin(), trace.end(), [&](const std::string& text) {
        const json line = json::parse(text);
        // Pressed before its frame runs, so logged under the frame before.
        return line["type"] == "log" && line["frame"] == released &&
               line["text"].get<std::string>().find("No/Such/Button") != std::string::npos;
    });
    EXPECT_TRUE(pressActed);
}

int ParseSeed(const char* seed, Invocation& invocation, std::string& errors) {
    const char* arguments[] = {"selka", "run", "--monkey", seed};
    ::testing::internal::CaptureStderr();
    const std::optional<int> exitCode = ParseCommandLine(4, arguments, invocation);
    errors = ::testing::internal::GetCapturedStderr();
    return exitCode.value_or(-1);
}

TEST(MonkeyCommandLine, SeedIsAWholeNumberFromZeroToTwoToTheSixtyThirdLessOne) {
    for (const auto& [text, seed] :
         {std::pair{"0", uint64_t{0}}, std::pair{"9223372036854775807", uint64_t{9223372036854775807}}}) {
        Invocation invocation;
        std::string errors;
        EXPECT_EQ(ParseSeed(text, invocation, errors), -1) << text << ": " << errors;
        EXPECT_EQ(invocation.run.monkeySeed, seed);
    }
    for (const char* text :
         {"-1", "9223372036854775808", "18446744073709551616", "1.5", "", "0x10", "+3", "7 "}) {
        Invocation invocation;
        std::string errors;
        EXPECT_EQ(ParseSeed(text, invocation, errors), kBadArguments) << text;
        EXPECT_EQ(errors.rfind("--monkey: must be a whole number from 0 to 9223372036854775807\n", 0), 0u)
            << text << " gave: " << errors;
    }
    Invocation invocation;
    std::string errors;
    const char* arguments[] = {"selka", "run"};
    ::testing::internal::CaptureStderr();
    ParseCommandLine(2, arguments, invocation);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(invocation.run.monkeySeed);
}

}  // namespace
}  // namespace selka
