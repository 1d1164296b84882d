// The enemy core's intake of a player hit: the heroine's charm and mod terms and her gauge maximum
// reach only hits of her own guns, the multiplier never drops below 0.1, the collapse and the area
// scale every hit, a boss's gauge breaks into a full next gauge behind three seconds of invincibility,
// and a boss's damage counter takes no more than the life it had.
#include "game/combat/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/core/UnlockManager.h"
#include "tests/game/combat/enemies/EnemyHitFixture.h"

namespace game {
namespace {

// Works out by hand what a hit should cost and compares that with the life an enemy really loses.
// Dealt calls OnDamage directly and passes the critical as a fixed flag, while Criticals goes
// through HitWith and lets the bullet's own chance decide. Charms, gun, area and gauge maximum are
// shared state that the hit reads, so a test sets them through Wear, Arm, record() or heroine()
// before it asks for the hit. The gauge tests use neither helper: they give a boss little life and
// watch what one hit of 100 does to its gauges and counters.
class EnemyBaseDamageTest : public EnemyHitFixture {
protected:
    // The life a fresh enemy at the point loses to one hit of 100 from a bullet fired at the origin.
    int Dealt(engine::Vector2 at = {0, 1}, bool critical = false, float flightSeconds = 0.0f,
              bool collapsed = false) {
        EnemyBase& enemy = Enemy(at);
        // Written straight into the slot, so the hit meets a collapsed enemy without an explosion
        // having taken life first.
        enemy.ElementDebuff[EnemyBase::kCollapseSlot] = collapsed;
        BulletBase& bullet = Fire({0, 0}, 0);
        // A forced critical is worth 100 x 1.5 = 150 before the other terms.
        bullet.CriticalDamage = 1.5f;
        bullet.ElementDebuffPer = 0.0f;
        bullet.ShotAfterTimeCount = flightSeconds;
        enemy.OnDamage(*gun, bullet, 100, at, critical);
        // Read while the enemy still exists; the next call builds a new one, so no loss or debuff
        // carries over between cases.
        const int lost = Lost(enemy);
        engine::Destroy(&enemy.gameObject());
        return lost;
    }

    // How many of `hits` fresh hits of 100 land as criticals; setUp prepares each enemy first.
    int Criticals(int hits, float criticalPer, const std::function<void(EnemyBase&)>& setUp) {
        BulletBase& bullet = Shot([criticalPer](BulletBase& shot) { shot.CriticalPer = criticalPer; });
        EnemyBase& enemy = Enemy({0, 1});
        int criticals = 0;
        for (int hit = 0; hit < hits; ++hit) {
            // The same enemy takes all the hits, so a slot left by an earlier hit must go before
            // setUp adds its own.
            enemy.ElementDebuff = {};
            setUp(enemy);
            const int before = enemy.Life;
            HitWith(enemy, bullet, 100);
            // A critical is recognised by its exact loss of 100 x 1.5. A charm that changes the
            // damage would spoil the count: charm 9 makes a critical 225, which would not be
            // counted.
            criticals += before - enemy.Life == 150 ? 1 : 0;
        }
        engine::Destroy(&enemy.gameObject());
        return criticals;
    }

