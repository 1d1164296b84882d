// The enemy core's frame step: what a boss still runs, when an ordinary enemy's AI may run, what
// forces homing, and the visual steps (sprite turning, spinning parts, invincibility sprites, idle
// motes and the homing buff).
#include "game/combat/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/MainManager.h"
#include "game/flow/EffectManager.h"
#include "tests/game/combat/enemies/EnemyAIFixture.h"

namespace game {
namespace {

using AImode = EnemyBase::AImode;
using Size = EnemyBase::EnemySize;

constexpr float kSqrt3 = 1.7320508f;

class EnemyBaseFrameTest : public EnemyAIFixture {
protected:
    // GlobalBuffID is static, and the time scale and player control lie outside the enemy, so a
    // changed value could reach the next test.
    void TearDown() override {
        EnemyBase::GlobalBuffID = 0;
        MainManager::Required().isPlayerControllEnabled = true;
        engine::Time::SetTimeScale(1.0f);
        EnemyAIFixture::TearDown();
    }

    // Steps of 1/64 s and their small sums are exact in binary floating point, which is why tests
    // on this step can compare timers with EXPECT_EQ.
    void BinaryFrames(int count) { HeroineFixture::Frames(count, kBinaryStep); }

    // A mode timer that is still running shows whether the AI stepped.
    static bool didAIStep(const EnemyBase& enemy) { return enemy.ModeChangeTimeCount < 1.0f; }

    static EnemyBase& IdleEnemy(const Adjust& adjust = {}) {
        EnemyBase& enemy = ActiveEnemy(adjust);
        // Set after the enemy is made, because enabling fills this timer from ModeChangeTime.
        // Starting at exactly 1, one AI step brings it below didAIStep's limit.
        enemy.ModeChangeTimeCount = 1.0f;
        return enemy;
    }

