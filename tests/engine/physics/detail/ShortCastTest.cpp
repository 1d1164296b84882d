// Bullet-sized circle casts, whose few cells the broad phase walks at once without the box test along
// the sweep: exact touches at the end of the reach, starts inside, casts without a direction, steps
// over the seam where the cells fold back onto the first buckets of the tile, the line between a walk
// at once and the other walks, and a slanted step past a corner that its bounds cover.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/detail/GridTestBox.h"

namespace engine::detail {
namespace {

constexpr float kTolerance = 1e-5f;
constexpr float kRadius = 0.125f;  // with the other lengths here, a power of two: exact touches stay exact

struct ShortCast {
    std::string name;
    Vector2 origin;
    Vector2 direction;
    float distance;
    std::string object;  // empty: a miss
    float hitDistance;
    Vector2 normal;
    Vector2 point;
};

void PrintTo(const ShortCast& c, std::ostream* out) {
    *out << c.name;
}

// "Wall" covers [1.5, 2.5] x [0, 1], "Seam" [63.25, 64.75] x [-64.75, -63.25] (its cells 63 and 64 of
// each axis lie at the two ends of a tile's row and column of buckets), "Corner" [5, 6] x [5, 6],
// "Ring" is a circle of radius 0.25 at (0.5, 3.5), and "Dot" one of radius 0.25 at (0.5, -0.5), in the
// cell (0, -1) alone.
class ShortCastTest : public testing::TestWithParam<ShortCast> {
protected:
    void SetUp() override {
        GridTestBox("Wall", {2, 0.5f}, {1, 1});
        GridTestBox("Seam", {64, -64}, {1.5f, 1.5f});
        GridTestBox("Corner", {5.5f, 5.5f}, {1, 1});
        GameObject* ring = GameObject::Create("Ring");
        ring->transform().SetPosition({0.5f, 3.5f});
        ring->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        GameObject* dot = GameObject::Create("Dot");
        dot->transform().SetPosition({0.5f, -0.5f});
        dot->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    }

    Runtime runtime;
};

TEST_P(ShortCastTest, HitsWhatItsStepTouches) {
    const ShortCast& c = GetParam();
    std::vector<RaycastHit2D> hits;
    Physics2D::CircleCastAll(c.origin, kRadius, c.direction, c.distance, LayerMask::Everything(), hits);
    if (c.object.empty()) {
        EXPECT_TRUE(hits.empty()) << "hit " << hits.front().gameObject()->name();
        return;
    }
    ASSERT_EQ(hits.size(), 1u);
    const RaycastHit2D& hit = hits.front();
    EXPECT_EQ(hit.gameObject()->name(), c.object);
    EXPECT_NEAR(hit.distance, c.hitDistance, kTolerance);
    EXPECT_NEAR(hit.normal.x, c.normal.x, kTolerance);
    EXPECT_NEAR(hit.normal.y, c.normal.y, kTolerance);
    EXPECT_NEAR(hit.point.x, c.point.x, kTolerance);
    EXPECT_NEAR(hit.point.y, c.point.y, kTolerance);
}

// Along (1, -1) from (4.8, 5.1) the circle's right side reaches x = 5 at y 5.025, on the corner's left face.
const float kOntoCornerFace = 0.075f * std::sqrt(2.0f);
// Along (1, 1) from (-0.25, -1.25) the centres of the circle and "Dot" are 0.75 * sqrt(2) apart and touch
// at 0.375; the touch lies 0.25 / sqrt(2) = 0.1767767 down and left of the dot's centre.
constexpr float kOntoDot = 0.6856602f;
constexpr float kDiagonal = 0.7071068f;

INSTANTIATE_TEST_SUITE_P(
    Table, ShortCastTest,
    testing::Values(
        ShortCast{"EndsExactlyTouchingTheFace",
                  {1.25f, 0.5f},
                  {1, 0},
                  0.125f,
                  "Wall",
                  0.125f,
                  {-1, 0},
                  {1.5f, 0.5f}},
        ShortCast{"EndsJustShortOfTheFace", {1.25f, 0.5f}, {1, 0}, 0.12f, "", 0, {}, {}},
        ShortCast{"EndsExactlyTouchingTheRing",
                  {0.5f, 3.0f},
                  {0, 1},
                  0.125f,
                  "Ring",
                  0.125f,
                  {0, -1},
                  {0.5f, 3.25f}},
        ShortCast{"StartsInside", {2, 0.5f}, {0, 1}, 0.15f, "Wall", 0, {0, -1}, {2, 0.5f}},
        ShortCast{"StartsOverlappingTheFace", {1.5f, 0.5f}, {-1, 0}, 0.15f, "Wall", 0, {1, 0}, {1.5f, 0.5f}},
        ShortCast{"NoDirectionOverlapping", {1.4f, 0.5f}, {0, 0}, 0.15f, "Wall", 0, {0, 0}, {1.4f, 0.5f}},
        ShortCast{"NoDirectionInTheOpen", {1.3f, 0.5f}, {0, 0}, 0.15f, "", 0, {}, {}},
        // Over the cells (62..63, -65..-64): the rows -65 and -64 lie at the two ends of the tile.
        ShortCast{"OverTheSeamOntoAPieceAcrossIt",
                  {63, -64},
                  {1, 0},
                  0.125f,
                  "Seam",
                  0.125f,
                  {-1, 0},
                  {63.25f, -64}},
        // Over the cells (-1..0, -2..-1), whose columns -1 and 0 wrap to the two ends of the tile; the
        // dot lies in the last of the four walked.
        ShortCast{"DiagonallyIntoTheLastOfFourCells",
                  {-0.25f, -1.25f},
                  {1, 1},
                  0.75f,
                  "Dot",
                  kOntoDot,
                  {-kDiagonal, -kDiagonal},
                  {0.3232233f, -0.6767767f}},
        ShortCast{"DiagonallyJustShortOfTheDot", {-0.25f, -1.25f}, {1, 1}, 0.68f, "", 0, {}, {}},
        // Over two cells the walk is at once, over three it is another; the hit must not change.
        ShortCast{
            "OverTwoCellsOntoTheFace", {0.875f, 0.5f}, {1, 0}, 0.5f, "Wall", 0.5f, {-1, 0}, {1.5f, 0.5f}},
        ShortCast{
            "OverThreeCellsOntoTheFace", {0.875f, 0.5f}, {1, 0}, 1.125f, "Wall", 0.5f, {-1, 0}, {1.5f, 0.5f}},
        // Its bounds cover the corner's grown lower left, but the step passes below and left of it.
        ShortCast{"SlantedPastTheCorner", {4.575f, 4.825f}, {1, -1}, 0.25f * std::sqrt(2.0f), "", 0, {}, {}},
        ShortCast{"SlantedOntoTheCornersFace",
                  {4.8f, 5.1f},
                  {1, -1},
                  0.25f * std::sqrt(2.0f),
                  "Corner",
                  kOntoCornerFace,
                  {-1, 0},
                  {5, 5.025f}}),
    [](const testing::TestParamInfo<ShortCast>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::detail
