// The heroine's aim: red or blue by the drag angle relative to her own up on floors, walls and
// ceilings, the dead margin, the wall search and its memory, the aim line and target icons, the aim at
// the nearest enemy or straight ahead, the pose tables, the lock-on mark and the aim indicator.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/combat/player/TouchInputObjects.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

// Tests how a finger drag becomes the heroine's aim, and what the aim then shows and stores. A
// test places the two touch points, whose distance is the drag length, and passes the drag angle
// to InputDrag separately. InputDrag settles colour, angle and dash target at once, so those
// checks follow the call directly. The enemy search, muzzle, gun sprite and recoil, lock-on mark
// and indicator are checked after Frames has stepped the game. Both ways share one heroine and one
// touch input, so what an earlier call left behind is part of the next result.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kTolerance = 1e-4f;
constexpr float kDeadMargin = 100.0f;

// Fixes the margin and the time scale, so that the pixel lengths and per-second rates in the tests
// come out as plain numbers.
class PlayerAimTest : public HeroineFixture {
protected:
    void SetUp() override {
        // Has to come first: it boots the game and builds the heroine and the settings object that
        // the lines below write to.
        HeroineFixture::SetUp();
        SetPrologueStep(10);
        // Frames passes unscaled seconds; at scale 1 a step of kFrame is also 1/60 s of game time,
        // which the rate checks rely on.
        engine::Time::SetTimeScale(1.0f);
        ConfigHolder::Required().DeadMagin = kDeadMargin;
        touch = &CreateTouchInput();
        Frames(1, kFrame);
    }
    // The finger `pixels` away from its press point, straight up the screen.
    void DragBy(float pixels) {
        // Only the distance between the points matters here. The aim direction is the argument of
        // InputDrag, so a test can drag straight up in pixels and still aim sideways.
        touch->TouchBeforePos = engine::Vector3::Zero();
        touch->TouchAfterPos = engine::Vector3{0.0f, pixels, 0.0f};
    }
    // Uses 101 pixels against a margin of 100, the smallest whole-pixel drag that counts as aiming
    // by hand. The angle is 0 up the screen and grows to the left, so -90 is right.
    void AimBeyondMargin(float screenAngle) {
        DragBy(kDeadMargin + 1.0f);
        heroine().InputDrag(screenAngle);
    }
    // The size is the full extent around the centre: centre y 1 with height 0.2 puts the underside
    // at 0.9. The box goes on the ground layer.
    static engine::GameObject* AddWall(engine::Vector2 centre, engine::Vector2 size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(engine::LayerMask::kGroundLayer);
        wall->transform().SetPosition(centre);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return wall;
    }
    // The tag marks the object as something to aim at. Callers run a frame after adding or moving
    // a point, before they aim or check.
    static engine::GameObject* AddEnemyPoint(engine::Vector2 at) {
        engine::GameObject* point = engine::GameObject::Create("EnemyTargetPoint");
        point->SetTag("EnemyTargetPoint");
        point->transform().SetPosition(at);
        return point;
    }
    // Wraps into 0 to 360, so a rotation of -90 reads 270. An angle a hair below 0 reads almost
    // 360, so checks around 0 need DeltaAngle.
    static float WorldAngle(const engine::GameObject& object) {
        return engine::Mathf::Repeat(object.transform().rotation(), 360.0f);
    }
    // Compares alpha too, and the indicator's fade changes alpha over frames, so this is read
    // right after InputDrag with no frame between. False means only "not this red".
    static bool isRedIndicator() {
        return heroine().RadSprite->color == engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    }
    static std::vector<bool> IconsShown() {
        std::vector<bool> shown;
        for (const auto& icon : heroine().MoveTargetIconObj) {
            shown.push_back(icon->activeSelf());
        }
        return shown;
    }

    // Set in SetUp from the reference CreateTouchInput returns; the fixture only points at it and
    // does not delete it.
    TouchInputManager* touch = nullptr;
};

