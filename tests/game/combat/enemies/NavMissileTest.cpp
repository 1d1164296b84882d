// The navigation missile: its agent's way round a wall to the heroine at one speed, the blast centred
// on the sprite that follows the agent, and no linger after exploding.
#include "game/combat/enemies/NavMissile.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/nav/NavGrid.h"
#include "engine/nav/NavGridFromColliders.h"
#include "game/combat/enemies/EnemyBase_Light.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kSpeed = 1.5f;

class NavMissileTest : public AttackFixture {
protected:
    void TearDown() override {
        engine::NavGrid::SetCurrent(nullptr);
        AttackFixture::TearDown();
    }

    // The walkable grid of a 6 by 4 room around the origin, built from the walls made so far.
    static void BuildRoomGrid() {
        engine::IoResult<engine::NavGrid> built =
            engine::BuildNavGridFromColliders({{-3, -2}, {3, 2}, 0.05f, 0.25f});
        ASSERT_TRUE(built.IsOk());
        engine::NavGrid::SetCurrent(std::make_shared<const engine::NavGrid>(std::move(built.Value())));
    }

    static NavMissile& Fire(engine::GameObject& owner, engine::Vector2 from, float explosionSize = 0.32f,
                            int life = 1) {
        factory().NavMissileShot(&owner, from, 0, 15, 0, kSpeed, explosionSize, life, 0.2f);
        NavMissile* found = nullptr;
        const engine::Transform& root = pool().transform();
        for (int index = 0; index < root.childCount(); ++index) {
            auto* missile = root.GetChild(index)->gameObject().GetComponent<NavMissile>();
            if (missile != nullptr && missile->gameObject().activeSelf()) {
                found = missile;
            }
        }
        EXPECT_NE(found, nullptr);
        return *found;
    }

    static engine::Vector2 SpriteAt(const NavMissile& missile) {
        return missile.SpriteRoot->transform().position();
    }
    static void ShootAt(NavMissile& missile) {
        missile.SpriteRoot->GetComponent<EnemyBase_Light>()->OnDamage();
    }
};

TEST_F(NavMissileTest, GoesRoundAWallToTheHeroineAtOneSpeedAndHitsHerOnce) {
    Wall({0, 0}, {0.4f, 2.0f});
    BuildRoomGrid();
    PlaceHeroine({2.0f, 0});
    NavMissile& missile = Fire(Owner(), {-2.0f, 0});

    float longestStep = 0.0f;
    float lowestY = 0.0f;
    float highestY = 0.0f;
    engine::Vector2 before = SpriteAt(missile);
    for (int frame = 0; frame < 360 && !missile.isElase; ++frame) {
        Run(1, kFrame);
        const engine::Vector2 now = SpriteAt(missile);
        ASSERT_FALSE(std::abs(now.x) < 0.2f && std::abs(now.y) < 1.0f)
            << "inside the wall at frame " << frame;
        longestStep = std::max(longestStep, engine::Distance(before, now));
        lowestY = std::min(lowestY, now.y);
        highestY = std::max(highestY, now.y);
        before = now;
    }

    EXPECT_TRUE(missile.isElase);
    EXPECT_GT(std::max(highestY, -lowestY), 1.0f);  // over or under the wall, not through it
    EXPECT_NEAR(longestStep, kSpeed / 60.0f, 1e-4f);
    EXPECT_EQ(LifeLost(), 15);  // contact and blast in one frame: her invincibility takes the second
    Run(1, kFrame);
    EXPECT_EQ(NavMissile::ActiveCount, 0);
    EXPECT_EQ(ActiveInPool<NavMissile>(), 0);
}

TEST_F(NavMissileTest, AShotDownMissileBlastsAroundItsSpriteOnlyCloserThan064TimesItsSizeAndLeavesNextFrame) {
    struct Case {
        float distance;
        int lifeLost;
    };
    // Explosion size 0.5: reach 0.32, measured from the sprite that has flown off its launch point.
    BuildRoomGrid();
    for (const Case& c : {Case{0.31f, 15}, Case{0.33f, 0}}) {
        SCOPED_TRACE(c.distance);
        record().Life = kFullLife;
        Vulnerable();
        PlaceHeroine({2.0f, 0});
        NavMissile& missile = Fire(Owner(), {-2.0f, 0}, 0.5f, 2);
        Run(40, kFrame);
        const engine::Vector2 sprite = SpriteAt(missile);
        ASSERT_GT(sprite.x, -1.5f);
        PlaceHeroine({sprite.x, sprite.y - c.distance});

        ShootAt(missile);
        EXPECT_FALSE(missile.isElase);
        ShootAt(missile);
        EXPECT_TRUE(missile.isElase);
        EXPECT_EQ(LifeLost(), c.lifeLost);
        EXPECT_EQ(NavMissile::ActiveCount, 1);
        Run(1, kFrame);
        EXPECT_EQ(NavMissile::ActiveCount, 0);
    }
}

TEST_F(NavMissileTest, ExplodesWhereItIsAndLeavesAtOnceWhenItsOwnerIsDestroyedOrSwitchedOff) {
    BuildRoomGrid();
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed);
        record().Life = kFullLife;
        Vulnerable();
        PlaceHeroine({-1.8f, 0});  // inside the blast, clear of the contact cast
        engine::GameObject& owner = Owner();
        Fire(owner, {-2.0f, 0});
        if (destroyed) {
            engine::Destroy(&owner);
        } else {
            owner.SetActive(false);
        }
        Run(2, kFrame);
        EXPECT_EQ(LifeLost(), 15);
        EXPECT_EQ(NavMissile::ActiveCount, 0);
        EXPECT_EQ(ActiveInPool<NavMissile>(), 0);
    }
}

}  // namespace
}  // namespace game
