// A room's root builds the grid its enemies walk from the room's own walls once they stand, mirrored
// with the room, and takes it away again with the room.
#include "game/core/MapElement.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/LayerMask.h"
#include "game/core/MapPlacement.h"

namespace game {
namespace {

class MapElementTest : public ::testing::Test {
protected:
    ~MapElementTest() override { engine::NavGrid::SetCurrent(nullptr); }

    // A 4 by 2 box of walls 0.5 thick, its inside from (-2, -1) to (2, 1), and a block in its left half.
    engine::GameObject* BuildRoom(float xScale) {
        engine::GameObject* room = engine::GameObject::Create("Room");
        room->AddComponent<MapElement>();
        room->transform().SetLocalScale({xScale, 1.0f, 1.0f});
        AddWall(*room, 0.0f, -1.25f, 4.5f, 0.5f);
        AddWall(*room, 0.0f, 1.25f, 4.5f, 0.5f);
        AddWall(*room, -2.25f, 0.0f, 0.5f, 3.0f);
        AddWall(*room, 2.25f, 0.0f, 0.5f, 3.0f);
        AddWall(*room, -1.0f, 0.0f, 0.4f, 0.4f);
        return room;
    }
    static void AddWall(engine::GameObject& room, float x, float y, float width, float height) {
        engine::GameObject* wall = engine::GameObject::Create("Wall", &room);
        wall->SetLayer(engine::LayerMask::kGroundLayer);
        wall->transform().SetLocalPosition({x, y, 0.0f});
        auto* box = wall->AddComponent<MapWall>();
        box->width = width;
        box->height = height;
    }

    engine::Runtime runtime;
};

TEST_F(MapElementTest, TheRoomsWallsBoundTheGridAndBlockItWhereTheyStand) {
    engine::GameObject* room = BuildRoom(1.0f);
    EXPECT_EQ(engine::NavGrid::Current(), nullptr);
    runtime.Step();
    std::shared_ptr<const engine::NavGrid> grid = engine::NavGrid::Current();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsWalkable({1.0f, 0.0f}));
    EXPECT_FALSE(grid->IsWalkable({-1.0f, 0.0f}));
    EXPECT_FALSE(grid->IsWalkable({0.0f, 1.25f}));
    // The agent's radius keeps its centre off the wall faces.
    EXPECT_FALSE(grid->IsWalkable({1.9f, 0.0f}));
    EXPECT_FALSE(grid->IsWalkable({3.0f, 0.0f}));

    engine::Destroy(room);
    runtime.Step();
    EXPECT_EQ(engine::NavGrid::Current(), nullptr);
}

TEST_F(MapElementTest, AMirroredRoomGetsItsMirroredGrid) {
    BuildRoom(-1.0f);
    runtime.Step();
    std::shared_ptr<const engine::NavGrid> grid = engine::NavGrid::Current();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->IsWalkable({1.0f, 0.0f}));
    EXPECT_TRUE(grid->IsWalkable({-1.0f, 0.0f}));
}

TEST_F(MapElementTest, ARoomWithoutWallsLeavesTheGridAlone) {
    engine::GameObject::Create("Room")->AddComponent<MapElement>();
    runtime.Step();
    EXPECT_EQ(engine::NavGrid::Current(), nullptr);
}

}  // namespace
}  // namespace game
