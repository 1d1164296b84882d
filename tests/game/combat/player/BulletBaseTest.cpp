// What one touch of a player bullet does: damage that falls off beyond the gun's distance and stays
// fallen for the next pass-through, the 0.1 s in which an enemy hit once is not touched again, the
// hand-over to a light target that counts hits, and the erased bullet's second unseen before it goes
// back to its gun's pool.
#include "game/combat/player/BulletBase.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/game/combat/player/BulletFixture.h"

namespace game {
namespace {

// Touches are made by calling ColliderHit with a chosen point, while the enemies stand far from
// the bullet, so no collision of the running game adds a hit of its own.
class BulletBaseTest : public BulletFixture {
protected:
    // Each step is 0.02 s: 5 steps are 0.1 s and 50 are a second.
    void FixedSteps(int count) {
        for (int step = 0; step < count; ++step) {
            runtime->Step(0.02);
        }
    }
};

TEST_F(BulletBaseTest, DamageFallsOffBeyondTheGunsDistanceDownToItsFloor) {
    struct Case {
        std::vector<int> charms;
        float distance;
        int dealt;
    };
    // Beyond 1.0 a hit loses 20 % a unit and keeps at least half: 1.5 gives 90, 3.5 gives 50, and
    // so does 4.0. Charm 112 doubles the loss and lowers the floor to 30, so 3.0 gives 30 and not
    // 20. With charm 96 added, the loss at 1.5 is back to 10.
    const Case cases[] = {
        {{}, 1.0f, 100},   {{}, 1.5f, 90},    {{}, 3.5f, 50},     {{}, 4.0f, 50},
        {{112}, 1.5f, 80}, {{112}, 3.0f, 30}, {{112}, 10.0f, 30}, {{112, 96}, 1.5f, 90},
    };
    Arm(GunsStatus::GunType::Red, [](GunsStatus& status) { status.DamageDownDistance = 1.0f; });
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "distance " << check.distance << ", charms " << check.charms.size());
        record().ItemMods = check.charms;
        // The charm list is reloaded before the bullet is fired, so that the hit is worked out
        // with this case's charms.
        heroine().CharmListReload();
        EnemyBase& enemy = Enemy({50, 50});
        BulletBase& bullet = Fire({0, 0}, 0);

        EXPECT_TRUE(bullet.ColliderHit(enemy.gameObject(), {0, check.distance}, 0));
        EXPECT_EQ(Lost(enemy), check.dealt);
        EXPECT_EQ(bullet.DamagePoint, check.dealt);
        engine::Destroy(&enemy.gameObject());
    }
}

// The second hit starts from the 90 left by the first, not from 100. Each hit uses up one of the
// two passes, and at 0 the bullet is erased, after which even a touch on the first enemy is
// refused.
TEST_F(BulletBaseTest, APassThroughKeepsItsFallenDamageAndTheLastOneErases) {
    Arm(GunsStatus::GunType::Red, [](GunsStatus& status) { status.DamageDownDistance = 1.0f; });
    EnemyBase& first = Enemy({50, 50});
    EnemyBase& second = Enemy({60, 60});
    BulletBase& bullet = Fire({0, 0}, 0);
    bullet.PenetrateCount = 2;

    EXPECT_TRUE(bullet.ColliderHit(first.gameObject(), {0, 1.5f}, 0));
    EXPECT_FALSE(bullet.isElase);
    EXPECT_TRUE(bullet.ColliderHit(second.gameObject(), {0, 2.0f}, 0));

    EXPECT_EQ(Lost(first), 90);
    EXPECT_EQ(Lost(second), 72);  // 90 less the 20 % that 2.0 units lose
    EXPECT_EQ(bullet.PenetrateCount, 0);
    EXPECT_TRUE(bullet.isElase);
    EXPECT_FALSE(bullet.ColliderHit(first.gameObject(), {0, 1.5f}, 0));
    EXPECT_EQ(Lost(first), 90);
}

