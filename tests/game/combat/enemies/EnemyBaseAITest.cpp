// The ordinary enemy's AI in a small room: its modes and their timers, the sight line that needs a wall
// behind the heroine, the attack timing and its two messages, the walk to the last sighting, the
// teleport next to the heroine and the dodge of her shots.
#include "game/combat/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/PlayerBase.h"
#include "tests/game/combat/enemies/EnemyAIFixture.h"

namespace game {
namespace {

using AImode = EnemyBase::AImode;
using Size = EnemyBase::EnemySize;

// The tests set an enemy's mode and timers by hand, run a known number of frames or call one AI
// method directly, and then read the mode, timers, body position and logged attack messages.
// Setting the state just before the step lets a single AI decision be checked without playing
// through the ones that lead to it.
class EnemyBaseAITest : public EnemyAIFixture {
protected:
    void SetUp() override {
        EnemyAIFixture::SetUp();
        heroine().transform().SetRotation(0.0f);
    }

    // Sums of 1/64 are exact in single precision, so tests that compare a timer with == or count
    // the frames to an event use these instead of the 1/60 frames.
    void BinaryFrames(int count) { HeroineFixture::Frames(count, kBinaryStep); }

    // Seen from the origin: a wall whose near face is 3 above it, far behind a heroine at (0, 2).
    void WallAbove() { Wall({0.0f, 3.5f}, {10.0f, 1.0f}); }

    // Teleports, dodges and walks are judged by the body, so tests read its position and not the
    // root's.
    static engine::Vector2 Body(const EnemyBase& enemy) { return enemy.BodyPosition(); }
    // A part's world position passes through its parent's, which costs it an ulp or two.
    static bool isNear(engine::Vector2 position, engine::Vector2 expected) {
        return engine::Distance(position, expected) < 1e-5f;
    }
};

TEST_F(EnemyBaseAITest, TheModesFollowTheirTable) {
    // Each row is one AI step from a given mode and timer. An expired Idle or Search timer swaps
    // the two and restarts somewhere between 3 and 4, while losing her restarts it at exactly 3.
    // Homing stays Homing when its timer runs out, and a sighting leads to Ditected from each mode
    // tried here.
    struct Case {
        AImode from;
        float timer;  // ModeChangeTimeCount before the step
        bool heroineInSight;
        AImode to;
        float timerLow;  // the timer after the step lies in [timerLow, timerHigh]
        float timerHigh;
    };
    // Content values: ModeChangeTime 3, ModeChangeLostTime 5. A seen heroine stands in attack range,
    // where the enemy waits instead of walking on.
    const Case cases[] = {
        {AImode::Idle, 1.0f, false, AImode::Idle, 1.0f - kFrame, 1.0f - kFrame},
        {AImode::Idle, kFrame, false, AImode::Search, 3.0f, 4.0f},
        {AImode::Search, 1.0f, false, AImode::Search, 1.0f - kFrame, 1.0f - kFrame},
        {AImode::Search, kFrame, false, AImode::Idle, 3.0f, 4.0f},
        {AImode::Idle, 1.0f, true, AImode::Ditected, 5.0f, 5.0f},
        {AImode::Search, 1.0f, true, AImode::Ditected, 5.0f, 5.0f},
        {AImode::Homing, 1.0f, true, AImode::Ditected, 5.0f, 5.0f},
        {AImode::Ditected, 1.0f, false, AImode::Ditected, 1.0f - kFrame, 1.0f - kFrame},
        {AImode::Ditected, kFrame, false, AImode::Idle, 3.0f, 3.0f},
        {AImode::Homing, kFrame, false, AImode::Homing, 0.0f, 0.0f},
    };
    WallAbove();
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "from " << static_cast<int>(check.from) << " timer " << check.timer
                                        << " seen " << check.heroineInSight);
        // At y 2 she stands in front of the wall face at y 3 and is seen; at y 5 the wall is
        // between them.
        PlaceHeroine(check.heroineInSight ? engine::Vector2{0.0f, 2.0f} : engine::Vector2{0.0f, 5.0f});
        EnemyBase& enemy = ActiveEnemy([](EnemyBase& core) { core.AttackRange = 2.5f; });
        enemy.aimode = check.from;
        // The timer is set after the enemy is switched on, so exactly one frame is taken from it.
        // A value of one frame therefore runs out in this step.
        enemy.ModeChangeTimeCount = check.timer;
        Frames(1);
        EXPECT_EQ(enemy.aimode, check.to);
        EXPECT_GE(enemy.ModeChangeTimeCount, check.timerLow);
        EXPECT_LE(enemy.ModeChangeTimeCount, check.timerHigh);
        engine::Destroy(&enemy.gameObject());
        // A frame passes between rows so that the next enemy does not share the scene with the
        // last one.
        Frames(1);
    }
}

