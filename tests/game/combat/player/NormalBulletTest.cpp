// A player bullet's flight: the swept circle of one frame finds every touch within the frame's step,
// the last pass-through stops the bullet where it touched, a wall bounces it with more attack and the
// mirrored heading or stops it, homing waits before it turns, and bomb bullets blast where their
// trigger says.
#include "game/combat/player/NormalBullet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/game/combat/player/BulletFixture.h"

namespace game {
namespace {

class NormalBulletTest : public BulletFixture {
protected:
    void Fly(int frames) { Frames(frames, kFrameSeconds); }

    static engine::Vector2 Position(const BulletBase& bullet) { return bullet.transform().position(); }

    // The test bullets are made without a sprite and a trail; this gives the bullet both.
    static void AttachLook(BulletBase& bullet) {
        bullet.Ren = bullet.gameObject().AddComponent<engine::SpriteRenderer>();
        bullet.normalbullet->TrailRen = bullet.gameObject().AddComponent<engine::TrailRenderer>();
    }
};

const engine::Color kRedTrailStart{1, 0.45f, 0.45f, 1};
const engine::Color kRedTrailEnd{1, 0, 0, 0};
const engine::Color kBlueTrailStart{0.45f, 0.45f, 1, 1};
const engine::Color kBlueTrailEnd{0, 0, 1, 0};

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

// An enemy just hit is passed over for 0.1 s, but a wall makes the bullet forget it at once: the same
// enemy, met again on the way back within those 0.1 s, is hit again.
TEST_F(NormalBulletTest, AWallTouchForgetsTheEnemiesHitSoTheWayBackHitsThemAgain) {
    Arm(GunsStatus::GunType::Red, [](GunsStatus& status) { status.BoundAddAttackPer = 0.0f; });
    EnemyBase& enemy = Enemy({0, 0.5f});  // from 0.3 to 0.7
    Wall({0, 1.5f}, {20, 1});             // its face at 1
    BulletBase& bullet = Fire({0, 0}, 0);
    bullet.BulletSpeed = 18.0f;  // 0.3 a frame
    bullet.PenetrateCount = 5;
    bullet.BoundCount = 1;
    bullet.ElaseDistance = 100.0f;

    Fly(1);
    ASSERT_EQ(Lost(enemy), 100) << "the way up";
    Fly(3);
    ASSERT_EQ(bullet.BoundCount, 0) << "the wall turned it back";
    EXPECT_EQ(Lost(enemy), 100) << "passing through, the enemy just hit is passed over";
    Fly(2);
    EXPECT_EQ(Lost(enemy), 200) << "the way back, 0.1 s after the first hit";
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

// Each enemy collider in the blast beyond the first adds 15 points of critical chance with charm 67 and
// 0.2 of critical factor with charm 68, to the bullet that blasts.
TEST_F(NormalBulletTest, BlastCharmsAddCriticalsPerColliderBeyondTheFirst) {
    struct Case {
        std::vector<int> charms;
        int collidersInRange;
        float addedChance;
        float addedFactor;
    };
    const Case cases[] = {
        {{145, 67, 68}, 1, 0.0f, 0.0f}, {{145, 67, 68}, 3, 30.0f, 0.4f},
        {{145, 67}, 2, 15.0f, 0.0f},    {{145, 68}, 2, 0.0f, 0.2f},
        {{145}, 3, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.charms.size() << " charms, " << c.collidersInRange << " in range");
        Arm(GunsStatus::GunType::Blue);
        record().ItemMods = c.charms;
        heroine().CharmListReload();
        std::vector<engine::GameObject*> placed;
        for (int k = 0; k < c.collidersInRange; ++k) {
            placed.push_back(&Enemy({0.3f * static_cast<float>(k), 1.0f}).gameObject());
        }
        BulletBase& bullet =
            Fire({0, 0}, 0, [](BulletBase& shot) { shot.bullettype = BulletBase::BulletType::Bomb; });
        bullet.BulletSpeed = 6.0f;
        bullet.PenetrateCount = 1;
        bullet.BombSize = 0.8f;
        bullet.BombDamagePoint = 30;
        const float factorBefore = bullet.CriticalDamage;

        Fly(30);

        ASSERT_TRUE(bullet.isElase) << "the hit that blasts ended the flight";
        EXPECT_FLOAT_EQ(bullet.CriticalPer, c.addedChance);
        EXPECT_FLOAT_EQ(bullet.CriticalDamage, factorBefore + c.addedFactor);
        for (engine::GameObject* enemy : placed) {
            engine::Destroy(enemy);
        }
        Fly(1);
    }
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

// The colours are written when the element or the size changed and otherwise left alone, so a colour
// written from outside between those changes stays.
TEST_F(NormalBulletTest, TheFlightColoursAreWrittenAgainOnlyAfterTheElementOrTheSizeChanged) {
    Arm(GunsStatus::GunType::Red);
    BulletBase& bullet = Fire({0, 0}, 0);
    AttachLook(bullet);
    bullet.BulletSpeed = 0.6f;
    bullet.ElaseDistance = 100.0f;
    bullet.ColSize = 0.25f;
    engine::SpriteRenderer& sprite = *bullet.Ren;
    engine::TrailRenderer& trail = *bullet.normalbullet->TrailRen;

    Fly(1);
    EXPECT_EQ(sprite.color, kRedTrailStart);
    EXPECT_EQ(trail.startColor, kRedTrailStart);
    EXPECT_EQ(trail.endColor, kRedTrailEnd);
    EXPECT_EQ(trail.startWidth, 0.5f);

    const engine::Color outside{0, 0, 0, 1};
    sprite.color = outside;
    trail.startWidth = 3.0f;
    Fly(1);
    EXPECT_EQ(sprite.color, outside);
    EXPECT_EQ(trail.startWidth, 3.0f);

    bullet.BulletElement = 1;
    Fly(1);
    EXPECT_EQ(sprite.color, kBlueTrailStart);
    EXPECT_EQ(trail.startColor, kBlueTrailStart);
    EXPECT_EQ(trail.endColor, kBlueTrailEnd);
    EXPECT_EQ(trail.startWidth, 0.5f);

    bullet.ColSize = 0.5f;
    Fly(1);
    EXPECT_EQ(trail.startWidth, 1.0f);
}

// A bullet fired again from the pool has the same element and size as before, but the shot turned its
// sprite white (and the erase made it clear), so its first frame writes the flight colour again.
TEST_F(NormalBulletTest, ABulletFiredAgainFromThePoolShowsItsFlightColourFromItsFirstFrame) {
    struct Case {
        const char* name;
        bool erasedFirst;
    };
    for (const Case& check : {Case{"taken back in flight", false}, Case{"erased, then taken back", true}}) {
        SCOPED_TRACE(check.name);
        Arm(GunsStatus::GunType::Red);
        BulletBase& bullet = Fire({0, 0}, 0);
        AttachLook(bullet);
        bullet.BulletSpeed = 0.6f;
        bullet.ElaseDistance = 100.0f;
        Fly(1);
        ASSERT_EQ(bullet.Ren->color, kRedTrailStart);
        if (check.erasedFirst) {
            bullet.ElaseDistance = 0.0f;
            Fly(2);  // two frames hold at least one fixed step
            ASSERT_TRUE(bullet.isElase);
            EXPECT_EQ(bullet.Ren->color, engine::Color(1, 1, 1, 0));
        }
        gun->BulletPool->AllPooling();

        BulletBase& again = Fire({1, 1}, 0);
        ASSERT_EQ(&again, &bullet);
        EXPECT_EQ(again.Ren->color, engine::Color::White());
        again.BulletSpeed = 0.6f;
        again.ElaseDistance = 100.0f;
        Fly(1);
        EXPECT_EQ(again.Ren->color, kRedTrailStart);
        EXPECT_EQ(again.normalbullet->TrailRen->startColor, kRedTrailStart);
        gun->BulletPool->AllPooling();
    }
}

}  // namespace
}  // namespace game
