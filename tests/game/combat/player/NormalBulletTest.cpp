// A player bullet's flight: the swept circle of one frame finds every touch within the frame's step,
// the last pass-through stops the bullet where it touched, a wall bounces it with more attack and the
// mirrored heading or stops it, homing waits before it turns, and bomb bullets blast where their
// trigger says.
#include "game/combat/player/NormalBullet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/game/combat/player/BulletFixture.h"

namespace game {
namespace {

class NormalBulletTest : public BulletFixture {
protected:
    void Fly(int frames) { Frames(frames, kFrameSeconds); }

    static engine::Vector2 Position(const BulletBase& bullet) { return bullet.transform().position(); }
};

TEST_F(NormalBulletTest, OneFramesCastTouchesEveryEnemyWithinItsStepAndNoFurther) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase& near = Enemy({0, 0.4f});
    EnemyBase& behind = Enemy({0, 0.8f});
    EnemyBase& beyond = Enemy({0, 3.0f});
    BulletBase& bullet = Fire({0, 0}, 0);
    bullet.BulletSpeed = 60.0f;  // one unit a frame
    bullet.PenetrateCount = 3;

    Fly(1);

    EXPECT_EQ(Lost(near), 100);
    EXPECT_EQ(Lost(behind), 100);
    EXPECT_EQ(Lost(beyond), 0);
    EXPECT_EQ(bullet.PenetrateCount, 1);
    EXPECT_NEAR(Position(bullet).y, 1.0f, 1e-4f);
}

TEST_F(NormalBulletTest, TheLastPassThroughStopsTheBulletWhereItTouched) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase& first = Enemy({0, 0.4f});
    EnemyBase& second = Enemy({0, 0.8f});
    BulletBase& bullet = Fire({0, 0}, 0);
    bullet.BulletSpeed = 60.0f;
    bullet.PenetrateCount = 1;

    Fly(1);

    EXPECT_EQ(Lost(first), 100);
    EXPECT_EQ(Lost(second), 0);
    EXPECT_TRUE(bullet.isElase);
    EXPECT_NEAR(Position(bullet).y, 0.2f, 1e-3f);
    Fly(10);
    EXPECT_EQ(Lost(second), 0);
    EXPECT_NEAR(Position(bullet).y, 0.2f, 1e-3f);
}

TEST_F(NormalBulletTest, ABounceMirrorsTheHeadingAndAddsAttackAndTheNextWallStopsIt) {
    Arm(GunsStatus::GunType::Red, [](GunsStatus& status) { status.BoundAddAttackPer = 0.2f; });
    Wall({1.5f, 0}, {1, 20});
    Wall({-1.5f, 0}, {1, 20});
    BulletBase& bullet = Fire({0, 0}, -45);
    bullet.BulletSpeed = 6.0f;
    bullet.BoundCount = 1;
    bullet.ElaseDistance = 100.0f;

    Fly(20);
    ASSERT_EQ(bullet.BoundCount, 0);
    EXPECT_FALSE(bullet.isElase);
    EXPECT_EQ(bullet.DamagePoint, 120);
    EXPECT_NEAR(bullet.transform().up().x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(bullet.transform().up().y, std::sqrt(0.5f), 1e-3f);

    Fly(60);
    EXPECT_TRUE(bullet.isElase);
    EXPECT_NEAR(Position(bullet).x, -1.0f, 0.02f);
    EXPECT_EQ(bullet.DamagePoint, 120);
}

TEST_F(NormalBulletTest, AHomingBulletFliesStraightThroughItsWaitAndWithoutATargetNeverTurns) {
    Arm(GunsStatus::GunType::Red);
    auto homing = [this] {
        BulletBase& bullet = Fire({0, 0}, 0);
        bullet.isHoming = true;
        bullet.HomingWaitTime = 0.5f;
        bullet.HomingPower = 10.0f;
        bullet.ElaseDistance = 100.0f;
        return &bullet;
    };
    BulletBase* alone = homing();
    Fly(60);
    EXPECT_EQ(alone->transform().rotation(), 0.0f);

    engine::GameObject& point = *engine::GameObject::Create("Aim");
    point.SetTag("EnemyTargetPoint");
    point.transform().SetPosition(engine::Vector2{5, 0});
    BulletBase* waiting = homing();
    Fly(27);
    EXPECT_EQ(waiting->transform().rotation(), 0.0f);
    EXPECT_LT(alone->transform().rotation(), -1.0f);
    Fly(13);
    EXPECT_LT(waiting->transform().rotation(), -1.0f);
}

TEST_F(NormalBulletTest, ABlueBombWithCharm145BlastsWhereItsHitRegisters) {
    Arm(GunsStatus::GunType::Blue);
    HoldCharms({145});
    EnemyBase& struck = Enemy({0, 1.0f});
    EnemyBase& beside = Enemy({0.4f, 1.2f});
    EnemyBase& far = Enemy({3, 3});
    BulletBase& bullet =
        Fire({0, 0}, 0, [](BulletBase& shot) { shot.bullettype = BulletBase::BulletType::Bomb; });
    ASSERT_EQ(bullet.normalbullet->gimmicktype, NormalBullet::GimmickType::isHit);
    bullet.BulletSpeed = 6.0f;
    bullet.PenetrateCount = 1;
    bullet.BombSize = 0.5f;
    bullet.BombDamagePoint = 30;

    Fly(30);

    EXPECT_EQ(Lost(struck), 130);
    EXPECT_EQ(Lost(beside), 30);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(NormalBulletTest, ARedBombBlastsAtABounceOnlyWithCharm144) {
    struct Case {
        std::vector<int> charms;
        int lostBehindTheWall;
    };
    for (const Case& check : {Case{{}, 0}, Case{{144}, 30}}) {
        SCOPED_TRACE(check.charms.size());
        Arm(GunsStatus::GunType::Red);
        record().ItemMods = check.charms;
        heroine().CharmListReload();
        engine::GameObject& wall = Wall({1.5f, 0}, {1, 20});
        EnemyBase& behind = Enemy({1.4f, 1.0f});
        BulletBase& bullet =
            Fire({0, 0}, -45, [](BulletBase& shot) { shot.bullettype = BulletBase::BulletType::Bomb; });
        bullet.BulletSpeed = 6.0f;
        bullet.BoundCount = 1;
        bullet.BombSize = 0.5f;
        bullet.BombDamagePoint = 30;

        Fly(20);

        ASSERT_EQ(bullet.BoundCount, 0);
        EXPECT_EQ(Lost(behind), check.lostBehindTheWall);
        engine::Destroy(&wall);
        engine::Destroy(&behind.gameObject());
        Fly(1);
    }
}

TEST_F(NormalBulletTest, AnEraseBlastGoesOffOnceWhereTheRangeRanOut) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase& aside = Enemy({0.4f, 0.6f});
    BulletBase& bullet = Fire({0, 0}, 0, [](BulletBase& shot) {
        shot.bullettype = BulletBase::BulletType::Bomb;
        shot.normalbullet->DefaultGimmickType = NormalBullet::GimmickType::ElaseDistance;
    });
    bullet.BulletSpeed = 6.0f;
    bullet.ElaseDistance = 0.5f;
    bullet.BombSize = 0.5f;
    bullet.BombDamagePoint = 30;

    Fly(60);

    EXPECT_TRUE(bullet.isElase);
    EXPECT_EQ(Lost(aside), 30);
}

}  // namespace
}  // namespace game
