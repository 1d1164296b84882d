// Long rays in a closed room, as a bouncing bullet casts them: the ray reaches far past everything in
// the world, starts inside or outside the occupied area, and the world holds enough pieces that the
// broad phase walks the cells along the ray rather than every piece. Also pieces as wide as a tile of
// buckets, and one cell wider.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "tests/engine/physics/detail/GridTestBox.h"

namespace engine::detail {
namespace {

constexpr float kTolerance = 1e-4f;
constexpr int kRoomWidth = 24;
constexpr int kRoomHeight = 14;

struct Hit {
    std::string name;
    float distance;
};

// The outline of [0, 24] x [0, 14] as 72 unit blocks named by their lower left corner, so that the
// room's inner faces are x = 1, x = 23, y = 1 and y = 13; 128 small "Crumb" circles in the room's upper
// left, away from every ray cast here; and an "Outside" box centred on (44, 22.8), beyond the room.
class QueryGridRoomTest : public testing::Test {
protected:
    void SetUp() override {
        for (int x = 0; x < kRoomWidth; ++x) {
            for (int y = 0; y < kRoomHeight; ++y) {
                const bool onOutline = x == 0 || y == 0 || x == kRoomWidth - 1 || y == kRoomHeight - 1;
                if (onOutline) {
                    Box("Block " + std::to_string(x) + "," + std::to_string(y),
                        {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, {1, 1});
                }
            }
        }
        for (int i = 0; i < 16; ++i) {
            for (int j = 0; j < 8; ++j) {
                GameObject* crumb = GameObject::Create("Crumb");
                crumb->transform().SetPosition(
                    {2.0f + 0.5f * static_cast<float>(i), 8.0f + 0.5f * static_cast<float>(j)});
                crumb->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
                crumbs.push_back(crumb);
            }
        }
        outside = Box("Outside", {44, 22.8f}, {1, 1});
    }

    static BoxCollider2D* Box(std::string name, Vector2 position, Vector2 size) {
        return GridTestBox(std::move(name), position, size);
    }

    static void ExpectHits(Vector2 origin, Vector2 direction, float distance,
                           const std::vector<Hit>& expected) {
        const std::vector<RaycastHit2D> hits = Physics2D::RaycastAll(origin, direction, distance);
        ASSERT_EQ(hits.size(), expected.size());
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].gameObject()->name(), expected[i].name) << "hit " << i;
            EXPECT_NEAR(hits[i].distance, expected[i].distance, kTolerance) << "hit " << i;
        }
    }

    Runtime runtime;
    std::vector<GameObject*> crumbs;
    BoxCollider2D* outside = nullptr;
};

// Along (2, 1) from (4, 2.8) the ray meets x = 23 at y = 12.3, after 9.5 steps of length sqrt(5), leaves
// the room through that block's far face (y = 12.8 at x = 24), and enters "Outside" at x = 43.5 after
// 19.75 steps; its 100 units end at x = 93.4, far past everything.
TEST_F(QueryGridRoomTest, ALongRayFromInsideTheRoomFindsTheFarWallAndWhatLiesBeyond) {
    const RaycastHit2D first = Physics2D::Raycast({4, 2.8f}, {2, 1}, 100);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.gameObject()->name(), "Block 23,12");
    EXPECT_NEAR(first.distance, 21.242646f, kTolerance);
    EXPECT_NEAR(first.point.x, 23.0f, kTolerance);
    EXPECT_NEAR(first.point.y, 12.3f, kTolerance);
    EXPECT_NEAR(first.normal.x, -1.0f, kTolerance);
    EXPECT_NEAR(first.normal.y, 0.0f, kTolerance);
    ExpectHits({4, 2.8f}, {2, 1}, 100, {{"Block 23,12", 21.242646f}, {"Outside", 44.162343f}});
    ExpectHits({4, 2.8f}, {2, 1}, 44.1f, {{"Block 23,12", 21.242646f}});

    // Grown by the grid's margin, this dot lies in the cell (12, 7) alone, while the ray's rows in the
    // column x = 12 run from y = 6.8 to y = 7.3. Its centre is 4.4 steps along the ray.
    GameObject* dot = GameObject::Create("Dot");
    dot->transform().SetPosition({12.8f, 7.2f});
    dot->AddComponent<CircleCollider2D>()->SetRadius(0.01f);
    ExpectHits({4, 2.8f}, {2, 1}, 100,
               {{"Dot", 9.828699f}, {"Block 23,12", 21.242646f}, {"Outside", 44.162343f}});
}

