// Line breaking, cutting and best fit against measures simple enough to work out by hand: every
// character is half the size wide, an inline sprite as wide as the size, and lines stand 1.2 sizes
// apart (rounded down), so at size 20 a character is 10 wide and a line 24 tall.
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Stands in for a real font so that widths and heights are plain arithmetic.
class HalfSizeMeasure final : public TextMeasure {
public:
    int Width(std::string_view text, int pixelSize) override {
        // Multiplies before halving, so an odd size loses at most half a pixel over the whole
        // text: four characters at size 15 are 30 wide, not 4 x 7 = 28.
        return Utf8::CodePointCount(text) * pixelSize / 2;
    }
    int SpriteWidth(int pixelSize) override { return pixelSize; }
    // Integer division drops the fraction: size 29 gives 29 + 5 = 34, size 30 gives 36.
    int LineHeight(int pixelSize) override { return pixelSize + pixelSize / 5; }
};

// Lays the text out with wrapping in a box 1000 tall, far more than these texts need, so the width
// alone decides the lines.
TextLayout Wrapped(std::string_view markup, float width, int size = 20) {
    HalfSizeMeasure measure;
    return LayOutText(
        markup,
        {.boxSize = {width, 1000.0f}, .fontSize = size, .horizontalOverflow = HorizontalWrapMode::Wrap},
        measure);
}

using Lines = std::vector<std::string>;

// A line is full when its width equals the box: seven characters at 10 each fit in 70 but not in
// 69. Breaking at spaces comes first, and a word is split only if it is too long for a line of its
// own.
TEST(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        Lines lines;
    };
    // In "ab cdefgh" the c would still fit after "ab ", but the long word starts on a new line and
    // is split there. A box narrower than a character still takes one per line, so the text always
    // advances. An empty text has no lines at all, while an empty line between two breaks is kept.
    const Case cases[] = {
        {"exactly one line wide", "aaa bbb", 70.0f, {"aaa bbb"}},
        {"a pixel short of it", "aaa bbb", 69.0f, {"aaa", "bbb"}},
        {"one character more", "aaa bbbb", 70.0f, {"aaa", "bbbb"}},
        {"the spaces at a break go", "aa   bb", 30.0f, {"aa", "bb"}},
        {"leading spaces stay", "  aa", 100.0f, {"  aa"}},
        {"trailing spaces that fit stay", "aa  ", 40.0f, {"aa  "}},
        {"trailing spaces that do not fit go", "aa  ", 39.0f, {"aa"}},
        {"a word longer than a line", "abcdefghij", 40.0f, {"abcd", "efgh", "ij"}},
        {"a long word after a short one", "ab cdefgh", 40.0f, {"ab", "cdef", "gh"}},
        {"a box narrower than a character", "ab", 5.0f, {"a", "b"}},
        {"line breaks kept", "ab\n\ncd", 100.0f, {"ab", "", "cd"}},
        {"a line break then a wrap", "ab\ncc dd", 40.0f, {"ab", "cc", "dd"}},
        {"characters, not bytes", "\xc3\xa9\xc3\xa9\xc3\xa9 ab", 30.0f, {"\xc3\xa9\xc3\xa9\xc3\xa9", "ab"}},
        {"nothing", "", 100.0f, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wrapped(c.text, c.width).lines, c.lines) << c.name;
    }
}

// The lines hold only the visible text, without tags or sprites, while the markup holds the whole
// text with a line break at each wrap. A colour span is not closed and reopened at a break.
TEST(TextLayoutTest, MarkupTakesNoRoomAndSurvivesTheBreaks) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        Lines lines;
        const char* markup;
    };
    // Spaces at a break are dropped, but a tag between them must stay or the colour would be lost;
    // it moves to the start of the next line. A sprite takes 20, so with "ab" it needs 40, and at
    // 39 the word is split after the a.
    const Case cases[] = {
        {"a colour span broken in two",
         "<color=#ff0000>aaa bbb</color>",
         30.0f,
         {"aaa", "bbb"},
         "<color=#ff0000>aaa\nbbb</color>"},
        {"a tag among the dropped spaces stays",
         "aaa <color=#ff0000> bbb",
         30.0f,
         {"aaa", "bbb"},
         "aaa\n<color=#ff0000>bbb"},
        {"a sprite is as wide as the size", "<sprite=1>ab", 40.0f, {"ab"}, "<sprite=1>ab"},
        {"a sprite is a character of its word", "<sprite=1>ab", 39.0f, {"a", "b"}, "<sprite=1>a\nb"},
        {"text that is not markup is measured", "<b>", 30.0f, {"<b>"}, "<b>"},
    };
    for (const Case& c : cases) {
        TextLayout layout = Wrapped(c.text, c.width);
        EXPECT_EQ(layout.lines, c.lines) << c.name;
        EXPECT_EQ(layout.markup, c.markup) << c.name;
    }
}

