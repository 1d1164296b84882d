#include <gtest/gtest.h>

#include "engine/render/sdl/UiFill.h"

namespace engine {
namespace {

// A 200 x 100 gauge from (10, 20) to (210, 120) on screen, y down: lower-left first.
constexpr ScreenQuad kGauge{{{{10, 120}, {10, 20}, {210, 20}, {210, 120}}}};

TEST(UiFillTest, FillAmountShowsThatShareOfTheWidthFromTheLeftEdge) {
    struct Case {
        float fillAmount;
        float rightEdge;
    } cases[] = {{0.0f, 10.0f}, {0.25f, 60.0f}, {0.5f, 110.0f}, {1.0f, 210.0f}};
    for (const Case& c : cases) {
        ScreenQuad part = FilledPart(kGauge, c.fillAmount);
        EXPECT_EQ(part.lowerLeft(), kGauge.lowerLeft()) << c.fillAmount;
        EXPECT_EQ(part.upperLeft(), kGauge.upperLeft()) << c.fillAmount;
        EXPECT_EQ(part.upperRight(), Vector2(c.rightEdge, 20)) << c.fillAmount;
        EXPECT_EQ(part.lowerRight(), Vector2(c.rightEdge, 120)) << c.fillAmount;
    }
}

TEST(UiFillTest, ATurnedGaugeFillsAlongItsOwnLength) {
    // The same gauge turned a quarter: its left edge is now at the bottom of the screen.
    ScreenQuad turned{{{{0, 100}, {100, 100}, {100, -100}, {0, -100}}}};
    ScreenQuad half = FilledPart(turned, 0.5f);
    EXPECT_EQ(half.upperRight(), Vector2(100, 0));
    EXPECT_EQ(half.lowerRight(), Vector2(0, 0));
}

}  // namespace
}  // namespace engine