TEST_F(EnemyBaseAITest, NoticingAndLosingTheHeroineSetTheLastSightingAndShowTheirIcons) {
    WallAbove();
    PlaceHeroine({0.3f, 2.0f});
    EnemyBase& enemy = ActiveEnemy([](EnemyBase& core) { core.StatusIconSprite = {"noticed", "lost"}; });
    Frames(1);
    EXPECT_EQ(enemy.aimode, AImode::Ditected);
    // The sighting stores her position itself, not the point where the sight line meets the wall
    // at y 3.
    EXPECT_EQ(enemy.LastDitectedPos, engine::Vector3(0.3f, 2.0f, 0.0f));
    EXPECT_EQ(enemy.StatusIcon->sprite, "noticed");
    EXPECT_FLOAT_EQ(enemy.RadObj->transform().rotation(), BulletCalc::GetAim({0, 0}, {0.3f, 2.0f}));

    PlaceHeroine({0.0f, 5.0f});
    // With one frame left on the timer, this step both fails to see her and gives her up.
    enemy.ModeChangeTimeCount = kFrame;
    Frames(1);
    EXPECT_EQ(enemy.aimode, AImode::Idle);
    EXPECT_EQ(enemy.StatusIcon->sprite, "lost");
    // The last sighting keeps the place where she was seen; her new position behind the wall must
    // not leak into it.
    EXPECT_EQ(enemy.LastDitectedPos, engine::Vector3(0.3f, 2.0f, 0.0f));
}

TEST_F(EnemyBaseAITest, ACharmOrTheAreaThatAlwaysShowsHerDetectsHerBehindWalls) {
    struct Case {
        std::vector<int> charms;
        int area;
        bool detected;
    };
    // She is behind the wall throughout, so ordinary sight never succeeds. Charm 110 gives her
    // away and charm 96 cancels that, but 96 does not help in area 14, where she is detected with
    // or without it.
    const Case cases[] = {
        {{110}, 0, true}, {{110, 96}, 0, false}, {{}, 14, true}, {{96}, 14, true}, {{}, 0, false}};
    WallAbove();
    PlaceHeroine({0.4f, 5.0f});
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "charms " << check.charms.size() << " area " << check.area);
        record().ItemMods = check.charms;
        // The heroine has to reload her charms after the record changes, and before the enemy's
        // step, or the row would run with the previous row's charms.
        heroine().CharmListReload();
        record().AreaElement_List = {check.area};
        EnemyBase& enemy = ActiveEnemy();
        Frames(1);
        EXPECT_EQ(enemy.aimode == AImode::Ditected, check.detected);
        // The sighting has to agree with the mode: an undetected heroine must leave no trace of
        // her position.
        EXPECT_EQ(enemy.LastDitectedPos == engine::Vector3(0.4f, 5.0f, 0.0f), check.detected);
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyBaseAITest, AWanderHeadsForAPointWithinAUnitOfTheAgentAtTheSearchSpeed) {
    WalkableRoom({-3.0f, -3.0f}, {3.0f, 3.0f});
    PlaceHeroine({0.0f, 5.0f});
    EnemyBase& enemy = ActiveEnemy([](EnemyBase& core) { core.UseNavMesh = true; });
    // The idle timer runs out in the next frame, and that step picks the point to wander to.
    enemy.ModeChangeTimeCount = kFrame;
    Frames(1);
    ASSERT_EQ(enemy.aimode, AImode::Search);
    const engine::Vector3 from = enemy.NavObj->transform().position();
    // The limit holds for each axis separately, so the point lies in a square around the agent and
    // may be up to about 1.41 away on the diagonal.
    EXPECT_LE(std::fabs(enemy.SearchPos.x - from.x), 1.0f + 1e-3f);
    EXPECT_LE(std::fabs(enemy.SearchPos.y - from.y), 1.0f + 1e-3f);
    EXPECT_EQ(enemy.NavAgent->destination(), engine::Vector2(enemy.SearchPos));
    // The search speed is checked one frame later, after a step that began in Search mode.
    Frames(1);
    EXPECT_EQ(enemy.NavAgent->speed(), enemy.SearchMoveSpeed);
}