// From (-20, -9.2) the same line enters the corner block at (0, 0.8) after 10 steps, the block above it
// through its floor at (0.4, 1) after 10.2, then crosses the room to the far wall (21.5 steps) and
// "Outside" (31.75). The horizontal ray at y = 5.5 from x = -30 meets the left wall after 30 units and
// the right one after 53.
TEST_F(QueryGridRoomTest, ALongRayFromOutsideTheOccupiedBoundsEntersThemAndCrossesTheRoom) {
    ExpectHits({-20, -9.2f}, {2, 1}, 100,
               {{"Block 0,0", 22.360680f},
                {"Block 0,1", 22.807893f},
                {"Block 23,12", 48.075462f},
                {"Outside", 70.995158f}});
    ExpectHits({-30, 5.5f}, {1, 0}, 100, {{"Block 0,5", 30.0f}, {"Block 23,5", 53.0f}});
    EXPECT_FALSE(Physics2D::Raycast({-30, 5.5f}, {-1, 0}, 100));
    EXPECT_FALSE(Physics2D::Raycast({-20, -9.2f}, {2, 1}, 22.3f));
}

// Once more pieces have left than stay, the occupied bounds are taken again from those that stay; a
// collider moved beyond them afterwards must still be found there.
TEST_F(QueryGridRoomTest, AColliderMovedBeyondTheOccupiedBoundsAfterManyLeftIsFoundThere) {
    for (GameObject* crumb : crumbs) {
        crumb->SetActive(false);
    }
    EXPECT_EQ(Physics2D::OverlapPoint({2, 8}), nullptr);
    outside->transform().SetPosition({60, 30.8f});  // on the same line, entered at x = 59.5
    ExpectHits({-20, -9.2f}, {2, 1}, 100,
               {{"Block 0,0", 22.360680f},
                {"Block 0,1", 22.807893f},
                {"Block 23,12", 48.075462f},
                {"Outside", 88.883702f}});
    crumbs.front()->SetActive(true);
    EXPECT_NE(Physics2D::OverlapPoint({2, 8}), nullptr);
}

// The grid folds cells onto a tile of 64 x 64 buckets, and a piece binned in cells covers at most 64 of
// them, so no binned piece lies twice in one bucket. "Row", grown by the margin, covers the cells 0..63
// of row 0, every bucket of the tile's first row, so a step over the cells 63 and 64 meets it in two
// buckets (cell 64 folds onto cell 0's); "Wider" covers the cells 0..64 of row 2, one more than a
// piece is binned in, and is tested by every query instead. Each is found once, and "Row" leaves its
// buckets when moved.
TEST(QueryGridFolding, PiecesAsWideAsATileAreFoundOnceAndLeaveTheirBuckets) {
    Runtime runtime;
    BoxCollider2D* row = GridTestBox("Row", {32, 0.5f}, {63.5f, 0.5f});
    BoxCollider2D* wider = GridTestBox("Wider", {32.5f, 2.5f}, {64.5f, 0.5f});
    const auto stepLeftFrom = [](Vector2 origin) {
        std::vector<RaycastHit2D> hits;
        Physics2D::CircleCastAll(origin, 0.125f, {-1, 0}, 0.125f, LayerMask::Everything(), hits);
        return hits;
    };
    for (const auto& [piece, end] :
         {std::pair{row, Vector2{64, 0.5f}}, std::pair{wider, Vector2{65, 2.5f}}}) {
        const std::vector<RaycastHit2D> hits = stepLeftFrom(end);
        ASSERT_EQ(hits.size(), 1u) << piece->gameObject().name();
        EXPECT_EQ(hits[0].collider, piece);
        EXPECT_NEAR(hits[0].distance, 0.125f, kTolerance);
        EXPECT_NEAR(hits[0].point.x, end.x - 0.25f, kTolerance);
    }
    // Hits merge the candidates of one collider, so the broad phase's own list shows a second find.
    const BoxSweep overTheSeam{{{63.875f, 0.375f}, {64.125f, 0.625f}}, {-0.125f, 0}};
    const std::vector<Candidate>& found = PhysicsWorld::Instance().Candidates(overTheSeam);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].collider, row);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}).size(), 1u);
    const std::vector<RaycastHit2D> along = Physics2D::RaycastAll({-5, 0.5f}, {1, 0}, 100);
    ASSERT_EQ(along.size(), 1u);
    EXPECT_NEAR(along[0].distance, 5.25f, kTolerance);

    row->transform().SetPosition({32, 10.5f});
    EXPECT_TRUE(stepLeftFrom({64, 0.5f}).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({63.5f, 10.5f}), row);
}

}  // namespace
}  // namespace engine::detail
