// The kind components answer the core's two messages by name: the shooter begins its attack on the
// first and drops it on the second; a kind without an attack of its own yet takes the attack without
// a word and ends the core's attack on a reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/combat/enemies/Enemy_MeleeType.h"
#include "game/combat/enemies/Enemy_ShotType.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace game {
namespace {

class EnemyKindMessagesTest : public EnemyFixture {};

TEST_F(EnemyKindMessagesTest, EachKindTakesTheCoresMessagesAndAResetEndsTheAttack) {
    struct Case {
        const char* kind;
        std::function<void(engine::GameObject&)> add;
    };
    const Case cases[] = {
        {"Enemy_MeleeType", [](engine::GameObject& object) { object.AddComponent<Enemy_MeleeType>(); }},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.kind);
        EnemyBase& core = MakeEnemy([&kind](EnemyBase& enemy) { kind.add(enemy.gameObject()); });
        engine::LogCapture warnings(engine::LogLevel::Warning);
        core.isAttacking = true;
        core.gameObject().SendMessage("Enemy_Attack");
        EXPECT_TRUE(core.isAttacking);
        core.gameObject().SendMessage("Enemy_AttackReset");
        EXPECT_FALSE(core.isAttacking);
        for (const std::string& warning : warnings.Texts()) {
            EXPECT_EQ(warning.find("SendMessage"), std::string::npos) << warning;  // both found by name
        }
    }
}

TEST_F(EnemyKindMessagesTest, TheShooterBeginsItsAttackOnTheMessageAndAResetDropsIt) {
    EnemyBase& core = MakeEnemy([](EnemyBase& enemy) { enemy.gameObject().AddComponent<Enemy_ShotType>(); });
    const Enemy_ShotType& shot = *core.gameObject().GetComponent<Enemy_ShotType>();
    core.gameObject().SendMessage("Enemy_Attack");
    EXPECT_TRUE(core.isAttacking);
    EXPECT_TRUE(core.FixedRotate);
    EXPECT_TRUE(shot.onAttackSigh);
    core.gameObject().SendMessage("Enemy_AttackReset");
    EXPECT_FALSE(core.isAttacking);
    EXPECT_FALSE(core.FixedRotate);
    EXPECT_FALSE(shot.onAttackSigh);
}

}  // namespace
}  // namespace game