TEST_F(EnemyBaseAITest, AnOpenRoomWithoutAWallBehindTheHeroineNeverShowsHer) {
    PlaceHeroine({0.0f, 0.5f});
    EnemyBase& enemy = ActiveEnemy();
    // A long timer keeps the enemy in Idle for the whole two seconds, so no wander can change the
    // mode and blur the result.
    enemy.ModeChangeTimeCount = 100.0f;
    Frames(120);
    EXPECT_EQ(enemy.aimode, AImode::Idle);
    EXPECT_EQ(Messages(enemy).Count(AttackMessageLog::kAttack), 0);
}

TEST_F(EnemyBaseAITest, TheHeroineIsSeenOnlyNearerThanTheWallAndWithEveryExtraPointClear) {
    struct Case {
        engine::Vector2 heroineAt;
        const char* extraPointBlocker;  // the tag of a box between an extra sight point and her; null: none
        bool seen;
    };
    // Her distance to the wall face decides the first four rows: up to 0.04 behind it she is still
    // seen, at 0.06 she is not. The last two rows keep her in plain view of the enemy and block
    // just the extra point.
    const Case cases[] = {
        {{0.0f, 2.99f}, nullptr, true},
        {{0.0f, 3.0f}, nullptr, true},    // standing on the face of the wall: it does not hide her
        {{0.0f, 3.04f}, nullptr, true},   // within the skin she stands in
        {{0.0f, 3.06f}, nullptr, false},  // beyond it the wall lies between
        {{0.0f, 2.0f}, "Ground", false},
        {{0.0f, 2.0f}, "Untagged", true},  // only a collider tagged as ground blocks an extra point
    };
    WallAbove();
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "heroine y " << check.heroineAt.y << " blocker "
                                        << (check.extraPointBlocker ? check.extraPointBlocker : "none"));
        PlaceHeroine(check.heroineAt);
        EnemyBase& enemy = ActiveEnemy();
        engine::GameObject* point = nullptr;
        engine::GameObject* blocker = nullptr;
        if (check.extraPointBlocker != nullptr) {
            // The box sits at the middle of the line from the extra point (1, 0) to her at (0, 2).
            // It spans x 0.4 to 0.6, so the enemy's own line along x 0 stays clear.
            blocker = &Wall({0.5f, 1.0f}, {0.2f, 0.2f});
            // The tag changes while the layer stays the ground layer, so the two rows differ in
            // nothing but the tag.
            blocker->SetTag(check.extraPointBlocker);
            point = engine::GameObject::Create("ExtraSightPoint");
            point->transform().SetPosition(engine::Vector2{1.0f, 0.0f});
            enemy.RayPosObj = {point};
        }
        Frames(1);
        EXPECT_EQ(enemy.aimode == AImode::Ditected, check.seen);
        // The extra point is turned toward her whether or not its line is blocked.
        if (point != nullptr) {
            EXPECT_FLOAT_EQ(point->transform().rotation(), BulletCalc::GetAim({1.0f, 0.0f}, check.heroineAt));
        }
        engine::Destroy(&enemy.gameObject());
        engine::Destroy(blocker);
        engine::Destroy(point);
        Frames(1);
    }
}

