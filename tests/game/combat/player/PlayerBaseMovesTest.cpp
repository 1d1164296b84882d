// The heroine's scripted moves: the instant warp's wall search, the gate's event teleport with its
// scaled waits and its two endings, and the teleport to the room's marker.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "game/core/MainManager.h"
#include "game/core/MapMaker.h"
#include "game/flow/FirstLoader.h"
#include "game/flow/SceneChanger.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

// These tests start a scripted move on the heroine, step the runtime where the move takes time,
// and check where she ends up and which switches were restored. The instant warp is checked
// straight after its call, against box walls placed around the origin. The gate move runs at half
// time scale, with helpers that turn scaled seconds into frames, and its ending depends on the
// prologue step. During the timed moves her collider is off, and the endings checked here turn it
// back on.
constexpr float kTolerance = 1e-4f;

class PlayerBaseMovesTest : public HeroineFixture {
protected:
    // A wall of the ground layer with the given centre and full size.
    static engine::GameObject* AddWall(engine::Vector2 centre, engine::Vector2 size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(engine::LayerMask::kGroundLayer);
        wall->transform().SetPosition(centre);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return wall;
    }
    // The Bool parameter starts at 1, so isOpen is true before the move begins. The later check
    // that it is false therefore proves that the move closed the gate.
    static engine::Animator* GateAnimator() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states.push_back(
            {.name = "Open", .length = 1.0f, .loop = true, .frameRate = 60.0f, .events = {}});
        controller->parameters.push_back({"isOpen", engine::AnimatorParameterType::Bool, 1.0f});
        auto* animator = engine::GameObject::Create("Gate")->AddComponent<engine::Animator>();
        animator->SetController(controller);
        return animator;
    }
    static void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, kTolerance);
        EXPECT_NEAR(actual.y, expected.y, kTolerance);
    }
    // A window that does not exist counts as closed, so the check also works before the map has
    // ever been opened.
    bool MapIsOpen() const {
        MapWindow* window = MainUI_Root::Instance->mapwindow.get();
        return window && window->gameObject().activeSelf();
    }
};

TEST_F(PlayerBaseMovesTest, FastWarpLandsHerInPlaceTurnedToTheWallTowardTheAimPoint) {
    AddWall({0.0f, -1.0f}, {10.0f, 0.2f});  // floor, top at y -0.9
    AddWall({0.0f, 1.0f}, {10.0f, 0.2f});   // ceiling, bottom at y 0.9
    AddWall({-1.1f, 0.0f}, {0.2f, 1.0f});   // left wall, right face at x -1
    struct Case {
        const char* what;
        engine::Vector2 aimPoint;
        engine::Vector2 normal;
        float landingAngle;
    };
    // The landing angle follows the wall's normal: up gives 0, down gives 180, and a normal
    // pointing right gives 270. With no wall on the right side the normal is zero and the preset
    // angle of 45 is kept.
    const std::vector<Case> cases = {
        {"the floor below", {0.0f, -0.1f}, {0.0f, 1.0f}, 0.0f},
        {"the ceiling above", {0.0f, 0.1f}, {0.0f, -1.0f}, 180.0f},
        {"the wall on her left", {-0.1f, 0.0f}, {1.0f, 0.0f}, 270.0f},
        {"nothing to the right: the angle stays", {0.1f, 0.0f}, {0.0f, 0.0f}, 45.0f},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        // Each case starts from values that differ from the expected ones: she is marked as
        // moving, the companion as away, and the target angle is 45. Without this reset, a result
        // left by the previous case could pass for a new one.
        heroine().transform().SetRotation(0.0f);
        heroine().TeleportTargetRad = 45.0f;
        heroine().isMoving = true;
        ZorizaBase::Instance->isTeleport = true;

        heroine().FastWarp({0.0f, 0.0f}, check.aimPoint);

        EXPECT_FALSE(heroine().isMoving);
        ExpectNear(heroine().transform().position(), {0.0f, 0.0f});
        ExpectNear(heroine().TeleportWallRad, check.normal);
        EXPECT_EQ(heroine().TeleportTargetPos, engine::Vector3::Zero()) << "the landing clears the target";
        EXPECT_FLOAT_EQ(heroine().TeleportTargetRad, check.landingAngle);
        EXPECT_NEAR(heroine().transform().rotation(), check.landingAngle, kTolerance);
        EXPECT_FALSE(ZorizaBase::Instance->isTeleport) << "the companion comes back";
        EXPECT_TRUE(heroine().PlayerMakerEffect->activeSelf());
    }
}

TEST_F(PlayerBaseMovesTest, FastWarpCastsFiftyUnitsFromTheMuzzle) {
    // The muzzle is at y 0.06, so the cast ends at y -49.94.
    for (float floorTop : {-49.9f, -50.1f}) {
        SCOPED_TRACE("floor top at " + std::to_string(floorTop));
        const bool isHit = floorTop > -49.94f;
        // The box is 0.2 high, so its centre lies 0.1 below the wanted top. A top at -49.9 is just
        // inside the reach of the cast, and one at -50.1 is just outside.
        engine::GameObject* floor = AddWall({0.0f, floorTop - 0.1f}, {10.0f, 0.2f});
        heroine().FastWarp({0.0f, 0.0f}, {0.0f, -1.0f});
        ExpectNear(heroine().TeleportWallRad, isHit ? engine::Vector2{0.0f, 1.0f} : engine::Vector2::Zero());
        // The nearer floor has to be gone before the second case, or the cast would still hit it
        // at -49.9. The step lets the removal take effect.
        engine::Destroy(floor);
        runtime->Step();
    }
}