    static void NoChange(EnemyBase&) {}
};

TEST_F(EnemyBaseDamageTest, TheHeroinesTermsAddUpAndTheMultiplierStopsAtATenth) {
    struct Case {
        std::vector<int> charms;
        bool critical;
        int dealt;
    };
    // Charm 9 takes half off a plain hit but adds half to a critical: 150 x 1.5 = 225. Charm 10
    // adds its tenth to plain hits only. Charm 96 gives back the 30 percent that charm 111 takes.
    // In the last row charms 9 and 111 alone leave 0.2, and the others push the sum down to the
    // floor of 0.1.
    const Case cases[] = {
        {{}, false, 100},        {{}, true, 150},
        {{9}, false, 50},        {{9}, true, 225},
        {{10}, false, 110},      {{10}, true, 150},
        {{13, 123}, false, 135}, {{111}, false, 70},
        {{111, 96}, false, 100}, {{9, 14, 47, 93, 111, 161}, false, 10},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "charms " << check.charms.size() << " critical " << check.critical);
        Wear(check.charms);
        EXPECT_EQ(Dealt({0, 1}, check.critical), check.dealt);
    }
}

TEST_F(EnemyBaseDamageTest, DistanceAndFlightTimeBonusesGrowToTheirLine) {
    // Charm 60 grows by 5 percent per unit of distance up to 15 percent at 3 units. At 1.5 units
    // the hit is 107.5, and the fraction is dropped.
    Wear({60});
    EXPECT_EQ(Dealt({0, 0.0f}), 100);
    EXPECT_EQ(Dealt({0, 1.5f}), 107);
    EXPECT_EQ(Dealt({0, 3.0f}), 115);
    EXPECT_EQ(Dealt({0, 6.0f}), 115);

    // Charm 159 grows by 10 percent per second of flight and stops at 50 percent after 5 seconds.
    Wear({159});
    EXPECT_EQ(Dealt({0, 1}, false, 2.5f), 125);
    EXPECT_EQ(Dealt({0, 1}, false, 5.0f), 150);
    EXPECT_EQ(Dealt({0, 1}, false, 9.0f), 150);
}

TEST_F(EnemyBaseDamageTest, TheCollapseAndTheAreaScaleAHit) {
    struct Case {
        bool collapsed;
        int area;
        std::vector<int> charms;
        int dealt;
    };
    // The factors multiply: collapsed in area 4 is 100 x 1.2 x 0.8 = 96. Charm 138 adds its 30
    // percent only to a collapsed enemy, 120 x 1.3 = 156. Charm 121 pays its 20 percent with 115,
    // 116 and 117 all worn, and nothing when 117 is absent.
    const Case cases[] = {
        {false, 0, {}, 100},
        {true, 0, {}, 120},
        {false, 4, {}, 80},
        {true, 4, {}, 96},
        {false, 3, {}, 120},
        {true, 0, {138}, 156},
        {false, 0, {138}, 100},
        {false, 0, {121, 115, 116, 117}, 120},
        {false, 0, {121, 115, 116}, 100},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "collapsed " << check.collapsed << " area " << check.area
                                        << " charms " << check.charms.size());
        Wear(check.charms);
        record().AreaElement_List = {check.area};
        EXPECT_EQ(Dealt({0, 1}, false, 0.0f, check.collapsed), check.dealt);
    }
}

TEST_F(EnemyBaseDamageTest, TheAreaScalesEveryHitAndTheGaugeMaximumOnlyTheHeroines) {
    struct Case {
        GunsStatus::GunType type;
        int area;
        int dealt;
    };
    // A gauge maximum of 50 halves the red gun's hit, and the area then scales the half: 50 x 1.2
    // = 60 and 50 x 0.8 = 40. The green gun keeps its 100 and feels only the area.
    const Case cases[] = {
        {GunsStatus::GunType::Red, 3, 60},   {GunsStatus::GunType::Red, 4, 40},
        {GunsStatus::GunType::Red, 0, 50},   {GunsStatus::GunType::Green, 0, 100},
        {GunsStatus::GunType::Green, 4, 80},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "gun " << static_cast<int>(check.type) << " area " << check.area);
        Arm(check.type);
        heroine().ElementMax[0] = 50.0f;
        record().AreaElement_List = {check.area};
        EXPECT_EQ(Dealt(), check.dealt);
    }
}

// Collection bonus 10 and two overclock cores with charm 120 make P = 20; collapsed and in area 3:
// 100 x 1.2 x 1.2 x 1.2 = 172.8.
TEST_F(EnemyBaseDamageTest, AChipHitGetsTheSharedTermsButNoneOfTheHeroines) {
    Arm(GunsStatus::GunType::Green);
    UnlockManager::Required().UnlockBonus_Chip = 10.0f;
    heroine().ElementMax[0] = 50.0f;
    record().AreaElement_List = {3};
    // Charms 9 and 111 would cut a heroine's hit by 50 and 30 percent, so a leak of her terms into
    // this hit would show in the result.
    Wear({120, 115, 9, 13, 111, 161});
    EXPECT_EQ(Dealt({0, 1}, false, 0.0f, true), 172);
}

TEST_F(EnemyBaseDamageTest, TheCriticalChanceGainsItsBonusesAndModThirtyTwoHalvesIt) {
    // Enough hits that a chance below 100 is all but sure to fail once: 0.9 to the power of 120 is
    // about 0.000003. A count equal to kHits therefore stands for a chance of at least 100.
    constexpr int kHits = 120;
    const auto green = [](EnemyBase& enemy) { enemy.ElementDebuff[2] = true; };
    const auto red = [](EnemyBase& enemy) { enemy.ElementDebuff[0] = true; };

    EXPECT_LT(Criticals(kHits, 85.0f, green), kHits);
    Wear({73});
    EXPECT_EQ(Criticals(kHits, 85.0f, green), kHits);
    EXPECT_LT(Criticals(kHits, 85.0f, NoChange), kHits);

    Wear({6});
    EXPECT_EQ(Criticals(kHits, 90.0f, red), kHits);
    EXPECT_LT(Criticals(kHits, 90.0f, NoChange), kHits);
    // Charm 6 is still worn and the red slot still set; only the gun differs, so the charm's bonus
    // has to be lost with it.
    Arm(GunsStatus::GunType::Green);
    EXPECT_LT(Criticals(kHits, 90.0f, red), kHits);

    Wear({});
    // The mod halves the chance on the bullet: 100 becomes 50 and misses some hits, 200 becomes
    // 100 and misses none.
    Arm(GunsStatus::GunType::Red, [](GunsStatus& status) { status.GunMods = {32}; });
    EXPECT_LT(Criticals(kHits, 100.0f, NoChange), kHits);
    EXPECT_EQ(Criticals(kHits, 200.0f, NoChange), kHits);
}

