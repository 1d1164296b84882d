// The teleport dash: the landing tables on their lines, the release and its fallbacks, the motion of
// the physics step with its speed factor, snap and time-out, the stretched move hit box, time scale 0,
// the landing with its charms, facing and companion check, and the scripted moves' refusals.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/player/DashLanding.h"
#include "game/core/MainManager.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

constexpr float kTolerance = 1e-5f;
// A dash at its usual ten units a second covers 10 * 0.02 = 0.2 units in such a step, the number
// the expected positions below are built from; three seconds are 150 steps.
constexpr double kPhysicsStep = 0.02;  // one physics step per frame

// The angle is the counterclockwise turn in degrees that brings her upright up-vector onto the
// wall normal: (0, 1) turned by 90 gives (-1, 0), a wall on her right.
TEST(DashLandingTest, TheLandingAngleOfAWallNormalOnTheLinesOfItsTable) {
    struct Case {
        engine::Vector2 normal;
        float angle;
    };
    // 33 is no multiple of 45, so it can come back only from the fallback argument and not from a
    // row of the table.
    const float kept = 33.0f;
    // A component must be beyond 0.8 to count as a straight wall: -0.81 on x gives 90, while -0.8
    // with 0.6 beside it falls to the diagonal at 45. Where neither rule fits, as for a zero
    // normal or a lone 0.5, the angle passed in is returned.
    const std::vector<Case> cases = {
        {{-1.0f, 0.0f}, 90.0f}, {{-0.81f, 0.0f}, 90.0f},  {{1.0f, 0.0f}, 270.0f},   {{0.81f, 0.0f}, 270.0f},
        {{0.0f, 1.0f}, 0.0f},   {{0.0f, 0.81f}, 0.0f},    {{0.0f, -1.0f}, 180.0f},  {{0.0f, -0.81f}, 180.0f},
        {{-0.8f, 0.6f}, 45.0f}, {{-0.8f, -0.6f}, 135.0f}, {{0.8f, 0.6f}, 315.0f},   {{0.8f, -0.6f}, 225.0f},
        {{-0.6f, 0.8f}, 45.0f}, {{0.6f, 0.8f}, 315.0f},   {{-0.6f, -0.8f}, 135.0f}, {{0.6f, -0.8f}, 225.0f},
        {{0.0f, 0.0f}, kept},   {{0.0f, 0.5f}, kept},     {{-0.5f, 0.0f}, kept},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(std::to_string(check.normal.x) + ", " + std::to_string(check.normal.y));
        EXPECT_EQ(DashLanding::LandingAngle(check.normal, kept), check.angle);
    }
}

TEST(DashLandingTest, TheFacingAfterATravelOntoAWallOnTheLinesOfItsTable) {
    struct Case {
        engine::Vector2 travel;
        engine::Vector2 normal;
        std::optional<bool> isLeft;
    };
    const std::optional<bool> left = true;
    const std::optional<bool> right = false;
    const std::optional<bool> kept;
    // The travel's signs pick the rule, and the normal's x is looked at before its y, both
    // strictly beyond 0.5. Going up and right, (-0.51, -0.9) is decided by x and gives right; at x
    // = -0.5 only y = -0.51 counts and gives left; with both at 0.5 nothing is decided and the
    // result is empty. The last four rows have a straight or zero travel, or a wall that does not
    // oppose it.
    const std::vector<Case> cases = {
        {{0.6f, 0.8f}, {-0.51f, -0.9f}, right}, {{0.6f, 0.8f}, {-0.5f, -0.51f}, left},
        {{0.6f, 0.8f}, {-0.5f, -0.5f}, kept},   {{-0.6f, 0.8f}, {0.51f, -0.9f}, left},
        {{-0.6f, 0.8f}, {0.5f, -0.51f}, right}, {{-0.6f, 0.8f}, {0.5f, -0.5f}, kept},
        {{-0.6f, -0.8f}, {0.51f, 0.9f}, right}, {{-0.6f, -0.8f}, {0.5f, 0.51f}, left},
        {{-0.6f, -0.8f}, {0.5f, 0.5f}, kept},   {{0.6f, -0.8f}, {-0.51f, 0.9f}, left},
        {{0.6f, -0.8f}, {-0.5f, 0.51f}, right}, {{0.6f, -0.8f}, {-0.5f, 0.5f}, kept},
        {{1.0f, 0.0f}, {-1.0f, 0.0f}, kept},    {{0.0f, -1.0f}, {0.0f, 1.0f}, kept},
        {{0.6f, 0.8f}, {1.0f, 0.0f}, kept},     {{0.0f, 0.0f}, {0.0f, 1.0f}, kept},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE("travel " + std::to_string(check.travel.x) + ", " + std::to_string(check.travel.y) +
                     " normal " + std::to_string(check.normal.x) + ", " + std::to_string(check.normal.y));
        EXPECT_EQ(DashLanding::FacesLeft(check.travel, check.normal), check.isLeft);
    }
}

