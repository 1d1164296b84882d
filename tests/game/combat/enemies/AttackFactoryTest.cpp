// The factory hands each attack to its own slot's template and refuses a homing missile at its limit.
#include <gtest/gtest.h>

#include "game/combat/enemies/EnemyHomingMissile.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {
namespace {

class AttackFactoryTest : public AttackFixture {};

TEST_F(AttackFactoryTest, AMissileAtItsLimitIsRefusedAndTheLimitIsStillKept) {
    EnemyHomingMissile::ActiveCount = 3;
    EXPECT_FALSE(factory().MissileShot(&Owner(), {0, 0}, 0, 10, 0, 1, 0, 0.3f, 1, 0, 0.32f, 1, 1, 3));
    EXPECT_EQ(factory().MissileRimitCount, 3);
    EXPECT_EQ(ActiveInPool<EnemyHomingMissile>(), 0);
}

}  // namespace
}  // namespace game
