// The queries' broad phase through the queries themselves: pieces far bigger than a cell, far from the
// origin, on cell borders, found by queries that cover more cells than the world has pieces or that
// pass slanted among them, and kept in step when colliders move, leave and come back.
#include "engine/physics/detail/QueryGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/detail/GridTestBox.h"

namespace engine::detail {
namespace {

constexpr float kTolerance = 1e-4f;

class QueryGridTest : public testing::Test {
protected:
    static BoxCollider2D* Box(std::string name, Vector2 position, Vector2 size) {
        return GridTestBox(std::move(name), position, size);
    }

    static std::vector<std::string> NamesAlong(Vector2 origin, Vector2 direction, float distance) {
        std::vector<std::string> names;
        for (const RaycastHit2D& hit : Physics2D::RaycastAll(origin, direction, distance)) {
            names.push_back(hit.gameObject()->name());
        }
        return names;
    }

    Runtime runtime;
};

TEST_F(QueryGridTest, APieceSpanningManyCellsIsFoundAnywhereInsideIt) {
    BoxCollider2D* floor = Box("Floor", {0, 0}, {40, 30});  // far more cells than a piece is binned in
    EXPECT_EQ(Physics2D::OverlapPoint({19.9f, -14.9f}), floor);
    EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.3f}), floor);
    EXPECT_EQ(Physics2D::OverlapPoint({20.1f, 0}), nullptr);
    const RaycastHit2D hit = Physics2D::CircleCast({25, 5}, 0.02f, {-1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.98f, kTolerance);
}

TEST_F(QueryGridTest, PiecesOnCellBordersAndFarFromTheOriginAreFound) {
    BoxCollider2D* border = Box("Border", {1, 1}, {0.2f, 0.2f});  // its centre on a corner of four cells
    BoxCollider2D* far = Box("Far", {1e6f, -1e6f}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.95f, 1.05f}), border);
    EXPECT_EQ(Physics2D::OverlapPoint({1.05f, 0.95f}), border);
    EXPECT_EQ(Physics2D::OverlapPoint({1e6f + 0.25f, -1e6f - 0.25f}), far);
    const RaycastHit2D hit = Physics2D::Raycast({0.5f, 1}, {1, 0}, 0.5f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, border);
    EXPECT_NEAR(hit.distance, 0.4f, kTolerance);
}

// A cast this long covers more cells than the world has pieces, so its candidates come from a walk of
// every piece: the order and the once-per-collider rule must not change with that.
TEST_F(QueryGridTest, ALongCastFindsEveryColliderOnItsWayInOrderOfDistance) {
    Box("Near", {3, 0}, {0.5f, 0.5f});
    Box("Wide", {40, 0}, {1, 90});
    Box("Middle", {20, 0.2f}, {0.5f, 0.5f});
    Box("Beside", {20, 5}, {0.5f, 0.5f});
    EXPECT_EQ(NamesAlong({0, 0}, {1, 0}, 100), (std::vector<std::string>{"Near", "Middle", "Wide"}));
    EXPECT_EQ(NamesAlong({0, 0}, {1, 0}, 19.7f), (std::vector<std::string>{"Near"}));
    EXPECT_EQ(NamesAlong({0, 0}, {1, 0}, 19.8f), (std::vector<std::string>{"Near", "Middle"}));
}

// A slanted cast's bounds cover every box here, so the broad phase must tell those it passes by from
// one whose corner it only clips, whether the cast is long or short.
TEST_F(QueryGridTest, ASlantedCastFindsWhatItClipsAmongBoxesInsideItsBounds) {
    Box("Crossed", {20, 20}, {1, 1});
    Box("Clipped", {10.24f, 9.76f}, {0.5f, 0.5f});  // its top left corner 0.01 over the line y = x
    Box("Above", {5, 9}, {1, 1});
    Box("Below", {30, 25}, {1, 1});
    EXPECT_EQ(NamesAlong({0, 0}, {1, 1}, 100), (std::vector<std::string>{"Clipped", "Crossed"}));
    EXPECT_EQ(NamesAlong({9, 9}, {1, 1}, 2), (std::vector<std::string>{"Clipped"}));
    EXPECT_EQ(NamesAlong({40, 40}, {-1, -1}, 100), (std::vector<std::string>{"Crossed", "Clipped"}));
}

TEST_F(QueryGridTest, MovedRemovedAndReturnedCollidersAreFoundWhereTheyAreNow) {
    BoxCollider2D* crate = Box("Crate", {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* ring = crate->gameObject().AddComponent<CircleCollider2D>();
    ring->SetRadius(0.1f);
    crate->transform().SetPosition({7.5f, 3.5f});
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}).size(), 0u);
    EXPECT_EQ(Physics2D::OverlapPointAll({7.5f, 3.5f}).size(), 2u);

    crate->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({7.5f, 3.5f}), ring);
    crate->transform().SetPosition({-2.5f, 0});
    crate->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPointAll({-2.5f, 0}).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint({7.5f, 3.5f}), nullptr);

    crate->SetSize({3, 3});
    EXPECT_EQ(Physics2D::OverlapPoint({-1.1f, 1.4f}), crate);
    Destroy(&crate->gameObject());
    runtime.Step();
    EXPECT_EQ(Physics2D::OverlapPoint({-2.5f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-1.1f, 1.4f}), nullptr);
}

}  // namespace
}  // namespace engine::detail
