// A tile map's collider: one box per occupied cell, following the tiles as they change.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TilemapCollider2D.h"
#include "engine/render/Tilemap.h"

namespace engine {
namespace {

// Places and removes tiles on a map whose object stands at (10, 0), and asks after each change,
// with no step in between, what the physics queries find there.
TEST(TilemapCollider2D, OccupiedCellsCollideAndFollowTheTiles) {
    Runtime runtime;
    GameObject* room = GameObject::Create("Room");
    room->transform().SetPosition({10, 0});
    auto* tiles = room->AddComponent<Tilemap>();
    tiles->cellSize = {0.5f, 0.5f};
    auto* collider = room->AddComponent<TilemapCollider2D>();
    auto wall = std::make_shared<const Tile>();
    tiles->SetTile({0, 0}, wall);
    tiles->SetTile({2, 1}, wall);

    EXPECT_EQ(Physics2D::OverlapPoint({10.25f, 0.25f}), collider);
    // With cells of 0.5 the cell (2, 1) covers x 11 to 11.5 and y 0.5 to 1, and this is its
    // middle.
    EXPECT_EQ(Physics2D::OverlapPoint({11.25f, 0.75f}), collider);
    EXPECT_EQ(Physics2D::OverlapPoint({10.75f, 0.25f}), nullptr) << "an empty cell";
    RaycastHit2D hit = Physics2D::Raycast({10.25f, 3.0f}, Vector2::Down(), 5.0f);
    ASSERT_TRUE(hit);
    // The top of cell (0, 0), the only occupied one below the ray.
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);

    tiles->SetTile({0, 0}, nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10.25f, 0.25f}), nullptr);
    collider->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({11.25f, 0.75f}), nullptr) << "switched off, the map is only drawn";
}

}  // namespace
}  // namespace engine