TEST_F(PlayerAimTest, TheHalfTowardHerFloorIsRedBoundsIncludedOnFloorsWallsAndCeilings) {
    struct Case {
        float standing;  // her landing angle: 0 floor, 90 right wall, 270 left wall, 180 ceiling
        float screen;    // the drag angle, 0 up the screen
        float aimRad;
        bool red;
    };
    // The expected angle is the drag angle minus the landing angle, wrapped to 0 to 360: on the
    // left wall (270) a drag of 45 gives -225, so 135. Red covers 90 to 270 with both ends, which
    // is why 89 and 271 are blue.
    const Case cases[] = {
        {0, 0, 0, false},      {0, 89, 89, false},   {0, 90, 90, true},      {0, -180, 180, true},
        {0, -90, 270, true},   {0, -89, 271, false}, {0, -91, 269, true},    {270, -90, 0, false},
        {270, 0, 90, true},    {270, 90, 180, true}, {270, -180, 270, true}, {270, 45, 135, true},
        {90, 90, 0, false},    {90, -90, 180, true}, {90, 0, 270, true},     {180, 0, 180, true},
        {180, -180, 0, false}, {180, 90, 270, true}, {180, -90, 90, true},   {180, -135, 45, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("standing " + std::to_string(c.standing) + ", drag " + std::to_string(c.screen));
        heroine().transform().SetRotation(c.standing);
        AimBeyondMargin(c.screen);
        EXPECT_EQ(heroine().AimRad, c.aimRad);
        EXPECT_EQ(isRedIndicator(), c.red);
        // One equality checks both directions: red must leave the target zero and blue must not. A
        // red case that follows a blue one also shows that the old target is cleared.
        EXPECT_EQ(heroine().TeleportTargetPos == engine::Vector3::Zero(), c.red) << "only blue sets a target";
        EXPECT_EQ(touch->LineRen->enabled(), !c.red);
        EXPECT_TRUE(heroine().isAimRadOpen);
    }
}

TEST_F(PlayerAimTest, Charm161MakesEveryDragBlueEvenTowardHerFloor) {
    HoldCharms({161});
    // These become 180, 90 and 270, the middle and both ends of the red half, all of them red
    // without the charm.
    for (float screen : {-180.0f, 90.0f, -90.0f}) {
        SCOPED_TRACE(screen);
        AimBeyondMargin(screen);
        EXPECT_FALSE(isRedIndicator());
        EXPECT_NE(heroine().TeleportTargetPos, engine::Vector3::Zero());
    }
}

TEST_F(PlayerAimTest, ADragOfExactlyTheMarginIsStillInsideAndAimsRedStraightAheadWithoutATarget) {
    PlayerBase& she = heroine();
    // A stale target is planted first, so the zero below proves that InputDrag cleared it.
    she.TeleportTargetPos = {1.0f, 1.0f, 0.0f};
    DragBy(kDeadMargin);
    she.InputDrag(0.0f);
    EXPECT_FALSE(she.isAimRadOpen);
    EXPECT_EQ(she.TeleportTargetPos, engine::Vector3::Zero());
    EXPECT_FALSE(touch->LineRen->enabled());
    EXPECT_EQ(she.AnimAimRad, 0);
    EXPECT_EQ(WorldAngle(*she.AimRadObj), 270.0f) << "facing right, along her floor";
    EXPECT_EQ(WorldAngle(*she.ShotPosObj), 270.0f);

    // Upside down and facing left, 180 plus 90 gives 270 again, so she still aims to the right of
    // the screen.
    she.Ren[0]->flipX = true;
    she.transform().SetRotation(180.0f);
    she.InputDrag(0.0f);
    EXPECT_EQ(WorldAngle(*she.AimRadObj), 270.0f) << "her own angle plus 90 while facing left";

    // Standing upright again makes a drag of 0 her own up, which is blue once outside the margin
    // and so must set a target.
    she.transform().SetRotation(0.0f);
    DragBy(kDeadMargin + 1.0f);
    she.InputDrag(0.0f);
    EXPECT_TRUE(she.isAimRadOpen) << "one pixel more leaves the margin";
    EXPECT_NE(she.TeleportTargetPos, engine::Vector3::Zero());
}

TEST_F(PlayerAimTest, AHoldInsideTheMarginAimsAtTheNearestEnemyInSight) {
    PlayerBase& she = heroine();
    AddEnemyPoint({1.0f, 1.0f});
    Frames(1, kFrame);
    ASSERT_TRUE(she.AimTarget);
    EXPECT_NEAR(she.NearEnemyDistance, std::sqrt(2.0f), kTolerance);
    DragBy(0.0f);
    // The -90 is ignored inside the margin: it would give 270, but the enemy at (1, 1) lies 45
    // degrees right of up, which is 315.
    she.InputDrag(-90.0f);
    EXPECT_TRUE(she.isAiming);
    EXPECT_NEAR(WorldAngle(*she.AimRadObj), 315.0f, kTolerance) << "up and to the right";
    EXPECT_EQ(she.AnimAimRad, 45);
    EXPECT_EQ(she.TeleportTargetPos, engine::Vector3::Zero());
}

// The facing follows the aim of the frame before, since the flip is taken before the new angle.
TEST_F(PlayerAimTest, AimingAtAnEnemyFacesHerTowardItFromTheNextAimOn) {
    PlayerBase& she = heroine();
    engine::GameObject* enemy = AddEnemyPoint({1.0f, 0.3f});
    Frames(1, kFrame);
    DragBy(0.0f);
    she.InputDrag(0.0f);
    // The first call turned the aim to the right; this second one takes the flip from that angle.
    she.InputDrag(0.0f);
    EXPECT_FALSE(she.Ren[0]->flipX) << "an enemy to her right";
    enemy->transform().SetPosition({-1.0f, 0.3f, 0.0f});
    Frames(1, kFrame);
    // Takes the flip from the old rightward aim, then turns the aim left. Only the next call sees
    // the left angle and flips her.
    she.InputDrag(0.0f);
    EXPECT_FALSE(she.Ren[0]->flipX) << "still the previous aim";
    she.InputDrag(0.0f);
    for (const auto& layer : she.Ren) {
        EXPECT_TRUE(layer->flipX) << "every layer follows the body";
    }
}

TEST_F(PlayerAimTest, TheWallSearchSetsTheDashTargetAndAMissKeepsTheLastWallFound) {
    PlayerBase& she = heroine();
    AddWall({0.0f, 1.0f}, {1.0f, 0.2f});  // a ceiling piece, bottom at y 0.9, x -0.5 to 0.5
    AimBeyondMargin(0.0f);
    EXPECT_TRUE(she.isTeleportWait);
    EXPECT_FALSE(she.isWallMissing);
    EXPECT_NEAR(she.TeleportTargetPos.y, 0.9f, kTolerance);
    EXPECT_EQ(she.TeleportTargetPos.z, 0.0f);
    EXPECT_EQ(she.TeleportWallRad, (engine::Vector2{0.0f, -1.0f}));
    // Despite its name, LastMissingPoint holds the last wall point that was hit, and
    // LastMissingRad the way that wall faces.
    EXPECT_EQ(she.LastMissingPoint, engine::Vector2(she.TeleportTargetPos));
    EXPECT_EQ(she.LastMissingRad, (engine::Vector2{0.0f, -1.0f}));
    // The landing angle turns her up to the wall's facing: (0, -1) points down, half a turn from
    // up.
    EXPECT_EQ(she.TeleportTargetRad, 180.0f);
    const engine::Vector2 wallPoint = she.LastMissingPoint;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, WorldAngle(*she.ShotPosObj)), 0.0f, kTolerance)
        << "the muzzle turns to the target";
    const engine::Vector3 lineEnd = touch->LineRen->GetPosition(1);
    EXPECT_EQ(engine::Vector2(lineEnd), engine::Vector2(she.TeleportTargetPos));

    // At 60 degrees the ray has gone about 1.56 to the left by the time it rises 0.9, well past
    // the piece's edge at -0.5.
    AimBeyondMargin(60.0f);  // up and left, past the ceiling piece
    EXPECT_FALSE(she.isTeleportWait);
    EXPECT_TRUE(she.isWallMissing);
    EXPECT_EQ(she.TeleportWallRad, engine::Vector2::Zero());
    const engine::Vector2 muzzle = she.ShotPosObj->transform().position();
    // A miss still sets a target, 50 units out, so a nonzero TeleportTargetPos does not mean a
    // wall was found; isTeleportWait and isWallMissing tell the two apart.
    EXPECT_NEAR(engine::Distance(muzzle, engine::Vector2(she.TeleportTargetPos)), 50.0f, kTolerance)
        << "the far end of the cast";
    EXPECT_EQ(she.LastMissingPoint, wallPoint);
    EXPECT_EQ(she.TeleportTargetRad, 180.0f) << "a miss keeps the landing angle";

    AimBeyondMargin(-180.0f);  // red: no target, the wall memory stays
    EXPECT_EQ(she.TeleportTargetPos, engine::Vector3::Zero());
    EXPECT_EQ(she.LastMissingPoint, wallPoint);
}

