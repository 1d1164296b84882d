// The kind components answer the core's two messages by name: a reset ends the core's attack, and an
// attack is taken without a word while no kind has an attack of its own yet.
#include <gtest/gtest.h>

#include <functional>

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
        {"Enemy_ShotType", [](engine::GameObject& object) { object.AddComponent<Enemy_ShotType>(); }},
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
        EXPECT_TRUE(warnings.Texts().empty()) << warnings.Texts().front();
    }
}

}  // namespace
}  // namespace game