    // Meant for an adjust callback: the core collects its parts by name while it is being made, so
    // the children have to exist by then.
    static void AddChildren(EnemyBase& core, const std::string& prefix, int count) {
        for (int index = 0; index < count; ++index) {
            engine::GameObject::Create(prefix + std::to_string(index), &core.gameObject());
        }
    }
};

// The first case meets all conditions and each later one breaks a single one, so a failure points
// to the condition that was lost.
TEST_F(EnemyBaseFrameTest, TheAIStepsOnlyWhenActiveUnderPlayerControlAndNotBeingDestroyed) {
    struct Case {
        bool OnActive;
        bool control;
        bool isDestroy;
        bool isUseAI;
        bool steps;
    };
    const Case cases[] = {
        {true, true, false, true, true}, {false, true, false, true, false}, {true, false, false, true, false},
        {true, true, true, true, false}, {true, true, false, false, false},
    };
    PlaceHeroine({0.0f, 5.0f});
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "active " << check.OnActive << " control " << check.control
                                        << " destroy " << check.isDestroy << " ai " << check.isUseAI);
        EnemyBase& enemy = IdleEnemy([&check](EnemyBase& core) { core.isUseAI = check.isUseAI; });
        enemy.OnActive = check.OnActive;
        enemy.isDestroy = check.isDestroy;
        // A delay of one frame runs out within the single frame stepped below, so the first case
        // can think in that same frame.
        enemy.ActiveDelay = kFrame;
        MainManager::Required().isPlayerControllEnabled = check.control;
        Frames(1);
        EXPECT_EQ(didAIStep(enemy), check.steps);
        // The delay counts down without regard to isUseAI: in the last case it reaches 0 though
        // the AI never steps.
        const bool delayRuns = check.OnActive && check.control && !check.isDestroy;
        EXPECT_EQ(enemy.ActiveDelay, delayRuns ? 0.0f : kFrame);
        MainManager::Required().isPlayerControllEnabled = true;
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

// Of three steps of delay, 1/64 s is left after two frames and the AI still waits; the third
// brings it to 0 and the AI steps in that frame, not in the one after.
TEST_F(EnemyBaseFrameTest, TheAIStartsInTheFrameTheActivationDelayReachesZero) {
    PlaceHeroine({0.0f, 5.0f});
    EnemyBase& enemy = IdleEnemy();
    enemy.ActiveDelay = 3.0f * kBinaryFrame;
    BinaryFrames(2);
    EXPECT_FALSE(didAIStep(enemy));
    BinaryFrames(1);
    EXPECT_TRUE(didAIStep(enemy));
}

TEST_F(EnemyBaseFrameTest, ABossKeepsItsBookkeepingAndTakesTheShotFlagButNeverThinks) {
    PlaceHeroine({0.0f, 5.0f});
    EnemyBase& boss = IdleEnemy();
    // Turned into a boss only after it was made, so enabling treated it as an ordinary enemy and
    // opened no boss fight.
    boss.isBoss = true;
    boss.InvinsibleTime = 1.0f;
    heroine().isPlayerShotFrame = true;
    BinaryFrames(12);
    EXPECT_FALSE(didAIStep(boss));
    EXPECT_EQ(boss.EffectCount, 0);  // no idle motes either
    // 1 - 12/64 = 0.8125, so the invincibility timer went down in each of the 12 frames.
    EXPECT_EQ(boss.InvinsibleTime, 1.0f - 12.0f * kBinaryFrame);
    EXPECT_FALSE(heroine().isPlayerShotFrame);
}

// The cases separate two causes of homing. A Middle enemy changes mode even while inactive; a
// Small one needs both HomingMode and OnActive, and without OnActive it stays Idle with the flag
// set.
TEST_F(EnemyBaseFrameTest, MiddleSizeHomesInEveryFrameAndTheHomingFlagOnlyWhileActive) {
    struct Case {
        Size size;
        bool HomingMode;
        bool OnActive;
        AImode mode;
    };
    const Case cases[] = {
        {Size::Middle, false, false, AImode::Homing},
        {Size::Middle, false, true, AImode::Homing},
        {Size::Small, true, true, AImode::Homing},
        {Size::Small, true, false, AImode::Idle},
    };
    PlaceHeroine({0.0f, 5.0f});
    EnemyBase::GlobalBuffID = 1;  // keeps the flag set while the frame runs
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "size " << static_cast<int>(check.size) << " homing "
                                        << check.HomingMode << " active " << check.OnActive);
        EnemyBase& enemy = IdleEnemy([&check](EnemyBase& core) { core.enemysize = check.size; });
        enemy.OnActive = check.OnActive;
        // Buff 1 would set a cleared flag again on an ordinary enemy. The Middle cases start
        // without the flag and are therefore made buffers, so that their size alone can cause the
        // homing.
        enemy.HomingMode = check.HomingMode;
        enemy.isBuffer = !check.HomingMode;  // a buffer does not follow the buff
        Frames(1);
        EXPECT_EQ(enemy.aimode, check.mode);
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyBaseFrameTest, TheHomingBuffSetsAndClearsTheFlagOfEveryOtherEnemy) {
    struct Case {
        int buff;
        bool isBuffer;
        bool everSeenArea;
        bool before;
        bool after;
    };
    // Buff 1 sets the flag except on a buffer, and buff 0 clears it unless the area list holds 14.
    // Buff 2 does neither: its two rows start from opposite values and keep them.
    const Case cases[] = {
        {1, false, false, false, true}, {1, true, false, false, false}, {0, false, false, true, false},
        {0, false, true, true, true},   {2, false, false, true, true},  {2, false, false, false, false},
    };
    PlaceHeroine({0.4f, 5.0f});
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "buff " << check.buff << " buffer " << check.isBuffer << " area "
                                        << check.everSeenArea << " before " << check.before);
        record().AreaElement_List = check.everSeenArea ? std::vector<int>{14} : std::vector<int>{};
        EnemyBase& enemy = IdleEnemy([&check](EnemyBase& core) { core.isBuffer = check.isBuffer; });
        EnemyBase::GlobalBuffID = check.buff;
        enemy.OnActive = false;
        enemy.HomingMode = check.before;
        Frames(1);
        EXPECT_EQ(enemy.HomingMode, check.after);
        const bool followsHeroine = check.buff == 1 && !check.isBuffer;
        // The buff also writes the heroine's position to LastDitectedPos. Comparing the equality
        // itself with followsHeroine checks both ways: written for an ordinary enemy under buff 1,
        // different in the other rows.
        EXPECT_EQ(enemy.LastDitectedPos == engine::Vector3(0.4f, 5.0f, 0.0f), followsHeroine);
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

// Frames pass at time scale 0, but the buff step does nothing until time runs again.
TEST_F(EnemyBaseFrameTest, TheBuffRestsWhileTimeStands) {
    EnemyBase& enemy = IdleEnemy();
    EnemyBase::GlobalBuffID = 1;
    engine::Time::SetTimeScale(0.0f);
    Frames(3);
    EXPECT_FALSE(enemy.HomingMode);
    engine::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_TRUE(enemy.HomingMode);
}

TEST_F(EnemyBaseFrameTest, ASmallEnemyGivesWayToNoOneWhileItAttacks) {
    struct Case {
        Size size;
        bool isAttacking;
        int priority;
    };
    // A small enemy's priority is its speed in hundredths (content 0.3); a middle one keeps its own.
    const Case cases[] = {{Size::Small, false, 30},
                          {Size::Small, true, 0},
                          {Size::Middle, false, 50},
                          {Size::Middle, true, 50}};
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "size " << static_cast<int>(check.size) << " attacking " << check.isAttacking);
        EnemyBase& enemy = IdleEnemy([&check](EnemyBase& core) { core.enemysize = check.size; });
        // Enabling leaves 30 on a Small enemy and 0 on a Middle one. Starting from 50, a 30 or 0
        // found on a Small enemy was written by the frame step, and a 50 on a Middle one shows it
        // was left alone.
        enemy.NavAgent->SetAvoidancePriority(50);
        enemy.isAttacking = check.isAttacking;
        Frames(1);
        EXPECT_EQ(enemy.NavAgent->avoidancePriority(), check.priority);
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyBaseFrameTest, DecorativePartsSpinAtTheirOwnSpeeds) {
    // Two parts keep the signs of their speeds; a lone part's sign is drawn when the enemy is
    // enabled, hence the fabs below.
    EnemyBase& pair = IdleEnemy([](EnemyBase& core) {
        AddChildren(core, EnemyBase::PartNames::RotateObject, 2);
        core.RotateObject_Speed = {90.0f, -45.0f};
    });
    EnemyBase& single = IdleEnemy([](EnemyBase& core) {
        AddChildren(core, EnemyBase::PartNames::RotateObject, 1);
        core.RotateObject_Speed = {90.0f};
    });
    // 64 frames make exactly one second, so the angle equals the speed; 90/64 = 1.40625 degrees
    // per frame adds up without rounding.
    BinaryFrames(64);
    EXPECT_EQ(pair.RotateObject[0]->transform().localRotation(), 90.0f);
    EXPECT_EQ(pair.RotateObject[1]->transform().localRotation(), -45.0f);
    EXPECT_EQ(std::fabs(single.RotateObject[0]->transform().localRotation()), 90.0f);  // either way round
}

