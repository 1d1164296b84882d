#include "engine/render/sdl/DiscStamps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/sdl/UiSurface.h"

namespace engine {
namespace {

TEST(DiscStampsTest, StampIsTheSmallestPowerOfTwoSideThatHoldsTheDiscWithinTheSizesKept) {
    struct Case {
        float diameter;
        int side;
    };
    const Case cases[] = {{0.0f, 8},     {1.0f, 8},     {8.0f, 8},     {8.01f, 16},
                          {16.0f, 16},   {16.5f, 32},   {76.8f, 128},  {256.0f, 256},
                          {257.0f, 512}, {512.0f, 512}, {512.5f, 512}, {5000.0f, 512}};
    for (const Case& c : cases) {
        EXPECT_EQ(DiscStamps::StampSide(c.diameter), c.side) << "diameter " << c.diameter;
    }
}

// Centred on a pixel corner, so the pixel to the lower right of the centre is 0.7 pixels from it.
class DiscStampsDrawTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        if (surface.get() == nullptr) {
            GTEST_SKIP() << "no software renderer: " << SDL_GetError();
        }
        surface.Clear();
        SDL_SetRenderDrawBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    }
    int Red(float dx) const { return surface.Pixel(kCentre + static_cast<int>(dx), kCentre).r; }

    static constexpr int kCentre = 400;
    UiSurface surface{800, 800};
    DiscStamps discs{surface.get()};
};

// The fade at pixel (kCentre + dx, kCentre), measured to its centre; a stamp's texel is up to three
// quarters of a pixel across, which sets how near the copy can come.
TEST_P(DiscStampsDrawTest, SoftDiscFadesLinearlyFromItsCentreToItsRadius) {
    const float radius = GetParam();
    discs.FillSoftDisc({kCentre, kCentre}, radius, {1.0f, 0.0f, 0.0f});
    auto fade = [&](int dx) { return 255.0f * (1.0f - std::hypot(dx + 0.5f, 0.5f) / radius); };
    const float tolerance = 255.0f * 0.75f / radius + 4.0f;
    EXPECT_NEAR(Red(0.0f), fade(0), tolerance);
    const int halfWay = static_cast<int>(radius * 0.5f);
    EXPECT_NEAR(Red(static_cast<float>(halfWay)), fade(halfWay), tolerance) << "half way out";
    EXPECT_EQ(Red(radius + 1.0f), 0) << "beyond the rim";
    EXPECT_EQ(surface.Pixel(kCentre - static_cast<int>(radius) - 2, kCentre).r, 0) << "left of the rim";
}

TEST_P(DiscStampsDrawTest, HardDiscIsFullColourToItsRimAndNothingBeyond) {
    const float radius = GetParam();
    discs.FillDisc({kCentre, kCentre}, radius, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Red(0.0f), 255);
    EXPECT_EQ(Red(radius - 2.0f), 255) << "just inside the rim";
    EXPECT_EQ(Red(radius + 1.0f), 0) << "just outside it";
    EXPECT_EQ(surface.Pixel(kCentre - static_cast<int>(radius) + 1, kCentre).r, 255) << "the left rim";
    EXPECT_EQ(surface.Pixel(kCentre, kCentre - static_cast<int>(radius) - 2).r, 0) << "above the top";
}

// Radii on both sides of a stamp's side, and beyond the largest stamp, which is then stretched.
INSTANTIATE_TEST_SUITE_P(Radii, DiscStampsDrawTest, ::testing::Values(8.2f, 64.0f, 100.0f, 380.0f));

TEST(DiscStampsColourTest, CopiesTakeTheirColourAndTheCurrentBlendMode) {
    UiSurface surface{64, 64};
    if (surface.get() == nullptr) {
        GTEST_SKIP() << "no software renderer: " << SDL_GetError();
    }
    DiscStamps discs{surface.get()};
    SDL_SetRenderDrawColor(surface.get(), 0, 0, 200, 255);
    SDL_RenderClear(surface.get());
    SDL_SetRenderDrawBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    discs.FillDisc({16.0f, 32.0f}, 10.0f, {0.0f, 1.0f, 0.0f, 0.5f});
    SDL_SetRenderDrawBlendMode(surface.get(), SDL_BLENDMODE_ADD);
    discs.FillDisc({48.0f, 32.0f}, 10.0f, {0.0f, 1.0f, 0.0f, 0.5f});
    const SDL_Color blended = surface.Pixel(16, 32);
    const SDL_Color added = surface.Pixel(48, 32);
    EXPECT_NEAR(blended.g, 128, 2);
    EXPECT_NEAR(blended.b, 100, 2) << "half the blue shows through";
    EXPECT_NEAR(added.g, 128, 2);
    EXPECT_EQ(added.b, 200) << "adding keeps all of it";
}

}  // namespace
}  // namespace engine
