// A light target's hits: an invincible one takes every hit and loses none, a switched-off one comes
// back with all its hits, and with charm 143 a boss satellite starts a fifth of its hits short,
// rounded down.
#include "game/combat/enemies/EnemyBase_Light.h"

#include <gtest/gtest.h>

#include "tests/game/combat/player/BulletFixture.h"

namespace game {
namespace {

class EnemyBaseLightTest : public BulletFixture {};

TEST_F(EnemyBaseLightTest, CharmOneFortyThreeTakesAFifthOfABossBitsHitsRoundedDown) {
    struct Case {
        int lifeMax;
        int life;
    };
    HoldCharms({143});
    for (const Case check : {Case{10, 8}, Case{5, 4}, Case{4, 4}}) {
        SCOPED_TRACE(check.lifeMax);
        EnemyBase_Light& bit = LightTarget({50, 50}, check.lifeMax, 0.0f);
        bit.gameObject().SetActive(false);
        bit.gameObject().SetActive(true);
        EXPECT_EQ(bit.Life, check.life);
    }
}

TEST_F(EnemyBaseLightTest, AnInvincibleTargetNeverLosesAHitAndAnEnabledOneHasThemAllBack) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase_Light& shielded = LightTarget({50, 50}, 2, 0.0f);
    shielded.isInvinsible = true;
    EnemyBase_Light& plain = LightTarget({60, 60}, 2, 0.0f);
    plain.objecttype = EnemyBase_Light::ObjectType::Missile;
    HoldCharms({143});

    for (int shot = 0; shot < 3; ++shot) {
        Fire({0, 0}, 0).ColliderHit(shielded.gameObject(), {0, 0.5f}, 0);
    }
    Fire({0, 0}, 0).ColliderHit(plain.gameObject(), {0, 0.5f}, 0);
    Fire({0, 0}, 0).ColliderHit(plain.gameObject(), {0, 0.5f}, 0);

    EXPECT_EQ(shielded.Life, 2);
    EXPECT_TRUE(shielded.gameObject().activeSelf());
    ASSERT_FALSE(plain.gameObject().activeSelf());
    plain.gameObject().SetActive(true);
    EXPECT_EQ(plain.Life, 2);
}

}  // namespace
}  // namespace game