class EventTeleportTest : public PlayerBaseMovesTest {
protected:
    // At half speed, waits measured in unscaled time would end twice as early as the tests expect.
    // The arguments pair up by position: speed 0.2 and a wait of 1 go with the first point, speed
    // 3 and a wait of 1 with the second.
    void StartGateMove() {
        engine::Time::SetTimeScale(0.5f);
        gate = GateAnimator();
        heroine().EventTeleport({0.2f, 3.0f}, {{0.0f, 0.1f}, {0.0f, 0.3f}}, {1.0f, 1.0f}, gate);
    }
    // 0.1 unscaled seconds a frame: two scaled seconds take 40 frames.
    void ScaledSeconds(double seconds) { Frames(static_cast<int>(seconds * 20.0 + 0.5), 0.1); }

    engine::Animator* gate = nullptr;
};

TEST_F(EventTeleportTest, TheGateMoveFollowsItsPointsAtTheirSpeedsWithoutControlOrCollider) {
    SetPrologueStep(10);
    StartGateMove();
    EXPECT_TRUE(heroine().isMoving);
    EXPECT_TRUE(heroine().isEvent);
    EXPECT_FALSE(MainManager::Instance->isPlayerControllEnabled);
    EXPECT_FALSE(heroine().CharacterCol->enabled());
    EXPECT_TRUE(ZorizaBase::Instance->isTeleport);
    EXPECT_EQ(heroine().PlayerAnim->currentStateName(), "Teleport");

    // Half a second falls in the middle of the first wait, and one more second falls in the middle
    // of the second. At speed 3 the 0.2 units between the points take under 0.07 seconds, so she
    // has arrived by the second check.
    ScaledSeconds(0.5);
    ExpectNear(heroine().TeleportTargetPos, {0.0f, 0.1f});
    EXPECT_FLOAT_EQ(heroine().MovingSpeed, 0.2f);
    ScaledSeconds(1.0);
    ExpectNear(heroine().TeleportTargetPos, {0.0f, 0.3f});
    EXPECT_FLOAT_EQ(heroine().MovingSpeed, 3.0f);
    ExpectNear(heroine().transform().position(), {0.0f, 0.3f});
    EXPECT_TRUE(heroine().isMoving) << "an event move does not land";
}

// The parameter is the prologue step, so one body checks both endings.
class EventTeleportEndTest : public EventTeleportTest, public ::testing::WithParamInterface<int> {};

TEST_P(EventTeleportEndTest, AfterTheScaledWaitsThePrologueGoesOnOrTheMapOpensAsAReturn) {
    const int step = GetParam();
    const bool isPrologue = step < 10;
    FirstLoader::isFirstLoadOut = true;
    SetPrologueStep(step);
    StartGateMove();
    // The two waits of 1 add up to 2 scaled seconds. Checking at 1.9 and again at 2.1 brackets the
    // end from both sides.
    ScaledSeconds(1.9);
    EXPECT_TRUE(heroine().isEvent) << "still waiting";
    EXPECT_FALSE(SceneChanger::Instance->isSequenceRunning());
    EXPECT_FALSE(MapIsOpen());

    ScaledSeconds(0.2);
    EXPECT_FALSE(heroine().isMoving);
    EXPECT_FALSE(heroine().isEvent);
    EXPECT_TRUE(heroine().CharacterCol->enabled());
    EXPECT_FALSE(gate->GetBool("isOpen"));
    // Exactly one ending may happen: below step 10 the scene sequence runs and the map stays
    // closed, and from step 10 it is the reverse.
    EXPECT_EQ(SceneChanger::Instance->isSequenceRunning(), isPrologue);
    EXPECT_EQ(MapIsOpen(), !isPrologue);
}

INSTANTIATE_TEST_SUITE_P(LastPrologueStepAndAfter, EventTeleportEndTest, ::testing::Values(9, 10));

TEST_F(PlayerBaseMovesTest, MakerTeleportDashesToTheFirstTeleportPointAndLands) {
    // The enemy spawn is created first and lies on the opposite side, so a search that ignored
    // makertype could take her to -0.5 instead of 0.5.
    auto* spawn = engine::GameObject::Create("EnemySpawn")->AddComponent<MapMaker>();
    spawn->makertype = MapMaker::MakerType::EnemySpawn_S;
    spawn->transform().SetPosition({-0.5f, 0.0f});
    auto* marker = engine::GameObject::Create("TeleportPoint")->AddComponent<MapMaker>();
    marker->transform().SetPosition({0.5f, 0.0f});
    // She starts turned by 90 degrees so that the upright landing is a visible change.
    heroine().transform().SetRotation(90.0f);

    heroine().MakerTeleport();
    EXPECT_TRUE(heroine().isMoving);
    EXPECT_FALSE(heroine().CharacterCol->enabled());
    Frames(10, 0.02);  // 0.5 units at 10 per second, the last 0.21 snapped

    EXPECT_FALSE(heroine().isMoving);
    ExpectNear(heroine().transform().position(), {0.5f, 0.0f});
    EXPECT_NEAR(heroine().transform().rotation(), 0.0f, kTolerance) << "she lands upright";
    EXPECT_TRUE(heroine().CharacterCol->enabled());
    EXPECT_FALSE(ZorizaBase::Instance->isTeleport);
}

}  // namespace
}  // namespace game
