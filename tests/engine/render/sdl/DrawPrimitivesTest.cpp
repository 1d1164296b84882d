/*
 * Fills quads on a small software-rendered surface and reads pixels back to check colour mixing
 * and coverage. The parameterised tests paint a blue background, fill an upright and a turned quad
 * over it in each blend mode, and compare one pixel that both shapes cover. The shape test fills
 * in white on a cleared surface and probes pixels around the edges. Both skip when the surface has
 * no renderer.
 */
#include "engine/render/sdl/DrawPrimitives.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/render/sdl/UiSurface.h"

namespace engine {
namespace {

// Red over a blue background, filled as an upright quad and as one turned by 45 degrees, both holding
// the pixel (20, 20).
constexpr std::array<SDL_FPoint, 4> kUpright{
    {{10.0f, 10.0f}, {30.0f, 10.0f}, {30.0f, 30.0f}, {10.0f, 30.0f}}};
// The corners lie 12 from the centre (20, 20), so the diamond holds the points where |x - 20| + |y
// - 20| is at most 12.
constexpr std::array<SDL_FPoint, 4> kTurned{{{20.0f, 8.0f}, {32.0f, 20.0f}, {20.0f, 32.0f}, {8.0f, 20.0f}}};

struct BlendCase {
    SDL_BlendMode blend;
    float alpha;
    // Only red, green and blue are compared; the alpha given here is not checked.
    SDL_Color expected;
};

class DrawPrimitivesTest : public ::testing::TestWithParam<BlendCase> {
protected:
    void SetUp() override {
        if (surface.get() == nullptr) {
            GTEST_SKIP() << "no software renderer: " << SDL_GetError();
        }
    }
    // Repaints the background on every call, so the second quad of a test does not mix with the
    // first.
    SDL_Color FillAndRead(const std::array<SDL_FPoint, 4>& corners) {
        SDL_SetRenderDrawBlendMode(surface.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(surface.get(), 0, 0, 200, 255);
        SDL_RenderClear(surface.get());
        SDL_SetRenderDrawBlendMode(surface.get(), GetParam().blend);
        FillQuad(surface.get(), corners, {1.0f, 0.0f, 0.0f, GetParam().alpha});
        // Starts as an invalid mode, so a query that failed to fill it in could not pass for a
        // match.
        SDL_BlendMode after = SDL_BLENDMODE_INVALID;
        SDL_GetRenderDrawBlendMode(surface.get(), &after);
        EXPECT_EQ(after, GetParam().blend) << "the renderer's blend mode is left as it was";
        return surface.Pixel(20, 20);
    }

    UiSurface surface{40, 40};
};

::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected) {
    // One step of slack per channel absorbs rounding: half of 255 is 127.5, which may land on 127
    // or 128.
    auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "drawn (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ")";
}

TEST_P(DrawPrimitivesTest, QuadsMixWithWhatIsBelowAsTheBlendModeSays) {
    EXPECT_TRUE(Near(FillAndRead(kUpright), GetParam().expected)) << "upright";
    EXPECT_TRUE(Near(FillAndRead(kTurned), GetParam().expected)) << "turned";
}

// At half alpha, blending leaves 200 x 0.5 = 100 of the blue; adding keeps all 200; with no
// blending the red replaces it in full, and its alpha of 0.5 does not dim it.
INSTANTIATE_TEST_SUITE_P(Modes, DrawPrimitivesTest,
                         ::testing::Values(BlendCase{SDL_BLENDMODE_BLEND, 1.0f, {255, 0, 0, 255}},
                                           BlendCase{SDL_BLENDMODE_BLEND, 0.5f, {128, 0, 100, 255}},
                                           BlendCase{SDL_BLENDMODE_ADD, 1.0f, {255, 0, 200, 255}},
                                           BlendCase{SDL_BLENDMODE_NONE, 0.5f, {255, 0, 0, 255}}));

TEST(DrawPrimitivesShapeTest, AnUprightQuadCoversItsRectangleAndATurnedOneItsDiamond) {
    UiSurface surface{40, 40};
    if (surface.get() == nullptr) {
        GTEST_SKIP() << "no software renderer: " << SDL_GetError();
    }
    auto lit = [&](const std::array<SDL_FPoint, 4>& corners, int x, int y) {
        surface.Clear();
        FillQuad(surface.get(), corners, Color::White());
        return !surface.IsBlack(x, y);
    };
    // The right and bottom edges are exclusive: a quad from 10 to 30 covers pixels 10 to 29.
    EXPECT_TRUE(lit(kUpright, 10, 10)) << "its first pixel";
    EXPECT_TRUE(lit(kUpright, 29, 29)) << "its last pixel";
    EXPECT_FALSE(lit(kUpright, 30, 20)) << "just right of it";
    EXPECT_FALSE(lit(kUpright, 20, 9)) << "just above it";
    EXPECT_FALSE(lit(kTurned, 11, 11)) << "outside the diamond, inside its bounds";
    EXPECT_TRUE(lit(kTurned, 20, 10)) << "near its top corner";
}

}  // namespace
}  // namespace engine
