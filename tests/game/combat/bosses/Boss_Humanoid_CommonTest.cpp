// The boss driver's hand-overs from the enemy core: the intro state, the switch-on, the clean slate of a
// phase change and the thrown body of a defeat.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "game/combat/bosses/Boss_Humanoid_Common.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace game {
namespace {

constexpr float kTemplateGravity = 0.5f;

std::shared_ptr<engine::AnimatorController> BossStates() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* state : {"Idle", "BattleStart", "Destroy"}) {
        engine::AnimatorState looping;
        looping.name = state;
        looping.loop = true;
        controller->states.push_back(looping);
    }
    return controller;
}

engine::Routine RaiseAfterASecond(bool* raised) {
    co_await engine::WaitForSeconds(1.0f);
    *raised = true;
}

class Boss_Humanoid_CommonTest : public EnemyFixture {
protected:
    // A humanoid boss: a physics body on its moving part and an animator on its drawn part.
    Boss_Humanoid_Common& MakeBoss(float gravity = kTemplateGravity) {
        EnemyBase& core = MakeEnemy([gravity](EnemyBase& boss) {
            boss.isBoss = true;
            boss.isHumanoidBoss = true;
            auto* physics = Part(boss, EnemyBase::PartNames::BaseObj)->AddComponent<engine::Rigidbody2D>();
            physics->SetGravityScale(gravity);
            Part(boss, EnemyBase::PartNames::SpriteRoot)
                ->AddComponent<engine::Animator>()
                ->SetController(BossStates());
            boss.gameObject().AddComponent<Boss_Humanoid_Common>();
        });
        boss = &core;
        return *core.GetComponent<Boss_Humanoid_Common>();
    }
    engine::Rigidbody2D& Body() const {
        return *Part(*boss, EnemyBase::PartNames::BaseObj)->GetComponent<engine::Rigidbody2D>();
    }
    engine::Animator& Animator() const {
        return *Part(*boss, EnemyBase::PartNames::SpriteRoot)->GetComponent<engine::Animator>();
    }
    // The hand-overs stop what the driver runs: a routine of its own that would finish a second later.
    void StartOwnRoutine(Boss_Humanoid_Common& driver) { driver.StartCoroutine(RaiseAfterASecond(&raised)); }

    EnemyBase* boss = nullptr;
    bool raised = false;
    engine::LogCapture info{engine::LogLevel::Info};
};

TEST_F(Boss_Humanoid_CommonTest, FindsItsCoreAndSwitchesItOnAtTheBattleStartAfterTheIntroState) {
    Boss_Humanoid_Common& driver = MakeBoss();
    EXPECT_EQ(driver.enemybase.get(), boss);

    driver.BattleStartAction();
    EXPECT_EQ(Animator().currentStateName(), "BattleStart");
    EXPECT_FALSE(boss->OnActive) << "the intro alone leaves the boss idle";

    driver.BattleStart();
    EXPECT_TRUE(boss->OnActive);
}

TEST_F(Boss_Humanoid_CommonTest, APhaseChangeLogsTheNewPhaseRestoresGravityAndStopsTheDriversRoutines) {
    Boss_Humanoid_Common& driver = MakeBoss();
    boss->PhaseCount = 2;
    Body().SetGravityScale(0.0f);  // a pattern that floats
    StartOwnRoutine(driver);

    driver.PhaseChange();
    EXPECT_TRUE(info.Contains("PhaseChange:2"));
    EXPECT_FLOAT_EQ(Body().gravityScale(), kTemplateGravity);
    Frames(90, 1.0 / 60.0);
    EXPECT_FALSE(raised);
    EXPECT_EQ(Animator().currentStateName(), "Idle") << "a phase change plays no state of its own";
}

TEST_F(Boss_Humanoid_CommonTest, TheDefeatStopsTheBodyAndThrowsItWithTheDestroyState) {
    Boss_Humanoid_Common& driver = MakeBoss(0.0f);
    Body().SetGravityScale(2.0f);
    Body().SetVelocity({5.0f, -5.0f});
    StartOwnRoutine(driver);

    driver.BossDestroy();
    EXPECT_TRUE(info.Contains("BossDestroy"));
    EXPECT_FLOAT_EQ(Body().gravityScale(), 0.0f);
    EXPECT_EQ(Animator().currentStateName(), "Destroy");
    // One fixed step of 0.02 s with the force (100, 200) on a body of mass 1, from rest: (2, 4).
    Frames(2, 1.0 / 60.0);
    EXPECT_NEAR(Body().velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Body().velocity().y, 4.0f, 1e-4f);
    Frames(60, 1.0 / 60.0);
    EXPECT_FALSE(raised);
}

TEST_F(Boss_Humanoid_CommonTest, ABossWithoutBodyOrAnimatorTakesEveryHandOver) {
    EnemyBase& core =
        MakeEnemy([](EnemyBase& bare) { bare.gameObject().AddComponent<Boss_Humanoid_Common>(); });
    Boss_Humanoid_Common& driver = *core.GetComponent<Boss_Humanoid_Common>();
    driver.BattleStartAction();
    driver.BattleStart();
    driver.PhaseChange();
    driver.BossDestroy();
    EXPECT_TRUE(core.OnActive);
    EXPECT_TRUE(info.Contains("BossDestroy"));
}

}  // namespace
}  // namespace game