TEST_F(PlayerAimTest, TheTargetIconsStandWhereThePreviousFrameFoundTheWallAndHideInRedAim) {
    PlayerBase& she = heroine();
    AddWall({0.0f, 1.0f}, {4.0f, 0.2f});
    // The icons depend on the target left by the call before, so it must be zero for the first
    // call to show none.
    she.TeleportTargetPos = engine::Vector3::Zero();
    AimBeyondMargin(0.0f);
    EXPECT_EQ(IconsShown(), (std::vector<bool>{false, false})) << "no target yet when the line opened";
    const engine::Vector3 first = she.TeleportTargetPos;
    AimBeyondMargin(10.0f);
    EXPECT_EQ(IconsShown(), (std::vector<bool>{true, true}));
    // The second drag is at 10 degrees and finds another point, yet the icons stand on the point
    // of the first.
    EXPECT_EQ(she.MoveTargetIconObj[0]->transform().position(), first);
    // At 120 degrees a second, one 1/60 s frame is worth 2 degrees, so 4 is two frames' worth; the
    // other icon turns the opposite way.
    EXPECT_NEAR(she.MoveTargetIconObj[0]->transform().localRotation(), 4.0f, kTolerance) << "+120 a second";
    EXPECT_NEAR(she.MoveTargetIconObj[1]->transform().localRotation(), -4.0f, kTolerance);
    AimBeyondMargin(-180.0f);
    EXPECT_EQ(IconsShown(), (std::vector<bool>{false, false}));
}