// The tests here set up an aim and release it, or call a move or the landing directly; where she
// has to travel, Steps carries her. She starts at the origin, upright and with player control on,
// because without control a release only hides the aim.
class PlayerDashTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        MainManager::Instance->isPlayerControllEnabled = true;
        heroine().transform().SetPosition(engine::Vector2::Zero());
        heroine().transform().SetRotation(0.0f);
    }
    // What a drag whose last frame found the wall leaves behind.
    static void AimedAt(engine::Vector2 target, engine::Vector2 normal) {
        heroine().TeleportTargetPos = target;
        heroine().TeleportWallRad = normal;
        heroine().TeleportTargetRad = DashLanding::LandingAngle(normal, heroine().TeleportTargetRad);
        // Together with a target position other than zero, this pair of flags makes the release
        // dash to that target; the reverse pair sends it to the remembered wall point.
        heroine().isTeleportWait = true;
        heroine().isWallMissing = false;
        heroine().isAttackMode = true;
    }
    // The flags are rebuilt at once from the run record, so a release or landing right after this
    // call already sees the charms without a frame in between.
    static void HoldCharmList(const std::vector<int>& charms) {
        record().ItemMods = charms;
        heroine().CharmListReload();
    }
    void Steps(int count) { Frames(count, kPhysicsStep); }
    static void ExpectAt(engine::Vector2 expected) {
        const engine::Vector2 here = heroine().transform().position();
        EXPECT_NEAR(here.x, expected.x, kTolerance);
        EXPECT_NEAR(here.y, expected.y, kTolerance);
    }
    static bool isFacingLeftOnEveryLayer(bool isLeft) {
        for (const engine::Ref<engine::SpriteRenderer>& layer : heroine().Ren) {
            if (layer->flipX != isLeft) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(PlayerDashTest, AReleaseWithAWallDashesAtTenUnitsASecondAndLandsOnTheWall) {
    record().Charm21_Count = 4;
    heroine().MoveAfterTimeCount = 7.0f;
    AimedAt({1.0f, 0.0f}, {-1.0f, 0.0f});  // a wall on her right

    heroine().InputUp();
    EXPECT_TRUE(heroine().isMoving);
    EXPECT_FALSE(heroine().isAttackMode);
    EXPECT_FALSE(heroine().isAiming);
    EXPECT_FALSE(heroine().isAimRadOpen);
    EXPECT_EQ(record().Charm21_Count, 0);
    EXPECT_EQ(heroine().MoveAfterTimeCount, 0.0f);
    EXPECT_FALSE(heroine().Ren[3]->gameObject().activeSelf()) << "the gun layer hides";
    EXPECT_TRUE(heroine().CharacterCol->enabled()) << "only scripted moves switch the body off";
    EXPECT_TRUE(ZorizaBase::Instance->isTeleport);
    EXPECT_EQ(heroine().PlayerAnim->currentStateName(), "Teleport");
    EXPECT_TRUE(heroine().PlayerAnim->GetBool("isMoving"));

    Steps(4);  // 0.2 a step
    ExpectAt({0.8f, 0.0f});
    EXPECT_TRUE(heroine().isMoving);
    Steps(1);  // 0.2 left: within the snap, so reached and landed in this step
    ExpectAt({1.0f, 0.0f});
    EXPECT_FALSE(heroine().isMoving);
    EXPECT_FALSE(heroine().PlayerAnim->GetBool("isMoving"));
    EXPECT_NEAR(heroine().transform().rotation(), 90.0f, kTolerance) << "her feet on the wall";
    // A zero position stands for no target, so clearing it keeps the next release from dashing to
    // this wall again.
    EXPECT_EQ(heroine().TeleportTargetPos, engine::Vector3::Zero());
    EXPECT_FALSE(ZorizaBase::Instance->isTeleport);
    EXPECT_NEAR(heroine().LastMoveDistancce, 1.0f, kTolerance);
}

TEST_F(PlayerDashTest, TheSnapReachesATargetAtExactly021InTheStepItStartsIn) {
    struct Case {
        float distance;
        int stepsToLand;
    };
    // At speed 1 a step covers 0.02: only the snap lands the 0.22 target in its second step.
    for (Case check : {Case{0.21f, 1}, Case{0.22f, 2}}) {
        SCOPED_TRACE(check.distance);
        heroine().transform().SetPosition(engine::Vector2::Zero());
        heroine().MovingSpeed = 1.0f;
        AimedAt({check.distance, 0.0f}, {-1.0f, 0.0f});
        heroine().InputUp();
        // For 0.21 this runs no step, and the next check sees the dash just released. For 0.22 it
        // runs one, which leaves 0.20, inside the snap range for the second.
        Steps(check.stepsToLand - 1);
        EXPECT_TRUE(heroine().isMoving);
        Steps(1);
        EXPECT_FALSE(heroine().isMoving);
        ExpectAt({check.distance, 0.0f});
    }
}

TEST_F(PlayerDashTest, TheSpeedFactorOfTheCharmsScalesEachStep) {
    struct Case {
        std::vector<int> charms;
        float stepLength;
    };
    // Charm 31 doubles the step, 113 takes a quarter off, 96 held with 113 brings back the full
    // step, and 160 subtracts 0.2 from the factor after the others. So 31, 113 and 160 together
    // give 2 * 0.75 - 0.2 = 1.3 and a step of 0.2 * 1.3 = 0.26; a product of all three would give
    // 0.24.
    const std::vector<Case> cases = {
        {{}, 0.2f},        {{31}, 0.4f},   {{113}, 0.15f},          {{113, 96}, 0.2f},
        {{31, 113}, 0.3f}, {{160}, 0.16f}, {{31, 113, 160}, 0.26f},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(::testing::PrintToString(check.charms));
        HoldCharmList(check.charms);
        heroine().transform().SetPosition(engine::Vector2::Zero());
        AimedAt({5.0f, 0.0f}, {-1.0f, 0.0f});
        heroine().InputUp();
        Steps(1);
        ExpectAt({check.stepLength, 0.0f});
        heroine().MovingComplete(false);
    }
}

TEST_F(PlayerDashTest, AnEventMoveIgnoresTheSpeedCharms) {
    HoldCharms({31});
    heroine().EventTeleport({10.0f}, {{5.0f, 0.0f}}, {1.0f}, nullptr);
    Steps(1);
    ExpectAt({0.2f, 0.0f});
}

// The box reaches forward along its own up axis: 0.2 long with its centre at 0.1, it covers the
// stretch from 0 to 0.2. Because its up is turned toward the target, length and offset can stay on
// y whatever the direction of the dash.
TEST_F(PlayerDashTest, TheMoveHitBoxReachesOverTheStepTowardTheTargetAndRestsAtTheLanding) {
    AimedAt({1.0f, 0.0f}, {-1.0f, 0.0f});
    heroine().InputUp();
    Steps(1);
    engine::BoxCollider2D& box = *heroine().BoxCol;
    EXPECT_NEAR(box.size().x, 0.06f, kTolerance);
    EXPECT_NEAR(box.size().y, 0.2f, kTolerance);
    EXPECT_NEAR(box.offset().y, 0.1f, kTolerance);
    EXPECT_NEAR(box.transform().up().x, 1.0f, kTolerance) << "its up points at the target";
    EXPECT_NEAR(box.transform().up().y, 0.0f, kTolerance);

    Steps(4);
    EXPECT_FALSE(heroine().isMoving);
    EXPECT_NEAR(box.size().x, 0.06f, kTolerance);
    EXPECT_NEAR(box.size().y, 0.06f, kTolerance);
    EXPECT_EQ(box.offset(), engine::Vector2::Zero());
    EXPECT_EQ(box.transform().localRotation(), 0.0f);
}

TEST_F(PlayerDashTest, TheDashEndsWhereSheStandsOnceThreeSecondsHaveRun) {
    struct Case {
        float sinceStart;
        bool isLanded;
    };
    for (Case check : {Case{std::nextafter(3.0f, 0.0f), false}, Case{3.0f, true}}) {
        SCOPED_TRACE(check.sinceStart);
        heroine().transform().SetPosition(engine::Vector2::Zero());
        AimedAt({5.0f, 0.0f}, {-1.0f, 0.0f});
        heroine().InputUp();
        // Set after the release, which zeroes it. The case just under 3 still flies on, so the
        // limit is read before this frame adds its 0.02.
        heroine().MoveAfterTimeCount = check.sinceStart;
        Steps(1);
        EXPECT_EQ(heroine().isMoving, !check.isLanded);
        // Both cases have moved 0.2: the step that times out still carries her forward before it
        // lands her.
        ExpectAt({0.2f, 0.0f});
        if (check.isLanded) {
            EXPECT_NEAR(heroine().transform().rotation(), 90.0f, kTolerance) << "with the full landing";
        }
        heroine().MovingComplete(false);
    }
}

TEST_F(PlayerDashTest, ADashThatCannotArriveLandsAfterThreeSecondsOfFrames) {
    heroine().MovingSpeed = 0.1f;  // 0.3 units in 3 seconds
    AimedAt({5.0f, 0.0f}, {-1.0f, 0.0f});
    heroine().InputUp();
    Steps(149);
    EXPECT_TRUE(heroine().isMoving);
    // Three more steps and not one, because 150 float additions of 0.02 need not reach 3 exactly
    // and the limit is read before the frame's time is added. Each extra step moves her by 0.002,
    // which the 0.005 below allows for.
    Steps(3);
    EXPECT_FALSE(heroine().isMoving);
    EXPECT_NEAR(heroine().transform().position().x, 0.3f, 0.005f);
}

TEST_F(PlayerDashTest, NothingMovesOrSnapsOrTimesOutAtTimeScaleZero) {
    AimedAt({0.1f, 0.0f}, {-1.0f, 0.0f});  // within the snap
    engine::Time::SetTimeScale(0.0f);
    heroine().InputUp();
    // Four seconds of frames at normal scale, enough to pass the three second limit and far more
    // than the single step the snap needs.
    Steps(200);
    EXPECT_TRUE(heroine().isMoving);
    ExpectAt({0.0f, 0.0f});
    EXPECT_EQ(heroine().MoveAfterTimeCount, 0.0f);

    engine::Time::SetTimeScale(1.0f);
    Steps(1);
    EXPECT_FALSE(heroine().isMoving);
    ExpectAt({0.1f, 0.0f});
}

// The drag's last frame found nothing, but an earlier one did. The release copies the remembered
// point and normal into the target fields and sets the flags as if the wall had just been found.
TEST_F(PlayerDashTest, AReleaseWhoseLastFrameMissedDashesToTheLastWallFound) {
    heroine().TeleportTargetRad = 180.0f;  // the angle computed for that wall
    heroine().TeleportTargetPos = {0.0f, 0.0f, 0.0f};
    heroine().isWallMissing = true;
    heroine().isTeleportWait = false;
    heroine().LastMissingPoint = {0.0f, 0.5f};
    heroine().LastMissingRad = {0.0f, -1.0f};
    heroine().InputUp();
    EXPECT_TRUE(heroine().isMoving);
    EXPECT_EQ(heroine().TeleportWallRad, engine::Vector2(0.0f, -1.0f));
    EXPECT_FALSE(heroine().isWallMissing);
    EXPECT_TRUE(heroine().isTeleportWait);
    // 0.5 units take three steps: to 0.2 and 0.4 by plain motion, then the 0.1 left is inside the
    // snap.
    Steps(3);
    EXPECT_FALSE(heroine().isMoving);
    ExpectAt({0.0f, 0.5f});
    EXPECT_NEAR(heroine().transform().rotation(), 180.0f, kTolerance);
    EXPECT_EQ(heroine().LastMissingPoint, engine::Vector2(0.0f, 0.5f)) << "nothing clears the memory";
}

TEST_F(PlayerDashTest, AReleaseWithoutAWallFiresRedWhenArmedAndOtherwiseDoesNothing) {
    SetPrologueStep(10);
    heroine().ElementMax[0] = 100.0f;
    struct Case {
        const char* what;
        bool isMissing;
        bool isWait;
        bool isArmed;
        PlayerBase::ShotTrigger shot;
    };
    // Target and memory are both zero in the loop, so there is no wall to go to. The first and
    // third rows differ only in the armed flag, which therefore decides alone whether the red shot
    // goes off; the second shows that a missed aim with an empty memory ends the same way as the
    // first.
    const std::vector<Case> cases = {
        {"red aim, armed", false, true, true, PlayerBase::ShotTrigger::Red},
        {"missed, no memory, armed", true, false, true, PlayerBase::ShotTrigger::Red},
        {"red aim, not armed", false, true, false, PlayerBase::ShotTrigger::None},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        heroine().shottrigger = PlayerBase::ShotTrigger::None;
        heroine().TeleportTargetPos = engine::Vector3::Zero();
        heroine().LastMissingPoint = engine::Vector2::Zero();
        heroine().isWallMissing = check.isMissing;
        heroine().isTeleportWait = check.isWait;
        heroine().isAttackMode = check.isArmed;
        heroine().InputUp();
        EXPECT_FALSE(heroine().isMoving);
        EXPECT_EQ(heroine().shottrigger, check.shot);
    }
}

TEST_F(PlayerDashTest, AReleaseWithoutControlOnlyHidesTheAim) {
    MainManager::Instance->isPlayerControllEnabled = false;
    heroine().MoveTargetIconObj[0]->SetActive(true);
    AimedAt({1.0f, 0.0f}, {-1.0f, 0.0f});
    heroine().isAimRadOpen = true;
    heroine().InputUp();
    EXPECT_FALSE(heroine().isMoving);
    EXPECT_FALSE(heroine().MoveTargetIconObj[0]->activeSelf());
    EXPECT_TRUE(heroine().isAimRadOpen);
}

TEST_F(PlayerDashTest, TheLandingAppliesItsCharmsAndClearsTheShotState) {
    struct Case {
        std::vector<int> charms;
        float gauge;
        int charm33;
        int autoCharge;
        float recast;
    };
    auto* gun = engine::GameObject::Create("Gun")->AddComponent<GunsStatus>();
    heroine().GunsStatus[1] = gun;
    // Without charms the gauge, the charm count and the recast keep the values set in the loop;
    // the four charms together empty the gauge, add one to each of the two counters and zero the
    // recast.
    const std::vector<Case> cases = {{{}, 30.0f, 2, 0, 0.7f}, {{32, 33, 83, 35}, 0.0f, 3, 1, 0.0f}};
    for (const Case& check : cases) {
        SCOPED_TRACE(::testing::PrintToString(check.charms));
        HoldCharmList(check.charms);
        record().ElementValue = 30.0f;
        record().Charm33_Count = 2;
        record().Charm21_Count = 5;
        heroine().AutoCharge_Count = 0;
        gun->ShotRecastTime = 0.7f;
        heroine().shottrigger = PlayerBase::ShotTrigger::Blue;
        heroine().MoveAfterShotCount = 4;
        heroine().MoveCount_AttackReset = 1;
        heroine().AttackElement = 1;
        heroine().AnimAimRad = 45;
        // She stands at the origin, so the landing measures a distance of 2 from here and then
        // moves this point to where she stands, ready for the next move.
        heroine().BeforeMovePos = {0.0f, -2.0f};

        heroine().MovingComplete(false);
        EXPECT_EQ(record().ElementValue, check.gauge);
        EXPECT_EQ(record().Charm33_Count, check.charm33);
        EXPECT_EQ(heroine().AutoCharge_Count, check.autoCharge);
        EXPECT_EQ(gun->ShotRecastTime, check.recast);
        EXPECT_EQ(record().Charm21_Count, 0);
        EXPECT_EQ(heroine().shottrigger, PlayerBase::ShotTrigger::None);
        EXPECT_EQ(heroine().MoveAfterShotCount, 0);
        EXPECT_EQ(heroine().MoveCount_AttackReset, 2);
        EXPECT_EQ(heroine().AttackElement, 0);
        EXPECT_EQ(heroine().AnimAimRad, 0);
        EXPECT_NEAR(heroine().LastMoveDistancce, 2.0f, kTolerance);
        EXPECT_EQ(heroine().BeforeMovePos, engine::Vector2::Zero());
    }
}

TEST_F(PlayerDashTest, TheCompanionCountsAsNearUpTo03AtTheLanding) {
    for (float away : {0.3f, 0.31f}) {
        SCOPED_TRACE(away);
        ZorizaBase::Instance->transform().SetPosition(engine::Vector2{away, 0.0f});
        heroine().MovingComplete(false);
        EXPECT_EQ(heroine().isZorizaNear, away <= 0.3f);
    }
}

TEST_F(PlayerDashTest, TheLandingTurnsEveryLayerToTheFacingOfTheTravelAndTheWall) {
    struct Case {
        engine::Vector2 normal;
        bool wasLeft;
        bool isLeft;
    };
    // Up and to the right: onto a wall across the way she faces right, onto a ceiling left.
    for (Case check : {Case{{-1.0f, 0.0f}, true, false}, Case{{0.0f, -1.0f}, false, true}}) {
        SCOPED_TRACE(check.isLeft);
        heroine().transform().SetPosition(engine::Vector2::Zero());
        // She starts the opposite way round, so a landing that left the facing alone would fail.
        heroine().SpriteForceFlip(check.wasLeft);
        // About 0.14 units away, inside the snap, so that one step lands her while the travel
        // still has both an x and a y part.
        AimedAt({0.1f, 0.1f}, check.normal);
        heroine().InputUp();
        Steps(1);
        EXPECT_FALSE(heroine().isMoving);
        EXPECT_TRUE(isFacingLeftOnEveryLayer(check.isLeft));
    }
}

TEST_F(PlayerDashTest, AScriptedTeleportFacesTheTargetsSideOfTheRoomByItsX) {
    struct Case {
        float targetX;
        bool isLeft;
    };
    // Zero belongs to the left side. The side is taken from the tagged object and not from the
    // direction of travel, which is to the right in all three rows.
    for (Case check : {Case{-1.0f, true}, Case{0.0f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(check.targetX);
        engine::GameObject* target = engine::GameObject::Create("TargetPoint");
        target->SetTag("EnemyTargetPoint");
        target->transform().SetPosition(engine::Vector2{check.targetX, 1.0f});
        heroine().transform().SetPosition(engine::Vector2::Zero());
        heroine().SpriteForceFlip(!check.isLeft);
        heroine().TargetTeleport({0.1f, 0.0f});
        Steps(3);
        EXPECT_FALSE(heroine().isMoving);
        EXPECT_EQ(heroine().Ren[0]->flipX, check.isLeft);
        engine::Destroy(target);
        // Destroy takes effect at the end of a frame; without this one the next row would start
        // with two tagged targets in the room.
        Steps(1);
    }
}

// Adds a log sink to the dash fixture, since a refusal shows only as one warning and as state that
// has not changed.
class PlayerDashRefusalTest : public PlayerDashTest {
protected:
    void SetUp() override {
        PlayerDashTest::SetUp();
        // Added after the base set-up, so that warnings logged during it do not count.
        sink = engine::Log::AddSink(engine::LogLevel::Warning,
                                    [this](const engine::LogLine& line) { warnings.push_back(line.text); });
    }
    // The sink's lambda holds this fixture, so it has to go before the fixture does.
    void TearDown() override { engine::Log::RemoveSink(sink); }
    void ExpectRefused() const {
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_FALSE(heroine().isMoving);
        EXPECT_FALSE(heroine().isEvent);
        EXPECT_TRUE(heroine().CharacterCol->enabled());
        EXPECT_TRUE(MainManager::Instance->isPlayerControllEnabled);
        EXPECT_FALSE(ZorizaBase::Instance->isTeleport);
    }

    int sink = 0;
    std::vector<std::string> warnings;
};

TEST_F(PlayerDashRefusalTest, AGateMoveWithListsOfUnequalLengthIsRefusedWithALogLine) {
    heroine().EventTeleport({0.2f}, {{0.0f, 0.1f}, {0.0f, 0.3f}}, {1.0f, 1.0f}, nullptr);
    ExpectRefused();
    warnings.clear();
    heroine().EventTeleport({0.2f, 3.0f}, {{0.0f, 0.1f}, {0.0f, 0.3f}}, {1.0f}, nullptr);
    ExpectRefused();
}

TEST_F(PlayerDashRefusalTest, AMarkerTeleportInARoomWithoutTeleportPointsIsRefusedWithALogLine) {
    heroine().MakerTeleport();
    ExpectRefused();
}

// The flags are set as after a missed drag. A warp that went through the release's fallback would
// turn them the other way, and the next release would no longer go to the remembered wall.
TEST_F(PlayerDashTest, AWarpLeavesTheDragsWallMemoryAlone) {
    heroine().LastMissingPoint = {3.0f, 3.0f};
    heroine().LastMissingRad = {0.0f, 1.0f};
    heroine().isWallMissing = true;
    heroine().isTeleportWait = false;
    heroine().FastWarp({0.0f, 0.0f}, {0.0f, -0.12f});
    EXPECT_EQ(heroine().LastMissingPoint, engine::Vector2(3.0f, 3.0f));
    EXPECT_EQ(heroine().LastMissingRad, engine::Vector2(0.0f, 1.0f));
    EXPECT_TRUE(heroine().isWallMissing);
    EXPECT_FALSE(heroine().isTeleportWait);
}

}  // namespace
}  // namespace game
