#include "engine/physics/detail/PhysicsWorld.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"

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

}  // namespace
}  // namespace engine::detail