TEST_F(EnemyBaseAITest, MiddleEnemiesAttackInRangeSeenOrNotSmallOnesOnlyWhenTheySee) {
    struct Case {
        Size size;
        float heroineDistance;
        bool wallBetween;
        bool attacks;
    };
    // The range of 1 is inclusive: 1.0 attacks and 1.01 does not. A wall between them stops a
    // small enemy but not a middle one, and out of range the size makes no difference.
    const Case cases[] = {
        {Size::Small, 0.8f, false, true},  {Size::Small, 0.8f, true, false},
        {Size::Middle, 0.8f, false, true}, {Size::Middle, 0.8f, true, true},
        {Size::Small, 1.0f, false, true},  {Size::Small, 1.01f, false, false},
        {Size::Middle, 1.0f, true, true},  {Size::Middle, 1.01f, true, false},
    };
    WallAbove();
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "size " << static_cast<int>(check.size) << " distance "
                                        << check.heroineDistance << " wall " << check.wallBetween);
        // The thin wall covers y 0.375 to 0.425, between the enemy and each distance tried. It is
        // made for every row and switched off where the view should be open.
        engine::GameObject& between = Wall({0.0f, 0.4f}, {10.0f, 0.05f});
        between.SetActive(check.wallBetween);
        PlaceHeroine({0.0f, check.heroineDistance});
        EnemyBase& enemy = ActiveEnemy([&check](EnemyBase& core) {
            core.enemysize = check.size;
            // Without the random part the recast time is exactly 1, which the timer check below
            // relies on.
            core.AttackRecast_Random = 0.0f;
        });
        enemy.aimode = AImode::Ditected;
        // One frame is left, so an attack falls due in the very next step.
        enemy.AttackRecastTime = kFrame;
        Frames(1);
        const std::vector<std::string> expected = {check.attacks ? "Enemy_Attack" : "Enemy_AttackReset"};
        // The whole log is compared, so a step that sent both messages, or one of them twice,
        // would fail as well.
        EXPECT_EQ(Messages(enemy).messages, expected);
        EXPECT_EQ(enemy.isAttackWait, check.attacks);
        EXPECT_FLOAT_EQ(enemy.AttackRecastTime, 1.0f);
        engine::Destroy(&enemy.gameObject());
        engine::Destroy(&between);
        Frames(1);
    }
}

TEST_F(EnemyBaseAITest, TheAttackTimerHoldsWhileTheKindAttacksAndRunsOnceItIsDone) {
    WallAbove();
    PlaceHeroine({0.0f, 0.8f});
    EnemyBase& enemy = ActiveEnemy([](EnemyBase& core) { core.AttackRecast_Random = 0.0f; });
    enemy.aimode = AImode::Ditected;
    enemy.AttackRecastTime = kBinaryFrame;
    BinaryFrames(1);
    ASSERT_EQ(Messages(enemy).Count(AttackMessageLog::kAttack), 1);
    // The message log does not attack, so the test sets the flag that a real kind would hold
    // during its attack.
    enemy.isAttacking = true;
    // 200 frames are 3.125 s, more than three recasts of 1 s, so a timer that kept running would
    // have sent further attacks.
    BinaryFrames(200);
    EXPECT_EQ(enemy.AttackRecastTime, 1.0f);
    EXPECT_EQ(Messages(enemy).Count(AttackMessageLog::kAttack), 1);

    enemy.isAttacking = false;
    // 63 steps leave exactly 1/64 on the timer and the next brings it to 0, so the attack must
    // come on the 64th frame and not before.
    BinaryFrames(63);
    EXPECT_EQ(Messages(enemy).Count(AttackMessageLog::kAttack), 1);
    BinaryFrames(1);
    EXPECT_EQ(Messages(enemy).Count(AttackMessageLog::kAttack), 2);
    EXPECT_EQ(Messages(enemy).Count(AttackMessageLog::kReset), 0);
}

