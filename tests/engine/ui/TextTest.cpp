// A label lays its text out in the interface font against its own rectangle, and lays it out again when
// the text, a setting or the rectangle changes. Boxes are measured with the same font, so the cases sit
// on the lines: a box exactly as wide or tall as the text needs, and one pixel less.
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiFont.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class TextTest : public UiTestScene {
protected:
    // A line height of zero is read as having no usable font. Skipping in SetUp keeps the test
    // bodies from running with boxes measured from nothing.
    void SetUp() override {
        if (font.LineHeight(kSize) == 0) {
            GTEST_SKIP() << "no interface font: " << font.error();
        }
    }

    // Both overflow modes are set by hand because a fresh label neither wraps nor cuts. Each call
    // adds another object under the canvas, so every case in a loop lays out a new label.
    Text& Label(Vector2 size, const std::string& content) {
        Text* text = Place("Label", canvas->gameObject(), {10.0f, 10.0f}, size)->AddComponent<Text>();
        text->fontSize = kSize;
        text->horizontalOverflow = HorizontalWrapMode::Wrap;
        text->verticalOverflow = VerticalWrapMode::Truncate;
        text->SetText(content);
        return *text;
    }
    float Width(const std::string& text, int size = kSize) {
        return static_cast<float>(font.Width(text, size));
    }
    // Lines are stacked with no extra spacing, so one pixel less than Height(2) has room for a
    // single line.
    float Height(int lines, int size = kSize) { return static_cast<float>(lines * font.LineHeight(size)); }

    static constexpr int kSize = 30;
    UiFont& font = UiFont::Shared();
};

TEST_F(TextTest, ALabelWrapsAtItsWidthAndCutsAtItsHeight) {
    struct Case {
        const char* name;
        const char* text;
        Vector2 size;
        Lines lines;
        bool isTruncated = false;
    };
    const float oneLine = Width("Wide gun");
    // A line that is too wide breaks at the space, which is left out of both halves. "Widegun" has
    // no space, so it breaks after the last character that fits. In the last case one whole line
    // fits, so "gun" is dropped and the layout reports the cut.
    const Case cases[] = {
        {"exactly one line wide", "Wide gun", {oneLine, Height(3)}, {"Wide gun"}},
        {"a pixel narrower", "Wide gun", {oneLine - 1.0f, Height(3)}, {"Wide", "gun"}},
        {"one character more", "Wide gunn", {oneLine, Height(3)}, {"Wide", "gunn"}},
        {"a word wider than the label", "Widegun", {Width("Wide"), Height(3)}, {"Wide", "gun"}},
        {"exactly two lines tall", "Wide gun", {Width("Wide"), Height(2)}, {"Wide", "gun"}},
        {"a pixel shorter: cut", "Wide gun", {Width("Wide"), Height(2) - 1.0f}, {"Wide"}, true},
    };
    for (const Case& c : cases) {
        Text& label = Label(c.size, c.text);
        EXPECT_EQ(label.Layout().lines, c.lines) << c.name;
        EXPECT_EQ(label.Layout().fontSize, kSize) << c.name;
        EXPECT_EQ(label.Layout().isTruncated, c.isTruncated) << c.name;
    }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeInItsRangeThatFits) {
    struct Case {
        const char* name;
        Vector2 size;
        int chosen;
        bool isTruncated;
    };
    // The fixture's size of 30 lies inside this range but is none of the expected results 20, 39
    // and 40, so a label that ignored best fit would fail every case.
    const int smallest = 20;
    const int largest = 40;
    // One pixel less than the width at 40 gives 39. At 20 there is no smaller size to try, so the
    // text wraps, and a box one line tall keeps "Wide" and loses "gun".
    const Case cases[] = {
        {"exactly the maximum", {Width("Wide gun", largest), Height(1, largest)}, largest, false},
        {"a pixel short of the maximum",
         {Width("Wide gun", largest) - 1.0f, Height(1, largest)},
         largest - 1,
         false},
        {"exactly the minimum", {Width("Wide gun", smallest), Height(1, smallest)}, smallest, false},
        {"a pixel short of the minimum: cut",
         {Width("Wide gun", smallest) - 1.0f, Height(1, smallest)},
         smallest,
         true},
    };
    for (const Case& c : cases) {
        Text& label = Label(c.size, "Wide gun");
        label.resizeTextForBestFit = true;
        label.resizeTextMinSize = smallest;
        label.resizeTextMaxSize = largest;
        const TextLayout& layout = label.Layout();
        EXPECT_EQ(layout.fontSize, c.chosen) << c.name;
        EXPECT_EQ(layout.isTruncated, c.isTruncated) << c.name;
        EXPECT_EQ(layout.lines, c.isTruncated ? Lines{"Wide"} : Lines{"Wide gun"}) << c.name;
    }
}

TEST_F(TextTest, TheLayoutFollowsTheTextTheSettingsAndTheRectangle) {
    Text& label = Label({Width("Wide gun"), Height(3)}, "Wide gun");
    EXPECT_EQ(label.Layout().lines, (Lines{"Wide gun"}));
    label.SetText("Wide gun two");
    EXPECT_EQ(label.Layout().lines, (Lines{"Wide gun", "two"}));
    label.rectTransform().SetSizeDelta({Width("Wide"), Height(3)});
    EXPECT_EQ(label.Layout().lines, (Lines{"Wide", "gun", "two"}));
    // The modes are assigned as members, with no setter call, so the next Layout has to notice the
    // change itself. All three lines then stay in a box one line tall.
    label.verticalOverflow = VerticalWrapMode::Overflow;
    label.rectTransform().SetSizeDelta({Width("Wide"), Height(1)});
    EXPECT_EQ(label.Layout().lines, (Lines{"Wide", "gun", "two"}));
    label.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(label.Layout().lines, (Lines{"Wide gun two"}));
}

TEST_F(TextTest, ByDefaultALabelNeitherWrapsNorCuts) {
    // Placed without the Label helper, which would set the size and both modes. The small box is
    // ignored in both directions, while the line break written in the text still splits it.
    Text* label = Place("Label", canvas->gameObject(), {0.0f, 0.0f}, {10.0f, 10.0f})->AddComponent<Text>();
    label->SetText("Wide gun\ntwo");
    EXPECT_EQ(label->Layout().lines, (Lines{"Wide gun", "two"}));
    EXPECT_EQ(label->Layout().fontSize, label->fontSize);
    EXPECT_FALSE(label->Layout().isTruncated);
}

}  // namespace
}  // namespace engine