TEST_F(PlayerAimTest, TheBlueElevationFollowsThePoseTableOnItsLines) {
    struct Case {
        float aimRad;
        int elevation;
    };
    // Only the tilt away from her up counts, the same on both sides: up to 17 degrees gives 90, 18
    // to 53 gives 45, and 54 to 89 gives 0. For example 307 is a tilt of 53, so 45.
    for (Case c : {Case{0, 90}, Case{17, 90}, Case{18, 45}, Case{53, 45}, Case{54, 0}, Case{89, 0},
                   Case{271, 0}, Case{306, 0}, Case{307, 45}, Case{342, 45}, Case{343, 90}, Case{350, 90}}) {
        SCOPED_TRACE(c.aimRad);
        // Drags run from -180 to 180, so 307 is entered as -53 and must come back as 307 in
        // AimRad.
        AimBeyondMargin(c.aimRad > 180.0f ? c.aimRad - 360.0f : c.aimRad);
        EXPECT_EQ(heroine().AimRad, c.aimRad);
        EXPECT_EQ(heroine().AnimAimRad, c.elevation);
    }
}

TEST_F(PlayerAimTest, TheMuzzleStandsByElementAndElevationMirroredWithTheGun) {
    struct Case {
        int element;
        int elevation;
        engine::Vector3 muzzle;
    };
    // Element 2 shares the muzzle of element 0 here, although it shares the recoil of element 1 in
    // the kick test below.
    const Case cases[] = {
        {0, 0, {0.11f, 0.02f, 0.0f}},  {0, 45, {0.08f, 0.06f, 0.0f}}, {0, 90, {0.0f, 0.1f, 0.0f}},
        {2, 45, {0.08f, 0.06f, 0.0f}}, {1, 0, {0.07f, 0.01f, 0.0f}},  {1, 45, {0.07f, 0.06f, -0.2f}},
        {1, 90, {0.0f, 0.11f, -0.2f}},
    };
    PlayerBase& she = heroine();
    for (bool flipped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.element) + "/" + std::to_string(c.elevation) + " " +
                         std::to_string(flipped));
            she.AttackElement = c.element;
            she.AnimAimRad = c.elevation;
            // The mirror follows the gun's own layer, Ren[3], not the body layer Ren[0], and
            // reverses x only.
            she.Ren[3]->flipX = flipped;
            Frames(1, kFrame);
            const engine::Vector3 expected{flipped ? -c.muzzle.x : c.muzzle.x, c.muzzle.y, c.muzzle.z};
            EXPECT_EQ(she.ShotPosObj->transform().localPosition(), expected);
        }
    }
}