TEST_F(EnemyBaseDamageTest, AHitShowsTheLifeBarAndAlertsTheEnemy) {
    // Away from the origin, so that the remembered position checked below has to come from the
    // heroine and not from a default of zero.
    heroine().transform().SetPosition(engine::Vector3{2.0f, 3.0f});
    EnemyBase& enemy = Target();
    enemy.ModeChangeLostTime = 4.0f;

    Hit(enemy, 10);

    EXPECT_TRUE(enemy.LifeBar->activeSelf());
    EXPECT_EQ(enemy.aimode, EnemyBase::AImode::Ditected);
    EXPECT_FLOAT_EQ(enemy.ModeChangeTimeCount, 4.0f);
    EXPECT_FLOAT_EQ(enemy.LastDitectedPos.x, 2.0f);
    EXPECT_FLOAT_EQ(enemy.LastDitectedPos.y, 3.0f);
}

TEST_F(EnemyBaseDamageTest, AHitWhileInvincibleLeavesNoTrace) {
    struct Case {
        bool bit;
        float seconds;
    };
    // The bit and the timer each block a hit alone, so every case sets just one of them.
    for (const Case check : {Case{true, 0.0f}, Case{false, 0.1f}, Case{false, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << "bit " << check.bit << " seconds " << check.seconds);
        EnemyBase& enemy = Target();
        enemy.isInvinsibleBit = check.bit;
        enemy.InvinsibleTime = check.seconds;

        // The debuff roll is certain here, so a clear slot afterwards means that the hit was
        // turned away before its roll.
        Hit(enemy, 100, [](BulletBase& bullet) { bullet.ElementDebuffPer = 100.0f; });

        EXPECT_EQ(Lost(enemy), 0);
        EXPECT_FALSE(enemy.ElementDebuff[0]);
        EXPECT_EQ(enemy.aimode, EnemyBase::AImode::Idle);
        EXPECT_FALSE(enemy.LifeBar->activeSelf());
    }
}

TEST_F(EnemyBaseDamageTest, ABossCountsOnlyTheLifeItHadLeft) {
    // The last two numbers are the life left and the maximum: a hit of 100 on 30 life may count
    // only 30.
    EnemyBase& boss = Boss({200}, 0, 0, 30, 300);
    const int before = record().BossEnemyDamage;

    Hit(boss, 100);

    EXPECT_EQ(record().BossEnemyDamage - before, 30);
}

// Gauges of 200, 400 and 600 unscaled hold 300, 600 and 900 here.
TEST_F(EnemyBaseDamageTest, ABreakStartsTheNextGaugeFullAndCountsOnlyTheRemainder) {
    EnemyBase& boss = Boss({200, 400, 600}, 0, 2, 50, 300);
    boss.ElementDebuff = {true, false, true, true};
    const int damageBefore = record().BossEnemyDamage;
    const int breaksBefore = record().GageBreakCount;

    Hit(boss, 100);

    EXPECT_EQ(record().BossEnemyDamage - damageBefore, 50);
    EXPECT_EQ(record().GageBreakCount - breaksBefore, 1);
    EXPECT_EQ(boss.PhaseCount, 1);
    EXPECT_EQ(boss.ExtraLifeCount, 1);
    EXPECT_EQ(boss.MaxLife, 600);
    // The 50 points the hit had to spare do not carry over, or the new gauge would start at 550.
    EXPECT_EQ(boss.Life, 600);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // template brackets.
    EXPECT_EQ(boss.ElementDebuff, (std::array<bool, 4>{}));
    EXPECT_FLOAT_EQ(boss.InvinsibleTime, 3.0f);
    EXPECT_FALSE(boss.isDestroy);
}

TEST_F(EnemyBaseDamageTest, TheSecondFormOfTheFinalBossRefillsByItsExtraGaugesLeft) {
    struct Case {
        EnemyBase::BossType type;
        int refilled;
    };
    // The break moves the phase from 1 to 2 and the extra gauges from 2 to 1. An ordinary boss
    // refills from entry 2, 600 x 1.5 = 900, while Rire_B takes entry 1, 400 x 1.5 = 600.
    for (const Case check : {Case{EnemyBase::BossType::None, 900}, Case{EnemyBase::BossType::Rire_B, 600}}) {
        SCOPED_TRACE(static_cast<int>(check.type));
        EnemyBase& boss = Boss({200, 400, 600}, 1, 2, 10, 600);
        boss.bosstype = check.type;

        Hit(boss, 100);

        EXPECT_EQ(boss.Life, check.refilled);
        EXPECT_EQ(boss.MaxLife, check.refilled);
    }
}

TEST_F(EnemyBaseDamageTest, ABreakPastTheLastStoredGaugeKeepsTheCurrentMaximum) {
    EnemyBase& boss = Boss({200, 400}, 0, 2, 10, 300);
    Hit(boss, 100);
    ASSERT_EQ(boss.MaxLife, 600);
    // The first break left three seconds of invincibility, which would swallow the second hit.
    boss.InvinsibleTime = 0.0f;
    boss.Life = 10;
    engine::LogCapture log;

    Hit(boss, 100);

    EXPECT_TRUE(log.Contains("EnemyBase: no ExtraLife entry 2 of 2; the gauge refills to 600"));
    EXPECT_EQ(boss.MaxLife, 600);
    EXPECT_EQ(boss.Life, 600);
    EXPECT_EQ(boss.ExtraLifeCount, 0);
}

TEST_F(EnemyBaseDamageTest, TheInvincibilityOfABreakRunsOutAfterThreeSeconds) {
    EnemyBase& boss = Boss({200, 400}, 0, 1, 10, 300);
    Hit(boss, 100);
    // The two waits lie on either side of three seconds: at sixty frames a second, 170 frames last
    // about 2.83 seconds and 185 about 3.08.
    Frames(170, kFrameSeconds);
    Hit(boss, 100);
    EXPECT_EQ(boss.Life, 600);

    Frames(15, kFrameSeconds);
    Hit(boss, 100);
    EXPECT_EQ(boss.Life, 500);
}

TEST_F(EnemyBaseDamageTest, TheLastGaugeDestroysTheBossButKeepsItsObject) {
    EnemyBase& boss = Boss({200}, 0, 0, 10, 300);
    const engine::Ref<EnemyBase> kept = &boss;
    const int breaksBefore = record().GageBreakCount;

    Hit(boss, 100);
    // An object marked for destruction is gone after a step, so only a reference checked after it
    // shows that the boss stays.
    runtime->Step();

    ASSERT_TRUE(kept);
    EXPECT_TRUE(boss.isDestroy);
    EXPECT_EQ(record().GageBreakCount - breaksBefore, 1);
}

TEST_F(EnemyBaseDamageTest, APercentHitTakesAShareOfWhatIsLeftAndNeverDestroys) {
    struct Case {
        int life;
        int percent;
        int left;
    };
    // The share loses its fraction: half of 7 takes 3 and leaves 4, and half of 1 takes nothing.
    const Case cases[] = {{1000, 15, 850}, {7, 50, 4}, {1, 50, 1}, {200, 100, 0}};
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << check.life << " " << check.percent);
        EnemyBase& enemy = Target({0, 1}, check.life);
        // Would stop an ordinary hit, but percent damage goes through it.
        enemy.InvinsibleTime = 3.0f;

        enemy.OnTrueDamagePer(check.percent);

        EXPECT_EQ(enemy.Life, check.left);
        EXPECT_FALSE(enemy.isDestroy);
    }
    // Even with a gauge in reserve, emptying the boss this way neither starts the next phase nor
    // destroys it.
    EnemyBase& boss = Boss({200, 400}, 0, 1, 300, 300);
    boss.OnTrueDamagePer(100);
    EXPECT_EQ(boss.Life, 0);
    EXPECT_EQ(boss.PhaseCount, 0);
    EXPECT_FALSE(boss.isDestroy);
}

TEST_F(EnemyBaseDamageTest, AKillHealsOnceForTheFirstAndEveryTimeWithCharm7) {
    // The first kill pays for both charms and the second for charm 7 alone, so the second gain
    // must be the smaller one.
    Wear({143, 7});
    record().Charm143_Count = 0;
    record().Life = 50;

    Hit(Enemy({0, 1}, 100), 100);
    const int afterFirst = record().Life;
    Hit(Enemy({0, 1}, 100), 100);

    EXPECT_EQ(record().Charm143_Count, 1);
    EXPECT_GT(afterFirst, 50);
    EXPECT_LT(record().Life - afterFirst, afterFirst - 50);
}

}  // namespace
}  // namespace game
