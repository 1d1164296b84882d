#include "engine/physics/detail/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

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

// A full sync looks only at the colliders that some change of a transform queued, so every kind of
// change must queue the colliders it moves: each is made, then the full sync alone brings the world up
// to it, and the next query finds nothing left to sync. "Box" (1 x 1) hangs at (1, 0) under "Child",
// which hangs under "Root" at the origin; "Still" (1 x 1) at (-5, -5) never moves.
struct Change {
    std::string name;
    std::function<void(GameObject& root, GameObject& child)> make;
    Vector2 inside;   // a point inside the box after the change
    Vector2 outside;  // one inside it before, outside after
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class FullSyncTest : public testing::TestWithParam<Change> {};

TEST_P(FullSyncTest, BringsUpEveryMovedColliderAndKeepsTheUnmovedOnes) {
    Runtime runtime;
    GameObject* still = GameObject::Create("Still");
    still->transform().SetPosition({-5, -5});
    auto* stillBox = still->AddComponent<BoxCollider2D>();
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    child->transform().SetLocalPosition({1, 0, 0});
    auto* box = child->AddComponent<BoxCollider2D>();
    Physics2D::SyncTransforms();
    ASSERT_EQ(Physics2D::OverlapPoint(GetParam().outside), box);

    GetParam().make(*root, *child);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint(GetParam().inside), box);
    EXPECT_EQ(Physics2D::OverlapPoint(GetParam().outside), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-5, -5}), stillBox);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FullSyncTest,
    testing::Values(Change{"ItsOwnMove",
                           [](GameObject&, GameObject& child) {
                               child.transform().SetPosition({1, 3});
                           },
                           {1, 3},
                           {1, 0}},
                    Change{"TheParentsMove",
                           [](GameObject& root, GameObject&) {
                               root.transform().SetPosition({0, 3});
                           },
                           {1, 3},
                           {1, 0}},
                    Change{"TheParentsTurn",
                           [](GameObject& root, GameObject&) { root.transform().SetRotation(90); },
                           {0, 1},
                           {1, 0}},
                    // The box grows to 3 x 3 about (3, 0): (1.7, 0) falls inside, (0.6, 0) no longer does.
                    Change{"TheParentsScale",
                           [](GameObject& root, GameObject&) {
                               root.transform().SetLocalScale({3, 3, 1});
                           },
                           {1.7f, 1.4f},
                           {0.6f, 0}},
                    Change{"ANewParentKeepingTheLocalPlace",
                           [](GameObject&, GameObject& child) {
                               GameObject* other = GameObject::Create("Other");
                               other->transform().SetPosition({0, -3});
                               child.transform().SetParent(&other->transform(), false);
                           },
                           {1, -3},
                           {1, 0}},
                    Change{"ABodysFall",
                           [](GameObject&, GameObject& child) {
                               child.AddComponent<Rigidbody2D>();
                               for (int step = 0; step < 30; ++step) {
                                   Runtime::Current().Step();
                               }
                           },
                           {1, -0.9f},
                           {1, 0.4f}}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
}  // namespace engine::detail