TEST_F(PlayerAimTest, TheHeldGunSpriteFollowsTheElementAndElevationWhileAnAttackIsArmed) {
    PlayerBase& she = heroine();
    // The gun ids are also the indexes into the sprite lists: red 3 picks entry 3 and blue 2 picks
    // entry 2. They are set before DataLoad runs.
    record().GunID_Red = 3;
    record().GunID_Blue = 2;
    record().DataLoad();
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    she.isAttackMode = true;
    she.AttackElement = 1;
    she.AnimAimRad = 45;
    Frames(1, kFrame);
    EXPECT_EQ(she.Ren[3]->sprite, catalogue.GunSprite_Blue_45[2]);
    she.AttackElement = 0;
    she.AnimAimRad = 90;
    Frames(1, kFrame);
    EXPECT_EQ(she.Ren[3]->sprite, catalogue.GunSprite_Red_90[3]);
    // The elevation is still 90 here, so the level sprite below comes from the AttackReady
    // animation overriding it.
    she.PlayerAnim->Play("AttackReady");
    Frames(1, kFrame);
    EXPECT_EQ(she.Ren[3]->sprite, catalogue.GunSprite_Red_00[3]) << "drawn level while readied";
    she.isAttackMode = false;
    // With an armed attack this would pick a blue sprite; keeping the red one shows that the
    // update is skipped altogether.
    she.AttackElement = 1;
    Frames(1, kFrame);
    EXPECT_EQ(she.Ren[3]->sprite, catalogue.GunSprite_Red_00[3]) << "unchanged without an armed attack";
}

TEST_F(PlayerAimTest, EachShotKicksTheGunByElementAndElevationAndTheGunComesBackSlowly) {
    struct Case {
        int element;
        int elevation;
        engine::Vector3 kick;
    };
    const Case cases[] = {
        {0, 0, {-0.03f, 0.0f, -0.2f}}, {0, 45, {-0.02f, -0.02f, -0.2f}}, {0, 90, {0.0f, -0.02f, -0.2f}},
        {1, 0, {-0.02f, 0.0f, -0.2f}}, {2, 0, {-0.02f, 0.0f, -0.2f}},    {1, 90, {0.0f, -0.02f, -0.2f}},
    };
    PlayerBase& she = heroine();
    engine::Transform& gun = she.Ren[3]->transform();
    for (bool flipped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.element) + "/" + std::to_string(c.elevation) + " " +
                         std::to_string(flipped));
            she.AttackElement = c.element;
            she.AnimAimRad = c.elevation;
            she.Ren[3]->flipX = flipped;
            // Called for red elements too, despite its name. No frame runs between the calls and
            // the position still matches exactly, so a kick sets the gun's place and does not add
            // to the last one.
            she.Attack_BlueShot_Receive();
            EXPECT_EQ(gun.localPosition(),
                      (engine::Vector3{flipped ? -c.kick.x : c.kick.x, c.kick.y, c.kick.z}));
        }
    }
    she.AnimAimRad = 0;
    she.AttackElement = 0;
    she.Ren[3]->flipX = false;
    she.Attack_BlueShot_Receive();
    // One frame brings the gun back 0.3 / 60 = 0.005, from -0.03 to -0.025.
    Frames(1, kFrame);
    EXPECT_NEAR(gun.localPosition().x, -0.03f + 0.3f / 60.0f, kTolerance) << "0.3 units a second";
    // The way back takes six frames in all; the extra ones show that the gun stops exactly at rest
    // instead of running past it.
    Frames(10, kFrame);
    EXPECT_EQ(gun.localPosition(), (engine::Vector3{0.0f, 0.0f, -0.2f}));
}

TEST_F(PlayerAimTest, TurningFromBlueToRedInOneDragSoundsOnceAndBackToBlueSoundsNothing) {
    SoundPool& sounds = SoundPool::Required();
    // Index 15 must exist before the test clip can be put there; a longer list keeps its size.
    if (sounds.SE_List.size() <= 15) {
        sounds.SE_List.resize(16);
    }
    const auto toRed = engine::AudioClip::Silent("SE_15", 24000, 1, 48000);
    sounds.SE_List[15] = toRed;
    // Recognises the sound by its clip and counts the active voices holding it. No frame runs
    // between the counts, so a second sound would show as 2.
    auto voices = [&] {
        int count = 0;
        sounds.ForEachVoice([&](const SoundObject& voice) {
            count += voice.gameObject().activeSelf() && voice.Audio && voice.Audio->clip() == toRed ? 1 : 0;
        });
        return count;
    };
    AimBeyondMargin(0.0f);
    ASSERT_EQ(heroine().AttackElement, 1);
    EXPECT_EQ(voices(), 0);
    AimBeyondMargin(-180.0f);
    EXPECT_EQ(voices(), 1);
    // Red to red, then red to blue: neither change may start another voice, so the count stays at
    // 1.
    AimBeyondMargin(-170.0f);
    AimBeyondMargin(0.0f);
    EXPECT_EQ(voices(), 1);
}

