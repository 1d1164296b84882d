// The enemy core's intake of a player hit: the heroine's charm and mod terms and her gauge maximum
// reach only hits of her own guns, the multiplier never drops below 0.1, the area scales every hit,
// and a boss's damage counter takes no more than the life it had.
#include "game/combat/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/combat/player/BulletFixture.h"

namespace game {
namespace {

class EnemyBaseDamageTest : public BulletFixture {
protected:
    static void Wear(const std::vector<int>& charms) {
        record().ItemMods = charms;
        heroine().CharmListReload();
    }

    // The life a fresh enemy at the point loses to one hit of 100 from a bullet fired at the origin.
    int Dealt(engine::Vector2 at = {0, 1}, bool critical = false, float flightSeconds = 0.0f) {
        EnemyBase& enemy = Enemy(at);
        BulletBase& bullet = Fire({0, 0}, 0);
        bullet.CriticalDamage = 1.5f;
        bullet.ShotAfterTimeCount = flightSeconds;
        enemy.OnDamage(*gun, bullet, 100, at, critical);
        const int lost = Lost(enemy);
        engine::Destroy(&enemy.gameObject());
        return lost;
    }
};

TEST_F(EnemyBaseDamageTest, TheHeroinesTermsAddUpAndTheMultiplierStopsAtATenth) {
    struct Case {
        std::vector<int> charms;
        bool critical;
        int dealt;
    };
    const Case cases[] = {
        {{}, false, 100},        {{}, true, 150},
        {{9}, false, 50},        {{9}, true, 225},
        {{10}, false, 110},      {{10}, true, 150},
        {{13, 123}, false, 135}, {{111}, false, 70},
        {{111, 96}, false, 100}, {{9, 14, 47, 93, 111, 161}, false, 10},
    };
    Arm(GunsStatus::GunType::Red);
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message()
                     << "charms " << check.charms.size() << " critical " << check.critical);
        Wear(check.charms);
        EXPECT_EQ(Dealt({0, 1}, check.critical), check.dealt);
    }
}

TEST_F(EnemyBaseDamageTest, DistanceAndFlightTimeBonusesGrowToTheirLine) {
    Arm(GunsStatus::GunType::Red);
    Wear({60});
    EXPECT_EQ(Dealt({0, 0.0f}), 100);
    EXPECT_EQ(Dealt({0, 1.5f}), 107);
    EXPECT_EQ(Dealt({0, 3.0f}), 115);
    EXPECT_EQ(Dealt({0, 6.0f}), 115);

    Wear({159});
    EXPECT_EQ(Dealt({0, 1}, false, 2.5f), 125);
    EXPECT_EQ(Dealt({0, 1}, false, 5.0f), 150);
    EXPECT_EQ(Dealt({0, 1}, false, 9.0f), 150);
}

TEST_F(EnemyBaseDamageTest, TheAreaScalesEveryHitAndTheGaugeMaximumOnlyTheHeroines) {
    struct Case {
        GunsStatus::GunType type;
        int area;
        int dealt;
    };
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

TEST_F(EnemyBaseDamageTest, ACompanionChipGetsNoneOfTheHeroinesTerms) {
    Arm(GunsStatus::GunType::Green);
    Wear({9, 13, 111, 161});
    EXPECT_EQ(Dealt(), 100);
}

TEST_F(EnemyBaseDamageTest, ABossCountsOnlyTheLifeItHadLeft) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase& boss = Enemy({0, 1}, 30);
    boss.enemysize = EnemyBase::EnemySize::Boss;
    const int before = record().BossEnemyDamage;

    boss.OnDamage(*gun, Fire({0, 0}, 0), 100, {0, 1}, false);

    EXPECT_EQ(record().BossEnemyDamage - before, 30);
}

TEST_F(EnemyBaseDamageTest, AKillHealsOnceForTheFirstAndEveryTimeWithCharm7) {
    Arm(GunsStatus::GunType::Red);
    Wear({143, 7});
    record().Charm143_Count = 0;
    record().Life = 50;

    Enemy({0, 1}, 100).OnDamage(*gun, Fire({0, 0}, 0), 100, {0, 1}, false);
    const float afterFirst = record().Life;
    Enemy({0, 1}, 100).OnDamage(*gun, Fire({0, 0}, 0), 100, {0, 1}, false);

    EXPECT_EQ(record().Charm143_Count, 1);
    EXPECT_GT(afterFirst, 50);
    EXPECT_LT(record().Life - afterFirst, afterFirst - 50);
}

}  // namespace
}  // namespace game
