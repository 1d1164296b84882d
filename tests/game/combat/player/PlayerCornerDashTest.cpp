// The dash out of a corner of a box room: her muzzle stands a little ahead of her along her floor, so
// beside the neighbouring wall it reaches into it. The wall search must still find the wall the aim
// meets across the room, and the dash must land her on it, never inside the wall beside her.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/combat/player/TouchInputObjects.h"
#include "game/core/ConfigHolder.h"
#include "game/core/MainManager.h"
#include "tests/game/combat/GroundWall.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kTolerance = 1e-4f;
constexpr float kDeadMargin = 100.0f;

// Screen angles of a drag (0 straight up the screen, 90 to the left, -90 to the right).
constexpr float kDragUp = 0.0f;
constexpr float kDragLeft = 90.0f;
constexpr float kDragDown = -180.0f;

// A room whose inner faces are the floor at y -1, the ceiling at y 1 and the side walls at x -2 and 2;
// the boxes overlap at the corners, as the generated rooms' do.
class PlayerCornerDashTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        SetPrologueStep(10);
        engine::Time::SetTimeScale(1.0f);
        MainManager::Instance->isPlayerControllEnabled = true;
        ConfigHolder::Required().DeadMagin = kDeadMargin;
        touch = &CreateTouchInput();
        testing_walls::GroundWall({0.0f, -1.25f}, {5.0f, 0.5f});
        testing_walls::GroundWall({0.0f, 1.25f}, {5.0f, 0.5f});
        testing_walls::GroundWall({-2.25f, 0.0f}, {0.5f, 3.0f});
        testing_walls::GroundWall({2.25f, 0.0f}, {0.5f, 3.0f});
        Frames(1, kFrame);
    }
    void Stand(engine::Vector2 feet, float rotation) {
        heroine().transform().SetPosition(feet);
        heroine().transform().SetRotation(rotation);
    }
    void AimBeyondMargin(float screenAngle) {
        touch->TouchBeforePos = engine::Vector3::Zero();
        touch->TouchAfterPos = engine::Vector3{0.0f, kDeadMargin + 1.0f, 0.0f};
        heroine().InputDrag(screenAngle);
    }
    static bool isInsideGround(engine::Vector2 point) {
        return engine::Physics2D::OverlapPoint(point, heroine().GroundedLayer) != nullptr;
    }
    static void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, kTolerance);
        EXPECT_NEAR(actual.y, expected.y, kTolerance);
    }

    TouchInputManager* touch = nullptr;
};

TEST_F(PlayerCornerDashTest, AMuzzleInsideTheWallBesideHerSearchesFromAboveHerFeet) {
    struct Case {
        const char* name;
        engine::Vector2 feet;
        float rotation;
        engine::Vector2 muzzle;  // where her pose puts it: 0.11 along her floor, 0.02 above it
        float drag;
        engine::Vector2 target;
        engine::Vector2 normal;
    };
    const std::vector<Case> cases = {
        {"on the ceiling by the right wall", {1.98f, 1.0f}, 180.0f, {2.09f, 0.98f}, kDragDown, {1.98f, -1.0f},
         {0.0f, 1.0f}},
        {"on the floor by the left wall", {-1.98f, -1.0f}, 0.0f, {-2.09f, -0.98f}, kDragUp, {-1.98f, 1.0f},
         {0.0f, -1.0f}},
        {"on the right wall by the floor", {2.0f, -0.98f}, 90.0f, {1.98f, -1.09f}, kDragLeft, {-2.0f, -0.98f},
         {1.0f, 0.0f}},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.name);
        Stand(check.feet, check.rotation);
        heroine().ShotPosObj->transform().SetPosition(check.muzzle);
        ASSERT_TRUE(isInsideGround(check.muzzle)) << "the scene puts the muzzle inside the wall beside her";

        AimBeyondMargin(check.drag);
        EXPECT_TRUE(heroine().isTeleportWait);
        ExpectNear(heroine().TeleportTargetPos, check.target);
        EXPECT_EQ(heroine().TeleportWallRad, check.normal);
        ExpectNear(heroine().LastMissingPoint, check.target);
    }
}

// From the ceiling's corner down to the floor, and from there back up: she is never caught in a wall.
TEST_F(PlayerCornerDashTest, ADashFromACornerLandsOnTheWallAcrossAndSheCanDashOnFromThere) {
    Stand({1.98f, 1.0f}, 180.0f);
    heroine().SpriteForceFlip(true);  // facing the right wall, so the pose puts the muzzle in it
    Frames(1, kFrame);
    ASSERT_TRUE(isInsideGround(heroine().ShotPosObj->transform().position()));

    AimBeyondMargin(kDragDown);
    heroine().InputUp();
    ASSERT_TRUE(heroine().isMoving);
    Frames(60, kFrame);  // 2 units at 10 a second take 12 frames
    ASSERT_FALSE(heroine().isMoving);
    ExpectNear(heroine().transform().position(), {1.98f, -1.0f});
    EXPECT_NEAR(heroine().transform().rotation(), 0.0f, kTolerance) << "her feet on the floor";

    AimBeyondMargin(kDragUp);
    EXPECT_TRUE(heroine().isTeleportWait);
    EXPECT_NEAR(heroine().TeleportTargetPos.y, 1.0f, kTolerance) << "the ceiling above her";
    EXPECT_EQ(heroine().TeleportWallRad, (engine::Vector2{0.0f, -1.0f}));
}

}  // namespace
}  // namespace game
