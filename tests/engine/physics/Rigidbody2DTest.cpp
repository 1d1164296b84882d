// The simulated bodies: a boss-sized body falls onto a floor and rests there, nothing moves while
// time is stopped, and forces, impulses and moves change velocity and position by the stated amounts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Drives rigid bodies through a real Runtime and checks their transform, velocity and collider
// after a known stretch of time. The fixture owns the runtime and lays a floor along y = 0 before
// the test body runs; a test then makes a boss, sets it up and advances time with RunFrames or
// StepOnce. The expected speeds and distances are worked out from the 0.02 second step, so
// changing that step changes what the tests compare against.
constexpr float kFixedStep = 0.02f;

class Rigidbody2DTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject* floor = GameObject::Create("Floor");
        floor->SetLayer(LayerMask::kGroundLayer);
        const std::array<Vector2, 2> line = {Vector2{-10, 0}, Vector2{10, 0}};
        floor->AddComponent<EdgeCollider2D>()->SetPoints(line);
    }

    // A 1.2 x 1.6 body, the size of a boss, standing on its feet at the given height.
    Rigidbody2D* MakeBoss(Vector2 position) {
        GameObject* boss = GameObject::Create("Boss");
        boss->transform().SetPosition(position);
        // The lowest corners lie 0.8 below the centre, so a boss resting on the floor at y = 0 has
        // its position at y = 0.8.
        const std::array<Vector2, 5> outline = {Vector2{-0.6f, -0.8f}, Vector2{0.6f, -0.8f},
                                                Vector2{0.6f, 0.5f}, Vector2{0, 0.8f}, Vector2{-0.6f, 0.5f}};
        boss->AddComponent<PolygonCollider2D>()->SetPoints(outline);
        auto* body = boss->AddComponent<Rigidbody2D>();
        body->SetMass(20.0f);
        // Keeps the rotation at exactly 0, which the landing test compares without a tolerance.
        body->SetFreezeRotation(true);
        return body;
    }

    // Exactly one fixed step.
    void StepOnce() { runtime.Step(kFixedStep); }

    // Built together with the fixture and so before SetUp, which already creates objects in it.
    Runtime runtime;
};

TEST_F(Rigidbody2DTest, BossFallsOntoTheFloorAndRestsThere) {
    Rigidbody2D* boss = MakeBoss({0, 3});
    runtime.RunFrames(30);
    float fallen = 3.0f - boss->transform().position().y;
    // 25 fixed steps of free fall, each adding g x step to the velocity before moving by it.
    EXPECT_NEAR(fallen, 9.81f * kFixedStep * kFixedStep * (25 * 26 / 2), 1e-3f);
    runtime.RunFrames(150);
    // Box2D keeps a skin of two slops (0.01) between resting shapes.
    EXPECT_NEAR(boss->transform().position().y, 0.8f, 0.02f);
    EXPECT_NEAR(boss->velocity().y, 0.0f, 0.05f);
    EXPECT_EQ(boss->transform().rotation(), 0.0f);
    float rested = boss->transform().position().y;
    runtime.RunFrames(60);
    EXPECT_NEAR(boss->transform().position().y, rested, 1e-3f);
    // The tip of the resting boss is near y = 1.6, below the ray's start at 2. A collider left
    // behind at the height of 3 would span 2.2 to 3.8, and the ray would meet the floor instead.
    RaycastHit2D under = Physics2D::Raycast({0, 2}, {0, -1}, 5);
    ASSERT_TRUE(under);
    EXPECT_EQ(under.gameObject()->name(), "Boss") << "its collider went with it";
}

TEST_F(Rigidbody2DTest, NothingMovesAtTimeScaleZero) {
    Rigidbody2D* boss = MakeBoss({0, 3});
    boss->SetVelocity({1, 0});
    Time::SetTimeScale(0.0f);
    runtime.RunFrames(60);
    EXPECT_EQ(Vector2(boss->transform().position()), (Vector2{0, 3}));
    EXPECT_EQ(boss->velocity(), (Vector2{1, 0}));
    Time::SetTimeScale(1.0f);
    StepOnce();
    EXPECT_LT(boss->transform().position().y, 3.0f);
}

