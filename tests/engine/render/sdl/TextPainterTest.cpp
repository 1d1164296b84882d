/*
 * Draws labels through a TextPainter onto a memory surface and judges them by the pixels read
 * back. The fixture makes a surface and a painter for each test and clears the surface to black.
 * Most checks then reduce the picture to the columns that hold a red, white or lit pixel and
 * compare the ends of those lists. The cache test counts textures across EndFrame calls instead,
 * and the scale test compares two surfaces pixel by pixel with painters of its own.
 */
#include "engine/render/sdl/TextPainter.h"

#include <gtest/gtest.h>

#include "tests/engine/render/sdl/UiSurface.h"

namespace engine {
namespace {

class TextPainterTest : public ::testing::Test {
protected:
    // A skip or a failed ASSERT in SetUp keeps the test body from running, so the bodies use the
    // painter without a null check.
    void SetUp() override {
        if (surface.get() == nullptr) {
            GTEST_SKIP() << "no software renderer: " << SDL_GetError();
        }
        std::string error;
        painter = TextPainter::Create(surface.get(), error);
        ASSERT_NE(painter, nullptr) << error;
        surface.Clear();
    }

    // Columns that hold a pixel matching the test, in order.
    template <class Test>
    std::vector<int> ColumnsWhere(Test test) const {
        std::vector<int> columns;
        for (int x = 0; x < surface.width(); ++x) {
            for (int y = 0; y < surface.height(); ++y) {
                if (test(surface.Pixel(x, y))) {
                    // One matching pixel is enough, and the break keeps a column from being listed
                    // twice. The list therefore ascends, with front() the leftmost match and
                    // back() the rightmost.
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    }

    // The gaps between the limits leave out blended glyph edges: half-covered red is about (128,
    // 0, 0), which is lit but neither red nor white.
    static bool IsRed(SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }
    static bool IsWhite(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    static bool IsLit(SDL_Color c) { return c.r > 0 || c.g > 0 || c.b > 0; }

    // Declared before the painter so that it is destroyed after it: the painter was created on
    // this surface's renderer.
    UiSurface surface{400, 100};
    std::unique_ptr<TextPainter> painter;
    SDL_FRect box{0.0f, 0.0f, 400.0f, 100.0f};
};

TEST_F(TextPainterTest, ColourRunsAreDrawnInTheirColoursInReadingOrder) {
    painter->Draw({.markup = "<color=#ff0000>MM</color>MM", .pixelSize = 40, .color = Color::White()}, box);
    std::vector<int> red = ColumnsWhere(IsRed);
    std::vector<int> white = ColumnsWhere(IsWhite);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(white.empty());
    EXPECT_LT(red.back(), white.front()) << "the red run comes first";
    EXPECT_LT(white.back(), 200) << "upper left: nothing beyond the text";
}

TEST_F(TextPainterTest, AlignmentAndAlphaApplyToTheWholeLabel) {
    painter->Draw({.markup = "MM",
                   .pixelSize = 40,
                   .color = Color::White().WithAlpha(0.5f),
                   .alignment = TextAlignment::MiddleRight},
                  box);
    std::vector<int> lit = ColumnsWhere(IsLit);
    ASSERT_FALSE(lit.empty());
    EXPECT_GT(lit.front(), 300) << "flush right";
    // White at alpha 0.5 over black comes to about 128 a channel, well under the 200 that IsWhite
    // asks for.
    EXPECT_TRUE(ColumnsWhere(IsWhite).empty()) << "half alpha over black is grey, never white";
    // A line about 40 pixels high, centred in 100 rows, starts near row 30, so row 5 lies above
    // it.
    EXPECT_FALSE(IsLit(surface.Pixel(lit.front(), 5))) << "middle: the top rows stay clear";
}

TEST_F(TextPainterTest, ALabelKeepsItsTextureWhileDrawnAndLosesItWhenLeftOut) {
    TextDraw label{.markup = "Score 10", .pixelSize = 30, .color = Color::White()};
    painter->Draw(label, box);
    label.color = Color::White().WithAlpha(0.2f);
    painter->Draw(label, box);
    EXPECT_EQ(painter->cachedTextureCount(), 1) << "alpha alone reuses the texture";
    // The alpha stays at 0.2, so the second texture can only come from the changed red, green and
    // blue.
    label.color = Color(1.0f, 0.0f, 0.0f, 0.2f);
    painter->Draw(label, box);
    EXPECT_EQ(painter->cachedTextureCount(), 2) << "a new colour is a new texture";

    // Both textures were last used in the frame this call ends. The loop then ends kKeepFrames
    // frames without a draw, and the one after that drops them both.
    painter->EndFrame();  // the frame it was drawn in
    for (int frame = 0; frame < TextPainter::kKeepFrames; ++frame) {
        painter->EndFrame();
    }
    EXPECT_EQ(painter->cachedTextureCount(), 2) << "kept through the last frame of grace";
    painter->EndFrame();
    EXPECT_EQ(painter->cachedTextureCount(), 0);
}

// A window smaller than the logical screen: the label is rendered at its output size rather than
// shrunk, so it matches the same label drawn unscaled at half the size in half the box.
TEST(ScaledTextPainterTest, AHalfScaleOutputShowsTheLabelAsIfDrawnAtHalfTheSize) {
    UiSurface scaled{200, 50};
    UiSurface direct{200, 50};
    if (scaled.get() == nullptr || direct.get() == nullptr) {
        GTEST_SKIP() << "no software renderer: " << SDL_GetError();
    }
    // At this scale the 400 x 100 box covers the 200 x 50 output pixels and size 40 comes out as
    // 20, which is what the direct painter is asked for.
    SDL_RenderSetScale(scaled.get(), 0.5f, 0.5f);
    auto draw = [](UiSurface& surface, int pixelSize, SDL_FRect box) {
        std::string error;
        std::unique_ptr<TextPainter> painter = TextPainter::Create(surface.get(), error);
        ASSERT_NE(painter, nullptr) << error;
        surface.Clear();
        painter->Draw({.markup = "<color=#ff0000>Mg</color> 42",
                       .pixelSize = pixelSize,
                       .color = Color::White(),
                       .alignment = TextAlignment::MiddleRight},
                      box);
    };
    draw(scaled, 40, {0.0f, 0.0f, 400.0f, 100.0f});
    draw(direct, 20, {0.0f, 0.0f, 200.0f, 50.0f});
    int lit = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 200; ++x) {
            SDL_Color a = scaled.Pixel(x, y);
            SDL_Color b = direct.Pixel(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "at (" << x << ", " << y << ")";
            // Red and white glyphs both have a red channel, so this counts the whole label.
            // Without the count, two blank surfaces would match and pass.
            lit += a.r > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 50);
}

TEST_F(TextPainterTest, NothingToShowDrawsNothing) {
    painter->Draw({.markup = "", .pixelSize = 40, .color = Color::White()}, box);
    painter->Draw({.markup = "\n\n", .pixelSize = 40, .color = Color::White()}, box);
    painter->Draw({.markup = "MM", .pixelSize = 40, .color = Color::Clear()}, box);
    EXPECT_TRUE(ColumnsWhere(IsLit).empty());
}

}  // namespace
}  // namespace engine
