// Building the walkable grid from shapes, clear-line tests and A* paths around and toward shapes.
#include "engine/nav/NavGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Reports a failed build with EXPECT, since ASSERT returns without a value and so cannot stand in
// a function that returns a grid. The shapes come as vectors so that tests can pass braced lists,
// including empty ones.
NavGrid MustBuild(const NavGridSettings& settings, std::vector<NavBox> boxes,
                  std::vector<NavSegment> segments) {
    IoResult<NavGrid> grid = NavGrid::Build(settings, boxes, segments);
    EXPECT_TRUE(grid) << grid.Error();
    return grid.Value();
}

// 4 by 2 in cells of 0.1 makes 40 by 20 cells; the last 0.1 is the agent radius by which shapes
// grow.
const NavGridSettings kRoom{{0.0f, 0.0f}, {4.0f, 2.0f}, 0.1f, 0.1f};
// A wall from the floor up to y = 1.5 at x = 2: the way round is above it.
const NavSegment kWall{{2.0f, 0.0f}, {2.0f, 1.5f}};

// Checks each pair of neighbouring points. A path of no points or one has no legs and passes, so
// callers check separately that the path is not empty.
void ExpectEveryLegClear(const NavGrid& grid, const std::vector<Vector2>& path) {
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_TRUE(grid.IsLineClear(path[i - 1], path[i])) << "leg " << i;
    }
}

TEST(NavGrid, BadSettingsAreRefusedWithAReason) {
    struct Case {
        NavGridSettings settings;
        const char* error;
    };
    // Each case spoils one rule. In the last, 4000 / 0.1 gives 40000 cells a side, and 40000 *
    // 40000 is the 1600000000 in the message.
    const Case cases[] = {
        {{{0, 0}, {0, 2}, 0.1f, 0.0f}, "navigation grid: the rectangle is empty"},
        {{{0, 0}, {4, 2}, 0.0f, 0.0f},
         "navigation grid: cell size must be positive and agent radius not negative"},
        {{{0, 0}, {4, 2}, 0.1f, -1.0f},
         "navigation grid: cell size must be positive and agent radius not negative"},
        {{{0, 0}, {4000, 4000}, 0.1f, 0.0f},
         "navigation grid: 1600000000.000000 cells exceed the limit of 4000000"},
    };
    for (const Case& c : cases) {
        IoResult<NavGrid> grid = NavGrid::Build(c.settings, {}, {});
        EXPECT_FALSE(grid);
        EXPECT_EQ(grid.Error(), c.error);
    }
}

TEST(NavGrid, ShapesGrownByTheAgentRadiusBlockCells) {
    // The box is given by centre and full size: 0.8 to 1.2, grown by the radius to 0.7 to 1.3. The
    // wall grows to x = 1.9 to 2.1 and up to y = 1.6, so 0.75 and 1.95 are blocked while 0.55 and
    // 2.25 stay free.
    NavGrid grid = MustBuild(kRoom, {{{1.0f, 1.0f}, {0.4f, 0.4f}}}, {kWall});
    EXPECT_EQ(grid.width(), 40);
    EXPECT_EQ(grid.height(), 20);
    EXPECT_FALSE(grid.IsWalkable({1.0f, 1.0f}));   // inside the box
    EXPECT_FALSE(grid.IsWalkable({0.75f, 1.0f}));  // within the radius of its side at x = 0.8
    EXPECT_TRUE(grid.IsWalkable({0.55f, 1.0f}));
    EXPECT_FALSE(grid.IsWalkable({1.95f, 0.5f}));  // beside the wall
    EXPECT_FALSE(grid.IsWalkable({2.05f, 0.5f}));
    EXPECT_TRUE(grid.IsWalkable({2.25f, 0.5f}));
    EXPECT_TRUE(grid.IsWalkable({2.0f, 1.75f}));   // above the wall's end, beyond the radius
    EXPECT_FALSE(grid.IsWalkable({-0.1f, 0.5f}));  // outside the room
    EXPECT_FALSE(grid.IsLineClear({1.5f, 0.5f}, {2.5f, 0.5f}));
    EXPECT_TRUE(grid.IsLineClear({1.5f, 1.85f}, {2.5f, 1.85f}));
}