TEST_F(PlayerAimTest, APressArmsTheAttackOnlyWhileSheStands) {
    PlayerBase& she = heroine();
    // The same press is tried twice with only isMoving changed, so the refusal can come from
    // nothing else.
    she.isMoving = true;
    she.InputDown();
    EXPECT_FALSE(she.isAttackMode);
    she.isMoving = false;
    she.InputDown();
    EXPECT_TRUE(she.isAttackMode);
}

TEST_F(PlayerAimTest, ForcedFlipTurnsEveryLayer) {
    heroine().SpriteForceFlip(true);
    for (const auto& layer : heroine().Ren) {
        EXPECT_TRUE(layer->flipX);
    }
}

TEST_F(PlayerAimTest, TheLockOnMarkPopsOnANewTargetAndHidesWhileAimingByHandOrWithoutControl) {
    PlayerBase& she = heroine();
    engine::GameObject* enemy = AddEnemyPoint({1.0f, 0.5f});
    Frames(1, kFrame);
    engine::GameObject& mark = *she.LockOnMakerObj;
    EXPECT_TRUE(mark.activeSelf());
    EXPECT_EQ(engine::Vector2(mark.transform().position()), (engine::Vector2{1.0f, 0.5f}));
    // Popped to 2, then 10 units a second along the diagonal toward 1.
    EXPECT_NEAR(mark.transform().localScale().x, 2.0f - 10.0f / 60.0f / std::sqrt(3.0f), kTolerance);
    EXPECT_EQ(she.BeforeTarget.get(), enemy);
    Frames(1, kFrame);
    // Two steps give about 1.808; a second pop would have put it back to 1.904.
    EXPECT_NEAR(mark.transform().localScale().x, 2.0f - 20.0f / 60.0f / std::sqrt(3.0f), kTolerance)
        << "the same target does not pop again";

    MainManager::Required().isPlayerControllEnabled = false;
    Frames(1, kFrame);
    EXPECT_FALSE(mark.activeSelf());
    EXPECT_EQ(she.BeforeTarget.get(), enemy) << "kept without control";

    // Control comes back first, so that the open aim alone is what hides the mark. Unlike lost
    // control, it also makes her forget the target.
    MainManager::Required().isPlayerControllEnabled = true;
    she.isAimRadOpen = true;
    Frames(1, kFrame);
    EXPECT_FALSE(mark.activeSelf());
    EXPECT_FALSE(she.BeforeTarget);
}

TEST_F(PlayerAimTest, TheAimIndicatorOpensAndFadesInWhileAimingAndClosesAfter) {
    PlayerBase& she = heroine();
    she.isAimRadOpen = true;
    Frames(1, kFrame);
    // The scale grows from 0 along the diagonal of three axes, so one frame adds 10 / 60 / sqrt(3)
    // to each, about 0.096.
    EXPECT_NEAR(she.RadSpriteObj->transform().localScale().x, 10.0f / 60.0f / std::sqrt(3.0f), kTolerance);
    EXPECT_NEAR(she.RadSprite->color.a, 5.0f / 60.0f, kTolerance);
    // The diagonal is sqrt(3) long and a frame covers 1/6 of a unit, so eleven frames are enough
    // to open; the scale then rests at exactly 1.
    Frames(30, kFrame);
    EXPECT_EQ(she.RadSpriteObj->transform().localScale(), engine::Vector3::One());
    she.isAimRadOpen = false;
    Frames(30, kFrame);
    EXPECT_EQ(she.RadSpriteObj->transform().localScale(), engine::Vector3::Zero());
    // Alpha is only held below a bound here, while the scale must land exactly on zero.
    EXPECT_LT(she.RadSprite->color.a, 0.1f);
}

}  // namespace
}  // namespace game