// Without wrapping the first line keeps its 11 characters, 110 wide in a box of 30. The layout
// reports the real widths and leaves it to the fit check to say that the text spills out.
TEST(TextLayoutTest, WithoutWrappingOnlyLineBreaksMakeLines) {
    HalfSizeMeasure measure;
    TextLayout layout = LayOutText("aaa bbb ccc\nd", {.boxSize = {30.0f, 1000.0f}, .fontSize = 20}, measure);
    EXPECT_EQ(layout.lines, (Lines{"aaa bbb ccc", "d"}));
    EXPECT_EQ(layout.lineWidths, (std::vector<int>{110, 10}));
    EXPECT_EQ(layout.markup, "aaa bbb ccc\nd");
    EXPECT_FALSE(layout.FitsIn({30.0f, 1000.0f}));
}

TEST(TextLayoutTest, TruncationKeepsTheLinesThatFitWhole) {
    struct Case {
        float height;
        Lines lines;
        const char* markup;
    };
    // A line is kept only if its full 24 fits, so 71 leaves two lines and 23 leaves none. The cut
    // text is gone from the markup as well.
    const Case cases[] = {
        {72.0f, {"a", "b", "c"}, "a\nb\nc"},  // three lines of 24, exactly
        {71.0f, {"a", "b"}, "a\nb"},
        {24.0f, {"a"}, "a"},
        {23.0f, {}, ""},
    };
    HalfSizeMeasure measure;
    for (const Case& c : cases) {
        TextLayout layout = LayOutText(
            "a\nb\nc",
            {.boxSize = {100.0f, c.height}, .fontSize = 20, .verticalOverflow = VerticalWrapMode::Truncate},
            measure);
        EXPECT_EQ(layout.lines, c.lines) << c.height;
        EXPECT_EQ(layout.markup, c.markup) << c.height;
        EXPECT_EQ(layout.isTruncated, c.lines.size() < 3) << c.height;
    }
}

// "aaaa" at size s: 2s wide on one line, 1.2s (rounded down) tall; best fit between 10 and 30.
TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsAndTheMinimumWhenNoneDoes) {
    struct Case {
        const char* name;
        Vector2 box;
        VerticalWrapMode vertical;
        int size;
        Lines lines;
        bool isTruncated;
    };
    // At size 30 the 30 by 72 box would hold "aa" twice, two lines of 36, yet the whole word at
    // size 15 wins. In the box 15 wide a whole word would need a size below 10, so splitting is
    // allowed: size 15 gives two lines of 18, while 16 fits one character per line and needs 4 x
    // 19 = 76. In the last two cases size 10 does not fit either, and the vertical mode decides
    // whether the second line is cut or spills.
    const Case cases[] = {
        {"room to spare: the maximum", {1000.0f, 1000.0f}, VerticalWrapMode::Truncate, 30, {"aaaa"}, false},
        {"exactly the maximum", {60.0f, 36.0f}, VerticalWrapMode::Truncate, 30, {"aaaa"}, false},
        {"a pixel short of the maximum's height",
         {60.0f, 35.0f},
         VerticalWrapMode::Truncate,
         29,
         {"aaaa"},
         false},
        {"the height decides", {40.0f, 24.0f}, VerticalWrapMode::Truncate, 20, {"aaaa"}, false},
        {"a smaller whole word rather than a larger broken one",
         {30.0f, 72.0f},
         VerticalWrapMode::Truncate,
         15,
         {"aaaa"},
         false},
        {"a broken word where no size keeps it whole",
         {15.0f, 72.0f},
         VerticalWrapMode::Truncate,
         15,
         {"aa", "aa"},
         false},
        {"exactly the minimum", {20.0f, 12.0f}, VerticalWrapMode::Truncate, 10, {"aaaa"}, false},
        {"below the minimum: cut", {19.0f, 12.0f}, VerticalWrapMode::Truncate, 10, {"aaa"}, true},
        {"below the minimum: spilling", {19.0f, 12.0f}, VerticalWrapMode::Overflow, 10, {"aaa", "a"}, false},
    };
    HalfSizeMeasure measure;
    for (const Case& c : cases) {
        // The plain font size of 50 lies outside the best-fit range, so a result of 50 would show
        // that it had been used.
        TextLayout layout = LayOutText("aaaa",
                                       {.boxSize = c.box,
                                        .fontSize = 50,
                                        .horizontalOverflow = HorizontalWrapMode::Wrap,
                                        .verticalOverflow = c.vertical,
                                        .isBestFit = true,
                                        .minSize = 10,
                                        .maxSize = 30},
                                       measure);
        EXPECT_EQ(layout.fontSize, c.size) << c.name;
        EXPECT_EQ(layout.lines, c.lines) << c.name;
        EXPECT_EQ(layout.isTruncated, c.isTruncated) << c.name;
    }
}

// The widest line has four characters and is twice the size wide: 22 gives 44, which fits exactly,
// and 23 would give 46. The shorter line has no say, and no line is split to reach a larger size.
TEST(TextLayoutTest, BestFitWithoutWrappingShrinksTheWidestLine) {
    HalfSizeMeasure measure;
    TextLayout layout = LayOutText(
        "aaaa\nbb", {.boxSize = {44.0f, 1000.0f}, .isBestFit = true, .minSize = 10, .maxSize = 30}, measure);
    EXPECT_EQ(layout.fontSize, 22);
    EXPECT_EQ(layout.lines, (Lines{"aaaa", "bb"}));
}

}  // namespace
}  // namespace engine