TEST_F(Rigidbody2DTest, ForceActsInTheNextStepAndImpulseAtOnce) {
    Rigidbody2D* boss = MakeBoss({0, 3});
    boss->SetGravityScale(0.0f);
    boss->AddForce({100, 0});
    EXPECT_EQ(boss->velocity(), Vector2::Zero());
    StepOnce();
    // 100 / 20 x 0.02 gives 0.1; a force that stayed on would show 0.2 after the second step.
    EXPECT_NEAR(boss->velocity().x, 100.0f / 20.0f * kFixedStep, 1e-6f);
    StepOnce();
    EXPECT_NEAR(boss->velocity().x, 100.0f / 20.0f * kFixedStep, 1e-6f) << "a force lasts one step";

    boss->SetVelocity(Vector2::Zero());
    boss->AddForce({100, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(boss->velocity().x, 100.0f / 20.0f, 1e-6f);
}

TEST_F(Rigidbody2DTest, GravityScaleAndDragShapeTheFall) {
    Rigidbody2D* boss = MakeBoss({0, 5});
    boss->SetGravityScale(2.0f);
    StepOnce();
    EXPECT_NEAR(boss->velocity().y, -9.81f * 2.0f * kFixedStep, 1e-5f);
    boss->SetVelocity(Vector2::Zero());
    boss->SetGravityScale(0.0f);
    boss->SetDrag(5.0f);
    boss->SetVelocity({1, 0});
    // A drag of 5 over 0.02 seconds takes about a tenth of the speed, so the bounds leave room for
    // the exact damping formula.
    StepOnce();
    EXPECT_LT(boss->velocity().x, 1.0f);
    EXPECT_GT(boss->velocity().x, 0.8f);
}

TEST_F(Rigidbody2DTest, MovePositionArrivesInOneStepForEveryMovingType) {
    for (RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        Rigidbody2D* boss = MakeBoss({0, 3});
        boss->SetBodyType(type);
        boss->MovePosition({0.5f, 3.2f});
        StepOnce();
        EXPECT_NEAR(boss->transform().position().x, 0.5f, 1e-4f);
        EXPECT_NEAR(boss->transform().position().y, 3.2f, 1e-4f);
        // Only x is compared, because gravity still acts on the dynamic body along y.
        EXPECT_NEAR(boss->velocity().x, 0.0f, 1e-4f) << "the move leaves the velocity as it was";
        // The old boss has to go before the next pass puts another one at the same place; the step
        // of zero length runs the runtime without advancing time.
        Destroy(&boss->gameObject());
        runtime.Step(0.0);
    }
}

TEST_F(Rigidbody2DTest, PositionSetByCodeMovesTheBody) {
    Rigidbody2D* boss = MakeBoss({0, 3});
    boss->SetGravityScale(0.0f);
    boss->transform().SetPosition(Vector2{4, 2});
    // If the body's own place won over the transform in this step, both checks below would read
    // (0, 3).
    StepOnce();
    EXPECT_EQ(boss->position(), (Vector2{4, 2}));
    EXPECT_EQ(Vector2(boss->transform().position()), (Vector2{4, 2}));
}

TEST_F(Rigidbody2DTest, ShapeChangedRightAfterAMoveByCodeStaysWithTheBody) {
    Rigidbody2D* boss = MakeBoss({0, 3});
    boss->SetGravityScale(0.0f);
    auto* box = boss->gameObject().AddComponent<BoxCollider2D>();
    boss->transform().SetPosition(Vector2{4, 3});
    box->SetSize({3.0f, 0.5f});  // reaches past the outline on both sides
    EXPECT_EQ(Physics2D::OverlapPoint({5.3f, 3}), box);
    StepOnce();
    EXPECT_EQ(Physics2D::OverlapPoint({5.3f, 3}), box);
    // The box is centred on x = 4 and spans 2.5 to 5.5. Were the move of 4 applied to it twice, it
    // would span 6.5 to 9.5 and hold this point.
    EXPECT_EQ(Physics2D::OverlapPoint({9.3f, 3}), nullptr);
}

}  // namespace
}  // namespace engine