TEST_F(EnemyBaseFrameTest, InvincibilitySpritesBlinkAndGrowAlongAStraightLineThenShrinkAway) {
    EnemyBase& enemy = IdleEnemy([](EnemyBase& core) {
        AddChildren(core, EnemyBase::PartNames::InvinsibleEffect, 2);
        for (int index = 0; index < 2; ++index) {
            engine::GameObject& sprite =
                *Part(core, std::string(EnemyBase::PartNames::InvinsibleEffect) + std::to_string(index));
            // The core holds these parts as renderers it can switch on and off, so each needs one
            // before it is collected.
            sprite.AddComponent<engine::SpriteRenderer>();
            sprite.transform().SetLocalScale(engine::Vector3::Zero());
        }
    });
    ASSERT_EQ(enemy.InvinsibleEffect.size(), 2u);
    const auto scaleOf = [&enemy](size_t index) {
        return enemy.InvinsibleEffect[index]->transform().localScale();
    };
    // Each frame the scale travels 10 / 64 along the diagonal, 10 / 64 / sqrt(3) on each axis.
    const float axisStep = 10.0f * kBinaryFrame / kSqrt3;

    enemy.InvinsibleTime = 1.0f;
    // The first frame switches the sprite off and the second switches it on again: the blink
    // changes once per frame.
    BinaryFrames(1);
    EXPECT_NEAR(scaleOf(0).x, axisStep, 1e-6f);
    EXPECT_NEAR(scaleOf(1).z, axisStep, 1e-6f);
    EXPECT_FALSE(enemy.InvinsibleEffect[0]->enabled());
    BinaryFrames(1);
    EXPECT_TRUE(enemy.InvinsibleEffect[0]->enabled());
    BinaryFrames(3);
    EXPECT_NEAR(scaleOf(0).y, 5.0f * axisStep, 1e-5f);
    // Five steps of about 0.0902 give 0.451; a sixth would give 0.541 and is cut off at the full
    // 0.48, where the scale then stays.
    BinaryFrames(1);
    EXPECT_EQ(scaleOf(0), engine::Vector3(0.48f, 0.48f, 0.48f));
    BinaryFrames(10);
    EXPECT_EQ(scaleOf(1), engine::Vector3(0.48f, 0.48f, 0.48f));

    // Ending the invincibility reverses the travel at the same rate: 0.48 - 3 x 0.0902 = 0.209
    // after three frames, and by the sixth the scale stops at exactly zero instead of turning
    // negative.
    enemy.InvinsibleTime = 0.0f;
    BinaryFrames(3);
    EXPECT_NEAR(scaleOf(0).x, 0.48f - 3.0f * axisStep, 1e-5f);
    BinaryFrames(3);
    EXPECT_EQ(scaleOf(0), engine::Vector3::Zero());
}

