/*
 * Feeds small JSON-lines scripts to ParseInputScript and checks that it either returns the events
 * ordered by frame or refuses the script with an error naming the line. Most cases go through
 * Parse, which wraps a string in a stream; the last test uses a stream buffer of its own, because
 * a string can neither fail midway nor go on forever. Line numbers in the errors start at 1 and
 * count blank lines, so several cases put blank or valid lines ahead of the bad one. Where only
 * the start of a message is fixed, the check is rfind(prefix, 0) == 0, which is true only for a
 * match at position 0.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/selka/InputScript.h"
#include "engine/core/Log.h"

namespace selka {
namespace {

ScriptParseResult Parse(const std::string& text, const ScriptLimits& limits = {}) {
    std::istringstream input(text);
    return ParseInputScript(input, limits);
}

// The press is written first but has the latest frame, so it must come out last. The down and up
// share frame 2 and must keep their written order, or the tap would be released before it began.
// The empty second line yields no event and no error.
TEST(InputScript, ParsesEveryEventKindInFrameOrder) {
    ScriptParseResult result = Parse(
        "{\"frame\": 5, \"press\": \"MainUI_Root/TitleMenu/Start\"}\n"
        "\n"
        "{\"frame\": 2, \"pointer\": \"down\", \"x\": 10, \"y\": 20.5}\n"
        "{\"frame\": 2, \"pointer\": \"up\", \"x\": 10, \"y\": 20.5}\n"
        "{\"frame\": 3, \"key\": \"back\"}\n");
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.events.size(), 4u);
    EXPECT_EQ(result.events[0].frame, 2);
    EXPECT_EQ(std::get<PointerEvent>(result.events[0].action).phase, PointerEvent::Phase::Down);
    EXPECT_EQ(std::get<PointerEvent>(result.events[1].action).phase, PointerEvent::Phase::Up);
    EXPECT_FLOAT_EQ(std::get<PointerEvent>(result.events[1].action).y, 20.5f);
    EXPECT_EQ(std::get<KeyEvent>(result.events[2].action).key, "escape") << "the back key is sent as Escape";
    EXPECT_EQ(std::get<ButtonPress>(result.events[3].action).path, "MainUI_Root/TitleMenu/Start");
}

TEST(InputScript, FramesAndCoordinatesAreAcceptedUpToTheirEdges) {
    ScriptParseResult result = Parse(
        "{\"frame\": 1, \"pointer\": \"down\", \"x\": 0, \"y\": 0}\n"
        "{\"frame\": 2147483647, \"pointer\": \"up\", \"x\": 1080, \"y\": 1920}\n"
        "{\"frame\": 2.0, \"key\": \"back\"}\n");
    ASSERT_TRUE(result.error.empty()) << result.error;
    ASSERT_EQ(result.events.size(), 3u);
    // Written order is 1, 2147483647, 2; sorting moves the third line's event ahead of the
    // second's.
    EXPECT_EQ(result.events[0].frame, 1);
    EXPECT_EQ(result.events[1].frame, 2) << "a whole number written with a fraction part is still whole";
    EXPECT_EQ(result.events[2].frame, 2147483647);
    const PointerEvent& up = std::get<PointerEvent>(result.events[2].action);
    // The upper bounds are inclusive: 1080 and 1920 pass here, while 1080.5 and 1920.001 are
    // refused further down. Whole numbers this small are exact in a float, so plain equality is
    // enough.
    EXPECT_EQ(up.x, 1080.0f);
    EXPECT_EQ(up.y, 1920.0f);
}

TEST(InputScript, BadLinesAreNamedByNumber) {
    struct Case {
        const char* text;
        const char* errorStart;
    };
    const Case cases[] = {
        {"{\"frame\": 1, \"key\": \"back\"}\nnot json\n", "input script line 2: "},
        {"{\"key\": \"back\"}\n", "input script line 1: missing \"frame\""},
        {"{\"frame\": 1, \"pointer\": \"hover\", \"x\": 1, \"y\": 1}\n",
         "input script line 1: pointer must be"},
        {"{\"frame\": 1, \"pointer\": \"down\", \"x\": 1}\n", "input script line 1: missing \"y\""},
        {"{\"frame\": 1, \"jump\": true}\n", "input script line 1: expected one of"},
        {"[1, 2]\n", "input script line 1: a line must be a JSON object"},
        {"{\"frame\": 1, \"key\": \"hyperspace\"}\n", "input script line 1: no key is named \"hyperspace\""},
        {"{\"frame\": 1, \"key\": 27}\n", "input script line 1: \"key\" must be a string"},
    };
    for (const Case& badCase : cases) {
        // Made anew for each case and before Parse runs, so it holds only what that one parse
        // logged.
        engine::LogCapture log;
        ScriptParseResult result = Parse(badCase.text);
        EXPECT_EQ(result.error.rfind(badCase.errorStart, 0), 0u) << badCase.text << " gave: " << result.error;
        EXPECT_TRUE(result.events.empty());
        EXPECT_TRUE(log.Lines().empty()) << badCase.text << ": reported once, by the caller, not logged too";
    }
}

TEST(InputScript, AFrameIsAWholeNumberFromOneToTheLargestInt) {
    // 2147483648 is one past the largest int. 4294967297 is 2^32 + 1, which would pass as frame 1
    // if it were cut to 32 bits before the range check.
    const char* frames[] = {"0", "-1", "1.5", "2147483648", "4294967297", "3e9", "\"5\"", "true", "null"};
    for (const char* frame : frames) {
        ScriptParseResult result =
            Parse("\n{\"frame\": 1, \"key\": \"back\"}\n{\"frame\": " + std::string(frame) +
                  ", \"key\": \"back\"}\n");
        EXPECT_EQ(result.error, "input script line 3: frame must be a whole number from 1 to 2147483647")
            << frame;
        EXPECT_TRUE(result.events.empty());
    }
}

TEST(InputScript, CoordinatesAreFiniteNumbersOnTheScreen) {
    struct Case {
        const char* coordinates;
        const char* errorStart;
    };
    const Case cases[] = {
        {"\"x\": -1, \"y\": 5", "input script line 1: \"x\" must be a number from 0 to 1080"},
        {"\"x\": -0.001, \"y\": 5", "input script line 1: \"x\" must be a number from 0 to 1080"},
        {"\"x\": 1080.5, \"y\": 5", "input script line 1: \"x\" must be a number from 0 to 1080"},
        {"\"x\": 5, \"y\": 1920.001", "input script line 1: \"y\" must be a number from 0 to 1920"},
        {"\"x\": \"5\", \"y\": 5", "input script line 1: \"x\" must be a number from 0 to 1080"},
        {"\"x\": 5, \"y\": null", "input script line 1: \"y\" must be a number from 0 to 1920"},
        // Whether the parser refuses these or reads them as infinities, the line must not pass.
        {"\"x\": 1e400, \"y\": 5", "input script line 1: "},
        {"\"x\": 5, \"y\": -1e400", "input script line 1: "},
    };
    for (const Case& badCase : cases) {
        ScriptParseResult result =
            Parse("{\"frame\": 1, \"pointer\": \"move\", " + std::string(badCase.coordinates) + "}\n");
        // For the 1e400 cases, too large for a double, the expected text ends after the line
        // number, since the wording depends on how the parser treats them.
        EXPECT_EQ(result.error.rfind(badCase.errorStart, 0), 0u)
            << badCase.coordinates << " gave: " << result.error;
        EXPECT_TRUE(result.events.empty());
    }
}

// Two event kinds on one line are reported ahead of stray fields: press with hold and frames names
// the two kinds, while press with frames alone calls "frames" unknown. Fields are checked per
// kind, so "x" is refused beside a key though a pointer needs it.
TEST(InputScript, ALineHoldsOneEventAndNothingElse) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\"frame\": 1, \"pointer\": \"down\", \"x\": 1, \"y\": 1, \"key\": \"back\"}",
         "a line holds one event, but this one has both \"pointer\" and \"key\""},
        {"{\"frame\": 1, \"key\": \"back\", \"press\": \"A/B\"}",
         "a line holds one event, but this one has both \"key\" and \"press\""},
        {"{\"frame\": 1, \"key\": \"back\", \"x\": 1}", "unknown field \"x\""},
        {"{\"frame\": 1, \"press\": \"A/B\", \"hold\": \"A/B\", \"frames\": 2}",
         "a line holds one event, but this one has both \"press\" and \"hold\""},
        {"{\"frame\": 1, \"press\": \"A/B\", \"frames\": 2}", "unknown field \"frames\""},
        {"{\"frame\": 1, \"pointer\": \"up\", \"x\": 1, \"y\": 1, \"z\": 1}", "unknown field \"z\""},
    };
    for (const Case& badCase : cases) {
        ScriptParseResult result = Parse(std::string(badCase.text) + "\n");
        EXPECT_EQ(result.error, "input script line 1: " + std::string(badCase.error)) << badCase.text;
    }
}

TEST(InputScript, AHoldLastsAWholeNumberOfFramesFromOneUp) {
    struct Case {
        const char* frames;
        // Zero can stand for a refusal because no accepted hold lasts 0 frames.
        int held;  // 0: refused
    };
    const Case cases[] = {{"1", 1}, {"2147483647", 2147483647}, {"0", 0}, {"1.5", 0}, {"\"30\"", 0}};
    for (const Case& holdCase : cases) {
        ScriptParseResult result = Parse(
            "{\"frame\": 40, \"hold\": \"Shop/Buy\", \"frames\": " + std::string(holdCase.frames) + "}\n");
        if (holdCase.held == 0) {
            EXPECT_EQ(result.error.rfind("input script line 1: frames must be a whole number from 1", 0), 0u)
                << holdCase.frames << " gave: " << result.error;
            continue;
        }
        ASSERT_TRUE(result.error.empty()) << result.error;
        const ButtonHold& hold = std::get<ButtonHold>(result.events.at(0).action);
        EXPECT_EQ(hold.path, "Shop/Buy");
        EXPECT_EQ(hold.frames, holdCase.held);
    }
    EXPECT_EQ(Parse("{\"frame\": 40, \"hold\": \"Shop/Buy\"}\n").error,
              "input script line 1: missing \"frames\"");
}

TEST(InputScript, ALineNestedTooDeeplyIsRefusedBeforeItIsBuilt) {
    // The brackets balance, so the line is well-formed JSON and only its depth of 100000 can get
    // it refused.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    ScriptParseResult result = Parse("{\"frame\": 1, \"key\": \"back\"}\n" + deep + "\n");
    EXPECT_EQ(result.error.rfind("input script line 2: JSON nested deeper than 64 levels", 0), 0u)
        << result.error;
}

TEST(InputScript, LinesAreBoundedAtOneMebibyte) {
    const std::string press = "{\"frame\": 1, \"press\": \"";
    const std::string end = "\"}";
    // The filler makes up whatever the 23 bytes before it and the 2 after it leave of 1048576, so
    // the line is exactly at the limit without its newline.
    const std::string longest = press + std::string((1 << 20) - press.size() - end.size(), 'a') + end;
    ASSERT_EQ(longest.size(), 1048576u);
    EXPECT_TRUE(Parse(longest + "\n").error.empty());
    EXPECT_TRUE(Parse(longest).error.empty()) << "the last line needs no newline";
    EXPECT_EQ(Parse("\n" + longest + " \n").error, "input script line 2: longer than 1048576 bytes");
}

TEST(InputScript, TheWholeScriptIsBoundedSoThatAnEndlessInputEnds) {
    const std::string line = "{\"frame\": 1, \"key\": \"back\"}\n";  // 28 bytes
    ASSERT_EQ(line.size(), 28u);
    // A line may have 64 bytes and the script 84, exactly three of the 28-byte lines, newlines
    // included.
    const ScriptLimits limits{64, 3 * 28};
    EXPECT_TRUE(Parse(line + line + line, limits).error.empty());
    EXPECT_EQ(Parse(line + line + line + "\n", limits).error,
              "input script line 4: the script goes on past 84 bytes");
    EXPECT_TRUE(Parse(line + line + std::string(28, '\n'), limits).error.empty());
    EXPECT_EQ(Parse(line + line + std::string(29, '\n'), limits).error,
              "input script line 31: the script goes on past 84 bytes")
        << "blank lines count";
}

// Delivers its text once, then either fails as a device error would or repeats newlines forever.
class ScriptedSource : public std::streambuf {
public:
    // The text must not be empty, since the first read returns its first character.
    ScriptedSource(std::string text, bool failsAfterwards) : text(std::move(text)), fails(failsAfterwards) {}

protected:
    // Called by the stream whenever the current buffer is used up. It returns the next character
    // without consuming it, so setg leaves the read position at the start. The first call hands
    // out the text; later ones throw, which std::istream's own read functions turn into badbit, or
    // offer the same block of newlines again.
    int_type underflow() override {
        if (!isDelivered) {
            isDelivered = true;
            setg(text.data(), text.data(), text.data() + text.size());
            return traits_type::to_int_type(text[0]);
        }
        if (fails) {
            throw std::runtime_error("read error");
        }
        setg(newlines.data(), newlines.data(), newlines.data() + newlines.size());
        return '\n';
    }

private:
    std::string text;
    bool fails;
    bool isDelivered = false;
    std::string newlines = std::string(4096, '\n');
};

TEST(InputScript, AnUnreadableOrEndlessInputIsRefusedNamingTheLine) {
    ScriptedSource failing("{\"frame\": 1, \"key\": \"back\"}\n{\"fra", true);
    std::istream failingInput(&failing);
    EXPECT_EQ(ParseInputScript(failingInput).error, "input script line 2: cannot be read");

    ScriptedSource endless("{\"frame\": 1, \"key\": \"back\"}\n", false);
    std::istream endlessInput(&endless);
    EXPECT_EQ(ParseInputScript(endlessInput, {64, 100}).error,
              "input script line 74: the script goes on past 100 bytes");
}

}  // namespace
}  // namespace selka
