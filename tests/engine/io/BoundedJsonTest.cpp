/*
 * Checks that JSON text is refused when it is malformed or nests deeper than 64 levels, and that
 * repeated keys are refused on request. Helpers build text of an exact depth, and a parameterised
 * test runs the accepted and refused cases on either side of the bound. The last test carries a
 * too deep text through sealing and SaveFile, to see that the refusal ends in a file set aside and
 * a save that still works.
 */
#include "engine/io/BoundedJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "tests/engine/io/TempDataFolder.h"

namespace engine {
namespace {

// A depth of 2 gives "[[]]".
std::string NestedArrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// An object whose one key holds arrays nested to the given total depth, the shape a planted save takes.
std::string NestedSave(int depth) {
    // The object is itself one level, hence depth - 1: a depth of 64 is one object around 63
    // arrays.
    return "{\"ConfigData\":" + NestedArrays(depth - 1) + "}";
}

struct ParseCase {
    const char* name;
    std::string text;
    bool isAccepted;
};

class BoundedJsonParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BoundedJsonParseTest, RefusesBadTextAndOnlyWhatNestsPastTheBound) {
    IoResult<nlohmann::json> parsed = ParseBoundedJson(GetParam().text);
    EXPECT_EQ(parsed.IsOk(), GetParam().isAccepted) << parsed.Error();
}

// Brackets count only outside strings, so the escape cases turn on where a string ends. After an
// escaped quote the 100 brackets are still text; after an escaped backslash the string closes and
// 1 + 65 levels are too many. Siblings reach 1 + 63 = 64 each, where a count that never went down
// again would reach 127. 1e400 is past the largest double, about 1.8e308. The case names become
// test names, so they must be unique and plain letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Depths, BoundedJsonParseTest,
    ::testing::Values(
        ParseCase{"Scalar", "12", true}, ParseCase{"AtTheBound", NestedArrays(64), true},
        ParseCase{"OnePastTheBound", NestedArrays(65), false},
        ParseCase{"ObjectsAtTheBound", NestedSave(64), true},
        ParseCase{"ObjectsOnePastTheBound", NestedSave(65), false},
        ParseCase{"BracketsInsideStringsDoNotNest", "[\"" + NestedArrays(100) + "\"]", true},
        ParseCase{"EscapedQuoteKeepsTheStringOpen", "[\"\\\"" + NestedArrays(100) + "\"]", true},
        ParseCase{"EscapedBackslashEndsBeforeTheQuote", "[\"\\\\\"," + NestedArrays(65) + "]", false},
        ParseCase{"SiblingsDoNotAddUp", "[" + NestedArrays(63) + "," + NestedArrays(63) + "]", true},
        ParseCase{"Malformed", "{\"a\":", false}, ParseCase{"NumberBeyondDouble", "[1e400]", false},
        ParseCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(BoundedJsonTest, TooDeepSaysWhy) {
    IoResult<nlohmann::json> parsed = ParseBoundedJson(NestedArrays(50000));
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.Error().find("deeper than 64"), std::string::npos) << parsed.Error();
}

TEST(BoundedJsonTest, ARepeatedKeyIsRefusedNamingItWhereAskedAndOtherwiseTheLastWins) {
    struct Case {
        const char* text;
        const char* refusal;  // empty when accepted
    };
    // Keys repeat only within one object and only when exactly equal, so nested objects, array
    // elements, other case and a trailing space are all accepted. The newline in a key is named in
    // escaped form.
    const Case cases[] = {
        {R"({"a": 1, "a": 2})", "the key \"a\" appears twice in one object"},
        {R"({"a": {"b": 1, "c": 2, "b": 3}})", "the key \"b\" appears twice in one object"},
        {R"([{"a": 1}, {"b": 1, "b\n": 2, "b\n": 3}])", "the key \"b\\n\" appears twice in one object"},
        {R"({"a": {"a": 1}, "b": {"a": 2}})", ""},
        {R"({"a": [{"k": 1}, {"k": 2}], "k": 3})", ""},
        {R"({"a": 1, "A": 2, "a ": 3})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        IoResult<nlohmann::json> refusing = ParseBoundedJson(c.text, RepeatedKeys::Refused);
        EXPECT_EQ(refusing.IsOk(), *c.refusal == '\0');
        EXPECT_EQ(refusing.Error(), c.refusal);
        IoResult<nlohmann::json> lenient = ParseBoundedJson(c.text);
        ASSERT_TRUE(lenient) << lenient.Error();
    }
    // Without the request the later value replaces the earlier one.
    EXPECT_EQ(ParseBoundedJson(R"({"a": 1, "a": 2})").Value(), nlohmann::json({{"a", 2}}));
}

// A deep file that authenticates must be set aside like any damaged one, or every start reads it again.
TEST(BoundedJsonTest, DeeplyNestedSealedSaveIsMovedAsideAndReadsAsEmpty) {
    TempDataFolder data;
    std::filesystem::path savePath = data.Path() / "OL_Data.es3";
    std::string planted = SealText(NestedSave(50000), SaveSettings::Password()).Value();
    WriteFileBytes(savePath, planted);
    LogCapture warnings(LogLevel::Warning);

    SaveFile save;
    EXPECT_FALSE(save.HasKey("ConfigData"));
    // The bytes are compared with the sealed text, so the file must be moved as it was and not
    // rewritten.
    EXPECT_EQ(ReadFileBytes(data.Path() / "OL_Data.es3.corrupt-1"), planted);
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].text.find("deeper than 64"), std::string::npos);
    // Once the file is out of the way, the same SaveFile must accept new data under the very key
    // the refused file used.
    ASSERT_TRUE(save.Save("ConfigData", {{"volume", 3}}));
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json({{"volume", 3}}));
}

}  // namespace
}  // namespace engine
