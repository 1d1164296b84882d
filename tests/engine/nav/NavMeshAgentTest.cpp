// Agents walking the grid frame by frame: round a wall to a stop, re-seated when enabled in a wall,
// held by the stop flag and limited by their acceleration.
#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

class NavMeshAgentTest : public ::testing::Test {
protected:
    // Runs after the runtime member is constructed. The grid becomes the current one for agents,
    // and the fixture keeps a shared pointer so that tests can question the same grid the agents
    // walk on.
    NavMeshAgentTest() {
        const NavBox pillar{{1.0f, 1.0f}, {0.4f, 0.4f}};
        const NavSegment wall{{2.0f, 0.0f}, {2.0f, 1.5f}};
        IoResult<NavGrid> built =
            NavGrid::Build({{0.0f, 0.0f}, {4.0f, 2.0f}, 0.1f, 0.1f}, {&pillar, 1}, {&wall, 1});
        grid = std::make_shared<const NavGrid>(built.Value());
        NavGrid::SetCurrent(grid);
    }

    // The position is set before the component is added, because the agent is seated on the grid
    // as soon as it is enabled.
    NavMeshAgent* SpawnAgent(Vector2 at) {
        GameObject* object = GameObject::Create("NavObj");
        object->transform().SetPosition({at.x, at.y, 0.0f});
        return object->AddComponent<NavMeshAgent>();
    }

    Runtime runtime;
    std::shared_ptr<const NavGrid> grid;
};

TEST_F(NavMeshAgentTest, WalksRoundTheWallAndStopsWithinTheStoppingDistance) {
    NavMeshAgent* agent = SpawnAgent({1.5f, 0.5f});
    agent->SetSpeed(1.0f);
    agent->SetAcceleration(4.0f);
    agent->SetStoppingDistance(0.2f);
    ASSERT_TRUE(agent->SetDestination({3.0f, 0.5f}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 3.0f);  // the way over the wall, not the straight 1.5

    Vector2 previous = agent->position();
    // At 60 steps a second this is ten seconds, ample for the route at speed 1. The line from the
    // previous position is tested too, as a step could jump a wall with both of its ends walkable.
    for (int frame = 0; frame < 600; ++frame) {
        runtime.Step();
        Vector2 now = agent->position();
        ASSERT_TRUE(grid->IsWalkable(now)) << "frame " << frame;
        ASSERT_TRUE(grid->IsLineClear(previous, now)) << "frame " << frame;
        ASSERT_LE(agent->velocity().Magnitude(), 1.0f + 1e-5f);
        previous = now;
    }
    EXPECT_LE(Distance(agent->position(), {3.0f, 0.5f}), 0.2f + 1e-4f);
    EXPECT_GT(Distance(agent->position(), {3.0f, 0.5f}), 0.0f);  // it stopped short of the point
    EXPECT_EQ(agent->velocity(), Vector2::Zero());
    EXPECT_LE(agent->remainingDistance(), 0.2f + 1e-4f);
    EXPECT_EQ(agent->transform().position().z, 0.0f);
}

TEST_F(NavMeshAgentTest, EnabledInsideAShapeIsReseatedOnTheNearestWalkableCell) {
    // Slightly above the pillar's centre, so its top side is nearer than the others.
    NavMeshAgent* agent = SpawnAgent({1.0f, 1.05f});
    EXPECT_TRUE(grid->IsWalkable(agent->position()));
    EXPECT_EQ(agent->position(), *grid->NearestWalkable({1.0f, 1.05f}));
    EXPECT_LT(Distance(agent->position(), {1.0f, 1.05f}), 0.45f);

    // Moved into the wall and switched off and on again, as a teleport does.
    agent->SetDestination({3.0f, 0.5f});
    // The grown wall spans x = 1.9 to 2.1, so from 2.02 the right side is 0.08 away and the left
    // 0.12.
    agent->transform().SetPosition({2.02f, 0.5f, 0.0f});
    agent->gameObject().SetActive(false);
    // An inactive agent refuses a destination; enabling it again seats it anew and leaves it
    // without a path.
    EXPECT_FALSE(agent->SetDestination({3.0f, 0.5f}));
    agent->gameObject().SetActive(true);
    EXPECT_TRUE(grid->IsWalkable(agent->position()));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_GT(agent->position().x, 2.0f);  // the nearer side of the wall
}

TEST_F(NavMeshAgentTest, SpeedRampsAtTheAccelerationAndTheStopFlagHoldsThePath) {
    NavMeshAgent* agent = SpawnAgent({0.5f, 0.3f});
    agent->SetSpeed(2.0f);
    agent->SetAcceleration(3.0f);
    // The straight way at y = 0.3 passes below the pillar, whose grown side starts at y = 0.7, and
    // ends short of the wall.
    ASSERT_TRUE(agent->SetDestination({1.7f, 0.3f}));
    runtime.Step();
    // One step of 1/60 second from rest at acceleration 3 gives 0.05, far below the top speed of
    // 2.
    EXPECT_NEAR(agent->velocity().Magnitude(), 3.0f / 60.0f, 1e-5f);

    // Stopping drops the velocity at once, without a slow-down, but keeps the path, so clearing
    // the flag resumes the walk without a new destination.
    agent->SetStopped(true);
    Vector2 held = agent->position();
    runtime.RunFrames(10);
    EXPECT_EQ(agent->position(), held);
    EXPECT_EQ(agent->velocity(), Vector2::Zero());
    EXPECT_TRUE(agent->hasPath());

    agent->SetStopped(false);
    runtime.RunFrames(300);
    // The test sets no stopping distance, and the agent lands exactly on the point without
    // overshooting.
    EXPECT_EQ(agent->position(), Vector2(1.7f, 0.3f));
}

TEST_F(NavMeshAgentTest, WithoutAGridTheAgentStaysAndRefusesDestinations) {
    // Cleared before the spawn, so the agent has no grid from its first moment.
    NavGrid::SetCurrent(nullptr);
    NavMeshAgent* agent = SpawnAgent({0.5f, 0.5f});
    EXPECT_FALSE(agent->SetDestination({3.0f, 0.5f}));
    runtime.RunFrames(10);
    EXPECT_EQ(agent->position(), Vector2(0.5f, 0.5f));

    // A grid given to the agent directly is enough, though the current one is still null.
    agent->SetGrid(grid);
    EXPECT_TRUE(agent->SetDestination({3.0f, 0.5f}));
}

}  // namespace
}  // namespace engine