class EnemyBaseSpriteTurnTest : public EnemyBaseFrameTest {
protected:
    // A turning enemy at the origin that does not think, so only the frame's visual step moves its flags.
    EnemyBase& Turner(float startRotation) {
        EnemyBase& enemy = IdleEnemy([](EnemyBase& core) {
            core.spritemode = EnemyBase::SpriteMode::Rotate;
            core.isUseAI = false;
        });
        // The start angle is set after the enemy is made, since enabling may itself turn
        // SpriteRoot.
        enemy.SpriteRoot->transform().SetRotation(startRotation);
        return enemy;
    }
    float SpriteRotation(const EnemyBase& enemy) const { return enemy.SpriteRoot->transform().rotation(); }
};

TEST_F(EnemyBaseSpriteTurnTest, TheSpriteTurnsPartOfTheWayTowardWhereTheModeLooks) {
    struct Case {
        const char* what;
        AImode mode;
        bool isAttacking;
        bool isAttackingRotate;
        bool isAttackWait;
        float start;
        // The numbers follow from a blend of 10/64 = 0.15625 between two rotations held as half
        // angles. From 0 to 90: atan2(0.15625 x sin 45, 0.84375 + 0.15625 x cos 45) = 6.6045
        // degrees, doubled 13.2091. A plain blend of the angles would give 14.0625.
        float turned;  // after one frame of 1/64 s: a sixth of the way and a bit less, as nlerp goes
        bool fixed;
    };
    // Search point to the left (90), heroine to the right (-90), motion straight up (0).
    const Case cases[] = {
        {"idle looks at the search point", AImode::Idle, false, false, false, 0.0f, 13.209080f, false},
        {"search looks at the search point", AImode::Search, false, false, false, 0.0f, 13.209080f, false},
        {"waiting in range looks at her", AImode::Ditected, false, false, true, 0.0f, -13.209080f, false},
        {"homing follows its motion", AImode::Homing, false, false, false, 90.0f, 76.790920f, false},
        {"an attack freezes it", AImode::Ditected, true, false, true, 30.0f, 30.0f, true},
        {"unless it turns while attacking", AImode::Ditected, true, true, true, 0.0f, -13.209080f, false},
    };
    PlaceHeroine({1.0f, 0.0f});
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        EnemyBase& enemy = Turner(check.start);
        enemy.aimode = check.mode;
        enemy.SearchPos = {-1.0f, 0.0f, 0.0f};
        enemy.BeforeFramePos = {0.0f, -1.0f, 0.0f};
        enemy.isAttacking = check.isAttacking;
        enemy.isAttackingRotate = check.isAttackingRotate;
        enemy.isAttackWait = check.isAttackWait;
        BinaryFrames(1);
        EXPECT_NEAR(SpriteRotation(enemy), check.turned, 1e-4f);
        // FixedRotate records the freeze: an attack without isAttackingRotate sets it, and the
        // sprite keeps its 30 degrees.
        EXPECT_EQ(enemy.FixedRotate, check.fixed);
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyBaseSpriteTurnTest, TheSpriteTurnsTheShortWayRoundAndStaysWhenFrozenOrInactive) {
    EnemyBase& across = Turner(170.0f);
    // A unit vector at -170 degrees, seen from the origin. From 170 the short way crosses 180 and
    // covers 20 degrees, of which one frame's blend takes 3.1158; the long way would lead back
    // through 0.
    across.SearchPos = engine::Vector3(engine::Mathf::DirectionFromAngle(-170.0f));
    EnemyBase& frozen = Turner(30.0f);
    frozen.aimode = AImode::Homing;
    frozen.FixedRotate = true;
    EnemyBase& inactive = Turner(30.0f);
    inactive.OnActive = false;
    BinaryFrames(1);
    EXPECT_NEAR(SpriteRotation(across), 173.115789f, 1e-3f);
    EXPECT_NEAR(SpriteRotation(frozen), 30.0f, 1e-4f);
    EXPECT_EQ(SpriteRotation(inactive), 30.0f);
}

