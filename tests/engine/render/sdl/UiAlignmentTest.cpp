/*
 * Checks where AlignedTopLeft puts a block inside a box: first the nine alignments with room to
 * spare, then a block too wide for its box. Screen y grows downwards, so the upper alignments keep
 * the box's own y.
 */
#include <gtest/gtest.h>

#include "engine/render/sdl/UiAlignment.h"

namespace engine {
namespace {

TEST(UiAlignmentTest, EachAlignmentPlacesTheBlockOnItsSideOfTheBox) {
    const SDL_FRect box{100.0f, 200.0f, 300.0f, 100.0f};
    // The room left over is 250 x 79. Centring adds 125 to x; the middle would be 200 + 39.5, and
    // the expected 239 shows that the half pixel is dropped.
    const Vector2 block{50.0f, 21.0f};
    struct Case {
        TextAlignment alignment;
        Vector2 topLeft;
    } cases[] = {
        {TextAlignment::UpperLeft, {100, 200}},    {TextAlignment::UpperCenter, {225, 200}},
        {TextAlignment::UpperRight, {350, 200}},   {TextAlignment::MiddleLeft, {100, 239}},
        {TextAlignment::MiddleCenter, {225, 239}}, {TextAlignment::MiddleRight, {350, 239}},
        {TextAlignment::LowerLeft, {100, 279}},    {TextAlignment::LowerCenter, {225, 279}},
        {TextAlignment::LowerRight, {350, 279}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AlignedTopLeft(block, box, c.alignment), c.topLeft) << static_cast<int>(c.alignment);
    }
}

TEST(UiAlignmentTest, ABlockWiderThanItsBoxSpillsByTheSameShare) {
    // The room is 100 - 300 = -200, so centring moves the block left by 100 and right alignment by
    // the full 200.
    const SDL_FRect box{100.0f, 0.0f, 100.0f, 20.0f};
    EXPECT_EQ(AlignedTopLeft({300, 20}, box, TextAlignment::UpperCenter), Vector2(0, 0));
    EXPECT_EQ(AlignedTopLeft({300, 20}, box, TextAlignment::UpperRight), Vector2(-100, 0));
}

}  // namespace
}  // namespace engine
