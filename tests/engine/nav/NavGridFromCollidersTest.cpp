// The grid built from a room's colliders: walls on the wall layers block, other layers and triggers do not.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Runtime.h"
#include "engine/nav/NavGridFromColliders.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"

namespace engine {
namespace {

// Places an object and sets its layer before any collider is added; the tests chain AddComponent
// on the returned pointer. It needs a live Runtime, so the test creates that first.
GameObject* Wall(const char* name, Vector2 position, int layer) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    return object;
}

TEST(NavGridFromColliders, GroundCollidersBlockAndOtherLayersAndTriggersDoNot) {
    Runtime runtime;
    Wall("Block", {1, 1}, LayerMask::kGroundLayer)->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    const std::array<Vector2, 2> divider = {Vector2{3, 0}, Vector2{3, 1.5f}};
    // The object stands at the origin, so the chain's points are also its world coordinates.
    Wall("Divider", {0, 0}, LayerMask::kGroundLayer)->AddComponent<EdgeCollider2D>()->SetPoints(divider);
    Wall("Enemy", {2, 1}, 0)->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // The box covers y from 1.75 to 2.25, clear of the block that ends at y = 1.25, so only the
    // trigger itself could block (1, 2).
    auto* trigger = Wall("Trigger", {1, 2}, LayerMask::kGroundLayer)->AddComponent<BoxCollider2D>();
    trigger->SetSize({0.5f, 0.5f});
    trigger->SetTrigger(true);

    // An agent radius of zero keeps shapes at their own size.
    IoResult<NavGrid> grid = BuildNavGridFromColliders({{0, 0}, {4, 3}, 0.1f, 0.0f});
    ASSERT_TRUE(grid) << grid.Error();
    EXPECT_FALSE(grid.Value().IsWalkable({1.0f, 1.0f})) << "inside the filled box";
    EXPECT_TRUE(grid.Value().IsWalkable({2.0f, 1.0f})) << "another layer";
    EXPECT_TRUE(grid.Value().IsWalkable({1.0f, 2.0f})) << "a trigger";
    EXPECT_FALSE(grid.Value().IsLineClear({2.5f, 0.5f}, {3.5f, 0.5f})) << "across the chain";
    // The chain ends at y = 1.5 in a room 3 high, which leaves a way over it.
    EXPECT_FALSE(grid.Value().FindPath({2.5f, 0.5f}, {3.5f, 0.5f}).empty());
}

}  // namespace
}  // namespace engine