// The enemy stays at the origin, so lastX is its distance from the stored point. At 0.05 the old
// point is kept, at 0.06 the present position replaces it; keeping it lets small moves add up to a
// usable direction.
TEST_F(EnemyBaseSpriteTurnTest, TheDirectionOfMotionIsRenewedOnlyAfterMoreThanAStep) {
    struct Case {
        float lastX;
        bool renewed;
    };
    const Case cases[] = {{0.05f, false}, {0.06f, true}};
    for (const Case& check : cases) {
        SCOPED_TRACE(check.lastX);
        EnemyBase& enemy = Turner(0.0f);
        enemy.spritemode = EnemyBase::SpriteMode::None;  // renewed in every mode
        enemy.BeforeFramePos = {check.lastX, 0.0f, 0.0f};
        Frames(1);
        EXPECT_EQ(enemy.BeforeFramePos.x, check.renewed ? 0.0f : check.lastX);
        engine::Destroy(&enemy.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyBaseFrameTest, AnOrdinaryEnemyLeavesAMoteEverySixthFrameAndAHomingBufferASparkEveryTenth) {
    if (!EffectManager::Instance) {
        engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    }
    const engine::ParticleSystem& motes = *EffectManager::Instance->SimpleParticles[2];
    const engine::ParticleSystem& sparks = *EffectManager::Instance->SimpleParticles[1];
    EnemyBase& buffer = IdleEnemy([](EnemyBase& core) {
        core.isBuffer = true;
        core.BuffTypeID = 1;
    });
    // Motes count frames: none after five, one on the sixth, when EffectCount starts again from 0.
    BinaryFrames(5);
    EXPECT_EQ(motes.particleCount(), 0);
    BinaryFrames(1);
    EXPECT_EQ(motes.particleCount(), 1);
    EXPECT_EQ(buffer.EffectCount, 0);
    // Sparks count time: 6/64 = 0.094 s is still short of a tenth, so the first spark comes one
    // frame after the mote.
    EXPECT_EQ(sparks.particleCount(), 0);
    BinaryFrames(1);  // 7 / 64 s: the first tenth of a second has passed
    EXPECT_EQ(sparks.particleCount(), 1);
}

}  // namespace
}  // namespace game