TEST_F(BulletBaseTest, AnEnemyHitIsNotTouchedAgainUntilATenthOfASecondHasPassed) {
    Arm(GunsStatus::GunType::Red, [](GunsStatus& status) { status.BulletSpeed = 0.0f; });
    EnemyBase& enemy = Enemy({50, 50});
    BulletBase& bullet = Fire({0, 0}, 0);
    // The bullet's own speed is set to 0 as well, so it stays in place while the steps run.
    bullet.BulletSpeed = 0.0f;
    bullet.PenetrateCount = 5;

    ASSERT_TRUE(bullet.ColliderHit(enemy.gameObject(), {0, 0.5f}, 0));
    // Four steps are 0.08 s, too early for a second hit, and the refused touch costs neither life
    // nor a pass. Two more make 0.12 s, and the same enemy can be hit again.
    FixedSteps(4);
    EXPECT_FALSE(bullet.ColliderHit(enemy.gameObject(), {0, 0.5f}, 0));
    EXPECT_EQ(Lost(enemy), 100);
    EXPECT_EQ(bullet.PenetrateCount, 4);

    FixedSteps(2);
    EXPECT_TRUE(bullet.ColliderHit(enemy.gameObject(), {0, 0.5f}, 0));
    EXPECT_EQ(Lost(enemy), 200);
    EXPECT_EQ(bullet.PenetrateCount, 3);
}

// 100 damage leaves 1 of 101 life, and the enemy lives; of 100 it leaves 0, and the enemy is
// destroyed. No time is stepped, so the 0.1 s of invincibility cannot run out before the third
// hit.
TEST_F(BulletBaseTest, AnEnemyLosesLifeUntilBelowOneAndAnInvincibleOneTakesNothing) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase& survivor = Enemy({50, 50}, 101);
    EnemyBase& destroyed = Enemy({60, 60}, 100);
    EnemyBase& invincible = Enemy({70, 70}, 100);
    invincible.InvinsibleTime = 0.1f;

    Fire({0, 0}, 0).ColliderHit(survivor.gameObject(), {0, 0.5f}, 0);
    Fire({0, 0}, 0).ColliderHit(destroyed.gameObject(), {0, 0.5f}, 0);
    Fire({0, 0}, 0).ColliderHit(invincible.gameObject(), {0, 0.5f}, 0);

    EXPECT_EQ(survivor.Life, 1);
    EXPECT_FALSE(survivor.isDestroy);
    EXPECT_TRUE(destroyed.isDestroy);
    EXPECT_EQ(invincible.Life, 100);
    EXPECT_FALSE(invincible.isDestroy);
}

TEST_F(BulletBaseTest, AForcedCriticalDealsTheBulletsCriticalFactor) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase& enemy = Enemy({50, 50});
    BulletBase& bullet = Fire({0, 0}, 0);
    // The critical is forced after Fire, which has set the chance to 0, so the outcome does not
    // depend on a roll: 100 * 1.5 is 150.
    bullet.isCritical = true;
    bullet.CriticalDamage = 1.5f;

    bullet.ColliderHit(enemy.gameObject(), {0, 0.5f}, 0);

    EXPECT_EQ(Lost(enemy), 150);
}

// A hit takes one life whatever its damage, and at 0 the target is switched off.
TEST_F(BulletBaseTest, ALightTargetCountsOneHitPerDelayAndSwitchesOffAtTheLast) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase_Light& target = LightTarget({50, 50}, 3, 0.2f);

    EXPECT_TRUE(Fire({0, 0}, 0).ColliderHit(target.gameObject(), {0, 0.5f}, 0));
    // After 0.1 s the second hit falls within the 0.2 s delay and is ignored. Six more steps make
    // 0.22 s since the first hit but only 0.12 s since the ignored one, so an ignored hit does not
    // start the delay anew.
    FixedSteps(5);
    Fire({0, 0}, 0).ColliderHit(target.gameObject(), {0, 0.5f}, 0);
    EXPECT_EQ(target.Life, 2);

    FixedSteps(6);
    Fire({0, 0}, 0).ColliderHit(target.gameObject(), {0, 0.5f}, 0);
    EXPECT_EQ(target.Life, 1);
    FixedSteps(11);
    Fire({0, 0}, 0).ColliderHit(target.gameObject(), {0, 0.5f}, 0);
    EXPECT_EQ(target.Life, 0);
    EXPECT_FALSE(target.gameObject().activeSelf());
}

