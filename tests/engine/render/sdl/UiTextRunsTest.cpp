/*
 * Runs ColorRuns over a table of markup strings and compares the lines of coloured runs it
 * returns, malformed tags included.
 */
#include <gtest/gtest.h>

#include "engine/render/sdl/UiTextRuns.h"

namespace engine {
namespace {

constexpr Color kBase{0.5f, 0.5f, 0.5f, 1.0f};
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kTeal = Color::FromBytes(0, 0x80, 0x80, 0x40);

// A run of words. The last field is true in the table only for the sprite tag, whose run has no
// text but keeps the colour around it.
TextRun Plain(std::string text, Color color) {
    return {std::move(text), color, false};
}

TEST(UiTextRunsTest, ColourSpansAndLinesBecomeRuns) {
    struct Case {
        const char* markup;
        // One entry per line, each a list of runs. Empty markup still gives one line, without
        // runs. A closing tag returns to the enclosing colour, and an open span carries on over a
        // line break. Tags with an unreadable colour vanish and leave the base colour, while an
        // unknown tag such as <b> stays as text.
        std::vector<TextLine> runs;
    } cases[] = {
        {"", {{}}},
        {"Plain", {{Plain("Plain", kBase)}}},
        {"A<color=#ff0000>B</color>C", {{Plain("A", kBase), Plain("B", kRed), Plain("C", kBase)}}},
        {"<color=#ff0000>x<color=#00808040>y</color>z</color>",
         {{Plain("x", kRed), Plain("y", kTeal), Plain("z", kRed)}}},
        {"<color=#ff0000>one\ntwo</color>", {{Plain("one", kRed)}, {Plain("two", kRed)}}},
        {"a\n\nb", {{Plain("a", kBase)}, {}, {Plain("b", kBase)}}},
        {"<color=#ff0000>open", {{Plain("open", kRed)}}},
        {"</color>x</color>", {{Plain("x", kBase)}}},
        {"<color=red>k</color>", {{Plain("k", kBase)}}},
        {"<color=#ff00zz>k</color>", {{Plain("k", kBase)}}},
        {"<color=#ff00>k</color>", {{Plain("k", kBase)}}},
        {"1 < 2 <b>", {{Plain("1 < 2 <b>", kBase)}}},
        {"<color=#ff0000>a<sprite=3>b</color>",
         {{Plain("a", kRed), TextRun{"", kRed, true}, Plain("b", kRed)}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorRuns(c.markup, kBase), c.runs) << c.markup;
    }
}

}  // namespace
}  // namespace engine
