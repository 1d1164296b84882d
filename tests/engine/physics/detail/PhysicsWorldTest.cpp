#include "engine/physics/detail/PhysicsWorld.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine::detail {
namespace {

// Registration order breaks ties between equal query results, so a run must not inherit the count
// of the runs before it.
TEST(PhysicsWorld, EveryRuntimeNumbersItsCollidersFromTheStart) {
    for (int run = 0; run < 2; ++run) {
        Runtime runtime;
        auto* first = GameObject::Create("First")->AddComponent<BoxCollider2D>();
        auto* second = GameObject::Create("Second")->AddComponent<BoxCollider2D>();
        EXPECT_EQ(PhysicsWorld::RegistrationOf(*first), 1u) << "run " << run;
        EXPECT_EQ(PhysicsWorld::RegistrationOf(*second), 2u) << "run " << run;
    }
}

// Moves of objects that hold no collider in the world and carry no children never reach the world: a
// collider added or enabled later, or one whose object is later put under a moving parent, must still
// stand where its object is by then.
TEST(PhysicsWorld, CollidersComingAfterTheirObjectMovedStandWhereTheObjectIs) {
    Runtime runtime;
    GameObject::Create("Anchor")->AddComponent<BoxCollider2D>();  // so that the world is not empty
    GameObject* late = GameObject::Create("Late");
    late->transform().SetPosition({4, 4});
    auto* box = late->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), box);

    box->SetEnabled(false);
    late->transform().SetPosition({-4, 2});
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({-4, 2}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), nullptr);

    GameObject* rider = GameObject::Create("Rider");
    rider->transform().SetPosition({7, 0});
    auto* ring = rider->AddComponent<CircleCollider2D>();
    ring->SetRadius(0.2f);
    rider->transform().SetParent(&late->transform());
    late->transform().SetPosition({-4, 5});  // carries the rider 3 up
    EXPECT_EQ(Physics2D::OverlapPoint({7, 3}), ring);
    EXPECT_EQ(Physics2D::OverlapPoint({7, 0}), nullptr);
}

}  // namespace
}  // namespace engine::detail