TEST(NavGrid, ZeroWidthWallOnACellSideCannotBeCrossed) {
    // With cells of 0.5 the wall at x = 1 runs exactly between two columns, and a radius of zero
    // adds no width. The cells on both sides must block, or the wall would belong to neither and a
    // path could slip through.
    NavGrid grid = MustBuild({{0.0f, 0.0f}, {2.0f, 1.0f}, 0.5f, 0.0f}, {}, {{{1.0f, 0.0f}, {1.0f, 1.0f}}});
    EXPECT_FALSE(grid.IsWalkable({0.75f, 0.5f}));
    EXPECT_FALSE(grid.IsWalkable({1.25f, 0.5f}));
    std::vector<Vector2> path = grid.FindPath({0.25f, 0.25f}, {1.75f, 0.25f});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), Vector2(0.25f, 0.25f));  // the other side cannot be reached
}

TEST(NavGrid, PathGoesRoundTheWallAndRepeatsExactly) {
    NavGrid grid = MustBuild(kRoom, {}, {kWall});
    std::vector<Vector2> path = grid.FindPath({1.0f, 0.5f}, {3.0f, 0.5f});
    // A straight walk would need only two points; the wall forces at least one corner between
    // them.
    ASSERT_GE(path.size(), 3u);
    // The ends are compared exactly: they stay as asked for, not moved to cell centres.
    EXPECT_EQ(path.front(), Vector2(1.0f, 0.5f));
    EXPECT_EQ(path.back(), Vector2(3.0f, 0.5f));
    ExpectEveryLegClear(grid, path);
    bool passesAbove = false;
    for (Vector2 corner : path) {
        // 1.6 is the wall's top at 1.5 plus the radius of 0.1.
        passesAbove = passesAbove || corner.y > 1.6f;
    }
    EXPECT_TRUE(passesAbove);
    // An exact comparison of all points: routes of equal cost must be settled the same way on each
    // call.
    EXPECT_EQ(grid.FindPath({1.0f, 0.5f}, {3.0f, 0.5f}), path);
}

TEST(NavGrid, BlockedOrEnclosedDestinationsEndAtTheNearestReachablePoint) {
    // A closed pen of four walls around (3, 1) and a box on (1, 1).
    std::vector<NavSegment> pen{{{2.6f, 0.6f}, {3.4f, 0.6f}},
                                {{3.4f, 0.6f}, {3.4f, 1.4f}},
                                {{3.4f, 1.4f}, {2.6f, 1.4f}},
                                {{2.6f, 1.4f}, {2.6f, 0.6f}}};
    NavGrid grid = MustBuild(kRoom, {{{1.0f, 1.0f}, {0.4f, 0.4f}}}, pen);

    // The destination is blocked itself. The grown box reaches 0.3 from its centre, so a free cell
    // beside it lies within 0.5.
    std::vector<Vector2> intoBox = grid.FindPath({0.2f, 0.2f}, {1.0f, 1.0f});
    ASSERT_FALSE(intoBox.empty());
    EXPECT_TRUE(grid.IsWalkable(intoBox.back()));
    EXPECT_LT(Distance(intoBox.back(), {1.0f, 1.0f}), 0.5f);

    // Here the destination is walkable but sealed off, so looking for the nearest walkable cell
    // would not be enough: the end must be reachable from the start. The grown walls reach 0.5
    // from the pen's centre, which puts the nearest outside cells between the two bounds.
    std::vector<Vector2> intoPen = grid.FindPath({0.2f, 0.2f}, {3.0f, 1.0f});
    ASSERT_FALSE(intoPen.empty());
    ExpectEveryLegClear(grid, intoPen);
    EXPECT_GT(Distance(intoPen.back(), {3.0f, 1.0f}), 0.4f);  // outside the pen
    EXPECT_LT(Distance(intoPen.back(), {3.0f, 1.0f}), 0.7f);
}

}  // namespace
}  // namespace engine