TEST_F(EnemyBaseAITest, AnAttackInRangeIsAbandonedWhenTheHeroineLeavesUnlessTheKindMayFinishIt) {
    struct Case {
        bool isMissingQuickMove;
        bool isAttacking;
        bool reset;
    };
    // An attack already under way survives her leaving when the quick-move flag is off. In the
    // other three rows the wait is dropped and the kind is told to reset.
    const Case cases[] = {
        {true, true, true}, {true, false, true}, {false, false, true}, {false, true, false}};
    WallAbove();
    // At distance 2 she is in plain view but outside the attack range of 1, so sight plays no part
    // in the reset.
    PlaceHeroine({0.0f, 2.0f});
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "quick " << check.isMissingQuickMove << " attacking " << check.isAttacking);
        EnemyBase& enemy =
            ActiveEnemy([&check](EnemyBase& core) { core.isMissingQuickMove = check.isMissingQuickMove; });
        enemy.aimode = AImode::Ditected;
        enemy.isAttacking = check.isAttacking;
        enemy.isAttackWait = true;
        enemy.FixedRotate = true;
        Frames(1);
        EXPECT_EQ(Messages(enemy).Count(AttackMessageLog::kReset), check.reset ? 1 : 0);
        EXPECT_EQ(enemy.isAttackWait, !check.reset);
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyBaseAITest, TheWalkBackHoldsTheModeTimerUntilWithinAFifthOfAUnit) {
    struct Case {
        float lastSightingX;
        bool held;
    };
    // The enemy stands at the origin, so x is the distance left to walk. Exactly 0.2 still counts
    // as on the way; arrival needs less than that.
    const Case cases[] = {{0.2f, true}, {0.19f, false}, {0.0f, false}};
    for (const Case& check : cases) {
        SCOPED_TRACE(check.lastSightingX);
        EnemyBase& enemy = ActiveEnemy();
        enemy.LastDitectedPos = {check.lastSightingX, 0.0f, 0.0f};
        enemy.ModeChangeTimeCount = 0.5f;
        // Called directly and not through a frame, so the timer shows what this call did to it:
        // back to the full mode time while walking, untouched at 0.5 once arrived.
        enemy.AttackResetMove();
        EXPECT_EQ(enemy.ModeChangeTimeCount, check.held ? enemy.ModeChangeTime : 0.5f);
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyBaseAITest, ALostHeroineIsFollowedToTheLastSightingAndGivenUpOnlyAfterArriving) {
    WallAbove();
    WalkableRoom({-1.0f, -1.0f}, {3.0f, 1.0f});
    PlaceHeroine({0.0f, 5.0f});
    EnemyBase& enemy = ActiveEnemy([](EnemyBase& core) { core.UseNavMesh = true; });
    const engine::Vector2 lastSighting{2.5f, 0.0f};
    enemy.aimode = AImode::Ditected;
    enemy.LastDitectedPos = lastSighting;
    // The enemy starts as if it had lost her this moment, with the full lost time on its timer and
    // a sighting 2.5 units away.
    enemy.ModeChangeTimeCount = enemy.ModeChangeLostTime;

    int frame = 0;
    int arrival = -1;
    // The limit of 3000 frames, 50 seconds, makes an enemy that never gives up fail the checks
    // below instead of hanging the run.
    while (enemy.aimode == AImode::Ditected && frame < 3000) {
        Frames(1);
        ++frame;
        // This is the same 0.2 limit below which the walk back lets the mode timer run.
        if (arrival < 0 && engine::Distance(Body(enemy), lastSighting) < 0.2f) {
            arrival = frame;
        }
    }
    ASSERT_GT(arrival, 0);
    EXPECT_EQ(enemy.aimode, AImode::Idle);
    EXPECT_GT(static_cast<float>(arrival) * kFrame, enemy.ModeChangeTime);  // the timer was held on the way
    // From arrival the timer runs its full 3 seconds, about 180 frames. The tolerance of 2.5
    // frames covers rounding and the order of moving and counting within a frame.
    EXPECT_NEAR(static_cast<float>(frame - arrival) * kFrame, enemy.ModeChangeTime, 2.5f * kFrame);
    EXPECT_FLOAT_EQ(enemy.NavAgent->speed(), enemy.NavMoveSpeed);
    EXPECT_GT(Messages(enemy).Count(AttackMessageLog::kReset), 0);
    EXPECT_EQ(enemy.NavAgent->destination(), Body(enemy));  // given up, it stands
}

class EnemyBaseTeleportTest : public EnemyBaseAITest {
protected:
    // A ring of walls half a unit around the heroine at the origin: every point 0.9 from her is behind
    // one of them. Returns the wall on her left.
    engine::GameObject& WallRingAroundHeroine() {
        PlaceHeroine({0.0f, 0.0f});
        Wall({0.0f, 0.5f}, {1.2f, 0.1f});
        Wall({0.0f, -0.5f}, {1.2f, 0.1f});
        Wall({0.5f, 0.0f}, {0.1f, 1.2f});
        return Wall({-0.5f, 0.0f}, {0.1f, 1.2f});
    }

    EnemyBase& Teleporter() {
        EnemyBase& enemy = ActiveEnemy([](EnemyBase& core) { core.isTeleport = true; }, {3.0f, 0.0f});
        enemy.aimode = AImode::Ditected;
        // A timer of 100 seconds keeps it in Ditected mode for the whole test.
        enemy.ModeChangeTimeCount = 100.0f;
        // The last sighting is its own position, so it has nowhere to walk and any change of
        // position comes from the jump.
        enemy.LastDitectedPos = {3.0f, 0.0f, 0.0f};
        return enemy;
    }
};

TEST_F(EnemyBaseTeleportTest, AWalledOffTeleportIsRetriedEveryStepAndTheHeroineMovingHoldsIt) {
    engine::GameObject& leftWall = WallRingAroundHeroine();
    EnemyBase& enemy = Teleporter();
    BinaryFrames(10);
    EXPECT_EQ(Body(enemy), engine::Vector2(3.0f, 0.0f));
    // The delay started at 0, so each of the ten steps tried to jump and found no open point. A
    // failed try does not restart the delay, and the count simply runs on below zero.
    EXPECT_EQ(enemy.TeleportDelayCount, -10.0f * kBinaryFrame);

    leftWall.SetActive(false);
    heroine().isMoving = true;
    // The AI is called directly so that the moving flag is still set when it is read. The
    // unchanged count shows that her movement stops the countdown as well as the jump.
    enemy.AI_Update();
    EXPECT_EQ(Body(enemy), engine::Vector2(3.0f, 0.0f));
    EXPECT_EQ(enemy.TeleportDelayCount, -10.0f * kBinaryFrame);

    heroine().isMoving = false;
    BinaryFrames(1);
    // With the left wall off, the left point is the one open landing place, so the result is known
    // despite there being four candidates. The agent has to move with the body, or it would go on
    // steering from the old place.
    EXPECT_TRUE(isNear(Body(enemy), {-0.9f, 0.0f}));
    EXPECT_TRUE(isNear(enemy.NavObj->transform().position(), {-0.9f, 0.0f}));
    EXPECT_EQ(enemy.TeleportDelayCount, enemy.TeleportDelay);
    EXPECT_EQ(enemy.EvadeDelayCount, enemy.EvadeDelay);
    // One per step out of range, and one more for the jump.
    EXPECT_EQ(Messages(enemy).Count(AttackMessageLog::kReset), 13);
}

TEST_F(EnemyBaseTeleportTest, ATeleportCountsItsDelayAndLandsOnAnOpenPointBesideTheHeroine) {
    PlaceHeroine({0.0f, 0.0f});
    EnemyBase& enemy = Teleporter();
    // The first frame leaves 1/64 on the delay; the second brings it to 0 and jumps in the same
    // step.
    enemy.TeleportDelayCount = 2.0f * kBinaryFrame;
    BinaryFrames(1);
    EXPECT_EQ(Body(enemy), engine::Vector2(3.0f, 0.0f));
    BinaryFrames(1);
    const engine::Vector2 landed = Body(enemy);
    const std::vector<engine::Vector2> candidates = {
        {0.0f, 0.9f}, {0.0f, -0.9f}, {0.9f, 0.0f}, {-0.9f, 0.0f}};
    // There are no walls here, so all four points are open and any of them is a correct landing.
    EXPECT_TRUE(std::any_of(candidates.begin(), candidates.end(),
                            [landed](engine::Vector2 candidate) { return isNear(landed, candidate); }));
}

TEST_F(EnemyBaseTeleportTest, AJumpGivesATenthOfASecondOfInvincibility) {
    EnemyBase& enemy = ActiveEnemy();
    enemy.TeleportCommon({1.0f, 1.0f});
    EXPECT_EQ(enemy.InvinsibleTime, 0.1f);
    // Six frames are 0.09375 s, just under the 0.1, and the seventh makes 0.109375 s.
    BinaryFrames(6);
    EXPECT_GT(enemy.InvinsibleTime, 0.0f);
    BinaryFrames(1);
    EXPECT_LE(enemy.InvinsibleTime, 0.0f);
}

// As with the teleporter, a long mode timer and a last sighting at its own position keep a dodger
// still, so a change of position means a dodge.
class EnemyBaseEvadeTest : public EnemyBaseAITest {
protected:
    EnemyBase& Dodger(engine::Vector2 at = {0.0f, 0.0f}) {
        EnemyBase& enemy = ActiveEnemy([](EnemyBase& core) { core.isEvade = true; }, at);
        enemy.aimode = AImode::Ditected;
        enemy.ModeChangeTimeCount = 100.0f;
        enemy.LastDitectedPos = at;
        return enemy;
    }
};

TEST_F(EnemyBaseEvadeTest, OneShotLetsAtMostOneOfSeveralEnemiesDodge) {
    PlaceHeroine({0.0f, -3.0f});
    std::vector<EnemyBase*> enemies = {&Dodger({-2.0f, 0.0f}), &Dodger({0.0f, 0.0f}), &Dodger({2.0f, 0.0f})};
    const auto dodgers = [&enemies] {
        return std::count_if(enemies.begin(), enemies.end(),
                             [](const EnemyBase* enemy) { return enemy->InvinsibleTime > 0.0f; });
    };
    // The flag marks a shot for the enemies to react to. The enemy that dodges clears it, so those
    // updated after it in the same frame find no shot.
    heroine().isPlayerShotFrame = true;
    Frames(1);
    EXPECT_EQ(dodgers(), 1);
    EXPECT_FALSE(heroine().isPlayerShotFrame);

    // Ten frames are about 0.17 s, which outlasts the 0.1 s of invincibility, so the first dodger
    // is not counted again for the second shot.
    Frames(10);
    heroine().isPlayerShotFrame = true;
    Frames(1);
    EXPECT_LE(dodgers(), 1);
    EXPECT_FALSE(heroine().isPlayerShotFrame);
}

TEST_F(EnemyBaseEvadeTest, OnlyADetectedEnemyOutOfItsDelayAndNotAttackingDodges) {
    struct Case {
        bool isEvade;
        AImode mode;
        bool isAttacking;
        float delay;
        bool dodges;
    };
    // The first row meets all the conditions, and each later row breaks one of them. A delay of
    // 0.001 is already enough to hold the dodge back.
    const Case cases[] = {
        {true, AImode::Ditected, false, 0.0f, true}, {true, AImode::Ditected, false, 0.001f, false},
        {true, AImode::Homing, false, 0.0f, false},  {true, AImode::Idle, false, 0.0f, false},
        {true, AImode::Ditected, true, 0.0f, false}, {false, AImode::Ditected, false, 0.0f, false},
    };
    PlaceHeroine({0.0f, -3.0f});
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "evade " << check.isEvade << " mode " << static_cast<int>(check.mode) << " attacking "
                     << check.isAttacking << " delay " << check.delay);
        EnemyBase& enemy = Dodger();
        enemy.isEvade = check.isEvade;
        enemy.aimode = check.mode;
        enemy.isAttacking = check.isAttacking;
        enemy.EvadeDelayCount = check.delay;
        // Called directly, without a frame, so the invincibility can be compared with exactly 0.1
        // before any time is taken from it.
        enemy.Evade();
        EXPECT_EQ(Body(enemy) != engine::Vector2(0.0f, 0.0f), check.dodges);
        EXPECT_EQ(enemy.InvinsibleTime == 0.1f, check.dodges);
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyBaseEvadeTest, ADodgeGoesSidewaysToTheSideTheHeroineCanSeeAndNowhereWhenBothAreWalled) {
    PlaceHeroine({0.0f, -3.0f});
    // The box covers x 0.2 to 0.8 at the height of y -1.5. Her line to the right-hand place (0.5,
    // 0) crosses there at x 0.25 and is blocked; the line to the left crosses at -0.25 and is
    // free.
    engine::GameObject& rightBlock = Wall({0.5f, -1.5f}, {0.6f, 0.2f});
    // Eight tries guard against luck: an enemy that picked its side blindly would go left every
    // time in just 1 of 256 runs.
    for (int attempt = 0; attempt < 8; ++attempt) {
        EnemyBase& enemy = Dodger();
        enemy.Evade();
        EXPECT_TRUE(isNear(Body(enemy), {-0.5f, 0.0f}));
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
    // The mirror image of the first box closes the left side too.
    Wall({-0.5f, -1.5f}, {0.6f, 0.2f});
    EnemyBase& walledIn = Dodger();
    walledIn.Evade();
    EXPECT_EQ(Body(walledIn), engine::Vector2(0.0f, 0.0f));
    // A dodge that finds no place must not grant invincibility either, or a cornered enemy would
    // shrug off shots while standing still.
    EXPECT_EQ(walledIn.InvinsibleTime, 0.0f);
    EXPECT_TRUE(rightBlock.activeSelf());
}

}  // namespace
}  // namespace game