TEST_F(BulletBaseTest, BlueGunSevensGimmickMultipliesAHitByItsDistanceFromTheStart) {
    GunsStatus& blue = Arm(GunsStatus::GunType::Blue, [](GunsStatus& status) {
        status.GunID = 7;
        status.GimmickEnabled = true;
    });
    // The gun is put in the heroine's slot 1 so that the bonus is worked out with it as her blue
    // gun.
    heroine().GunsStatus[1] = &blue;
    BulletBase& bullet = Fire({0, 0}, 0);

    // The factor is 1 + 0.2 times the distance, but only beyond 0.8: 2.0 gives 1.4, 0.8 itself
    // gives nothing, and 0.81 jumps to 1.162.
    EXPECT_FLOAT_EQ(bullet.GetDamageBonus_LongRange({0, 2.0f}), 1.4f);
    EXPECT_FLOAT_EQ(bullet.GetDamageBonus_LongRange({0, 0.8f}), 1.0f);
    EXPECT_FLOAT_EQ(bullet.GetDamageBonus_LongRange({0, 0.81f}), 1.162f);
    // The same bullet loses its bonus at once, so the switch is read at the time of the hit and
    // not kept from the firing.
    blue.GimmickEnabled = false;
    EXPECT_FLOAT_EQ(bullet.GetDamageBonus_LongRange({0, 2.0f}), 1.0f);
}

TEST_F(BulletBaseTest, AnErasedBulletTouchesNothingAndReturnsToItsPoolASecondLater) {
    Arm(GunsStatus::GunType::Red);
    BulletBase& bullet = Fire({0, 0}, 0);
    EnemyBase& enemy = Enemy({50, 50});
    bullet.ElaseDistance = 0.0f;
    bullet.BulletSpeed = 3.0f;
    FixedSteps(2);  // the first frame moves it, the next step finds it out of range
    ASSERT_TRUE(bullet.isElase);

    EXPECT_FALSE(bullet.ColliderHit(enemy.gameObject(), {0, 0.5f}, 0));
    EXPECT_EQ(Lost(enemy), 0);
    // 47 steps are 0.94 s, and the bullet is still active; four more make 1.02 s, and it is back
    // under the pool, which hands out the same object at the next request.
    FixedSteps(47);
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    FixedSteps(4);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(bullet.gameObject().parent(), &gun->BulletPool->gameObject());
    EXPECT_EQ(gun->BulletPool->GetGameObject(gun->Bullet[0], {0, 0}, 0), &bullet.gameObject());
}

TEST_F(BulletBaseTest, AReusedBulletStartsItsNewFlightClean) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase& enemy = Enemy({50, 50});
    BulletBase& first = Fire({0, 0}, 0);
    first.ColliderHit(enemy.gameObject(), {0, 0.5f}, 0);
    ASSERT_TRUE(first.isElase);
    // Pools the bullet at once instead of waiting out its second, so the next Fire gets the same
    // object with the old flight's values still to be cleared.
    gun->BulletPool->AllPooling();

    BulletBase& again = Fire({3, 4}, 90);
    ASSERT_EQ(&again, &first);
    EXPECT_FALSE(again.isElase);
    EXPECT_TRUE(again.HitEnemys.empty());
    EXPECT_EQ(again.MovedDistance, 0.0f);
    EXPECT_EQ(again.ShotAfterTimeCount, 0.0f);
    EXPECT_EQ(again.StartPos, engine::Vector2(3, 4));
    EXPECT_EQ(again.PenetrateCount, gun->PenetrateCount);
    // No time has passed since the first hit, so this touch counts only because the list of
    // enemies hit was emptied.
    EXPECT_TRUE(again.ColliderHit(enemy.gameObject(), {3, 4.5f}, 0));
}

}  // namespace
}  // namespace game
