// The bomber kind: a wait, one placing of circle explosions in one of six placements, then the core
// kept busy until they have gone off; a reset frees the core without cancelling the placing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/ComponentTypes.h"
#include "game/combat/enemies/Enemy_Bomb.h"
#include "game/core/GameSetting.h"
#include "game/core/ItemResourceStorage.h"
#include "tests/game/combat/enemies/CloseKindFixture.h"

namespace game {
namespace {

using Type = Enemy_Bomb::EnemyType;

// Steps here are 1/64 s, an exact binary fraction, so the frame counts below are exact. Explosions
// come from the shared pool, so a test that places more than once returns them with AllPooling
// before it counts again.
class EnemyBombTest : public CloseKindFixture {
protected:
    // At difficulty 1 the wait of 2 s becomes 1.4 s: it runs out in frame 90 (90/64 s), the explosions
    // are placed in frame 91, and the 2 s after-time plus the 2 s fuse run out 256 frames later.
    static constexpr int kWaitFrames = 90;
    // Counted from the frame of the placing: 4 s * 64 = 256 steps.
    static constexpr int kBusyFrames = 256;

    // A bomber past its first frame, so its timers are scaled.
    Enemy_Bomb& Bomber(Type type, engine::Vector2 position = {0, 0}) {
        // The type and attack are set in the callback, before the bomber's first frame.
        Enemy_Bomb& bomber = MakeKind<Enemy_Bomb>(
            [type](EnemyBase&, Enemy_Bomb& bomber) {
                bomber.enemytype = type;
                bomber.Attack = kAttack;
            },
            position, {Enemy_Bomb::kShotRadObjName});
        Steps(1);
        return bomber;
    }

    // Attacks and runs to the frame of the placing.
    void Place(Enemy_Bomb& bomber) {
        bomber.gameObject().SendMessage("Enemy_Attack");
        // The wait runs out in frame 90 and the placing follows one frame later, hence the extra
        // step.
        Steps(kWaitFrames + 1);
    }

    static std::vector<const CircleExplosion*> ByDistanceFrom(engine::Vector2 from) {
        std::vector<const CircleExplosion*> found = Explosions();
        // The order of Explosions() need not be the order of placing. In a line the distance grows
        // with each bomb, so sorting by it restores that order.
        std::sort(found.begin(), found.end(), [from](const CircleExplosion* a, const CircleExplosion* b) {
            return engine::Distance(PlaceOf(*a), from) < engine::Distance(PlaceOf(*b), from);
        });
        return found;
    }
};

TEST_F(EnemyBombTest, ALineWithTheDefaultsStepsTowardTheHeroineWithLongerFusesAndLargerBombs) {
    PlaceHeroine({4, 0});
    Enemy_Bomb& bomber = Bomber(Type::Line_Snipe, {1, 0});
    Place(bomber);
    struct Expected {
        float distance;
        float fuse;
        float size;
    };
    // Bomb i, counted from 0, lies 0.6 * (i + 1) from the bomber, burns for 2 + 0.15 * i seconds
    // and has size 0.5 + 0.1 * i.
    const Expected line[] = {{0.6f, 2.0f, 0.5f}, {1.2f, 2.15f, 0.6f}, {1.8f, 2.3f, 0.7f}};
    const std::vector<const CircleExplosion*> placed = ByDistanceFrom({1, 0});
    ASSERT_EQ(placed.size(), 3u);
    for (size_t index = 0; index < placed.size(); ++index) {
        SCOPED_TRACE(index);
        const CircleExplosion& explosion = *placed[index];
        // The bomber stands at x = 1 and the heroine at x = 4 on the same height, so the line runs
        // along +x and the bombs lie at 1.6, 2.2 and 2.8.
        EXPECT_NEAR(PlaceOf(explosion).x, 1 + line[index].distance, 1e-5f);
        EXPECT_NEAR(PlaceOf(explosion).y, 0, 1e-5f);
        EXPECT_FLOAT_EQ(explosion.WaitTime, line[index].fuse);
        EXPECT_FLOAT_EQ(explosion.Size, line[index].size);
        EXPECT_EQ(explosion.Attack, kAttack);
        EXPECT_EQ(explosion.RootEnemy.get(), Core(bomber).BaseObj.get());
        EXPECT_TRUE(explosion.SoundPlay);
        EXPECT_TRUE(explosion.CameraShake);
        EXPECT_TRUE(explosion.LineActive);
        EXPECT_FALSE(explosion.isExa);
    }
}

TEST_F(EnemyBombTest, ThePlacingComesAfterTheWaitAndTheCoreIsFreedAfterTheFuseAndAfterTime) {
    PlaceHeroine({3, 0});
    Enemy_Bomb& bomber = Bomber(Type::Self);
    bomber.gameObject().SendMessage("Enemy_Attack");
    EXPECT_TRUE(Core(bomber).isAttacking);
    Steps(kWaitFrames);
    EXPECT_TRUE(Explosions().empty());
    Steps(1);
    EXPECT_EQ(Explosions().size(), 1u);
    // One step short of the full time the core must still be busy; the single step after it frees
    // the core. Together they fix the exact frame.
    Steps(kBusyFrames - 1);
    EXPECT_TRUE(Core(bomber).isAttacking);
    Steps(1);
    EXPECT_FALSE(Core(bomber).isAttacking);
}

TEST_F(EnemyBombTest, AResetFreesTheCoreButAPlacingUnderWayStillHappens) {
    PlaceHeroine({3, 0});
    Enemy_Bomb& bomber = Bomber(Type::Single_Snipe);
    bomber.gameObject().SendMessage("Enemy_Attack");
    Steps(10);
    bomber.gameObject().SendMessage("Enemy_AttackReset");
    EXPECT_FALSE(Core(bomber).isAttacking);
    // Ten of the 91 frames have passed, so 81 more reach the placing. The reset neither delays it
    // nor brings it forward.
    Steps(kWaitFrames - 10 + 1);
    ASSERT_EQ(Explosions().size(), 1u);
    EXPECT_EQ(PlaceOf(*Explosions()[0]), engine::Vector2(3, 0));
}

TEST_F(EnemyBombTest, EachSinglePlacementPutsOneExplosionWhereItsTypeSays) {
    struct Case {
        Type type;
        engine::Vector2 expected;
    };
    // The two places differ on both axes, and neither is the origin, so an explosion at the wrong
    // one cannot pass.
    const engine::Vector2 body{1, 2};
    const engine::Vector2 heroine{-2, 1};
    for (const Case c : {Case{Type::Single_Snipe, heroine}, Case{Type::Self, body}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PlaceHeroine(heroine);
        Enemy_Bomb& bomber = Bomber(c.type, body);
        Place(bomber);
        ASSERT_EQ(Explosions().size(), 1u);
        EXPECT_EQ(PlaceOf(*Explosions()[0]), c.expected);
        engine::Destroy(&bomber.gameObject());
        // The explosion goes back to the pool, so the next case counts just its own.
        pool().AllPooling();
        Steps(1);
    }
}

// Beside a wall a random point lands in the open; deep inside ground it still lands beside her, not
// at the world origin.
TEST_F(EnemyBombTest, ARandomPointIsNearTheHeroineOutOfGroundOrBesideHerWhenThereIsNoOpenPoint) {
    struct Case {
        const char* name;
        engine::Vector2 wallCentre;
        engine::Vector2 wallSize;
        bool open;
    };
    const engine::Vector2 heroine{20, 20};
    // The first wall spans x from 20 to 22, so the heroine stands on its left face and open points
    // have x below 20. The second covers 17 to 23 on both axes, more than the 1 unit a point may
    // lie from her, so no open point exists.
    const Case cases[] = {{"beside a wall", {21, 20}, {2, 4}, true},
                          {"inside ground", heroine, {6, 6}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& wall = Wall(c.wallCentre, c.wallSize);
        PlaceHeroine(heroine);
        // The point is random, so one attack could pass by luck; five make a wrong rule likelier
        // to show.
        for (int attack = 0; attack < 5; ++attack) {
            // The bomber stays at the origin, far from the heroine at (20, 20), so a point near
            // her cannot be confused with one near the bomber.
            Enemy_Bomb& bomber = Bomber(Type::Single_Random);
            Place(bomber);
            ASSERT_EQ(Explosions().size(), 1u);
            const engine::Vector2 at = PlaceOf(*Explosions()[0]);
            EXPECT_LE(std::abs(at.x - heroine.x), 1.0f);
            EXPECT_LE(std::abs(at.y - heroine.y), 1.0f);
            if (c.open) {
                EXPECT_LT(at.x, 20.0f) << "out of the wall";
            }
            engine::Destroy(&bomber.gameObject());
            pool().AllPooling();
            Steps(1);
        }
        engine::Destroy(&wall);
        Steps(1);
    }
}

TEST_F(EnemyBombTest, ARandomLineKeepsTheSpacingOfALineInOneDirection) {
    PlaceHeroine({5, 5});
    Place(Bomber(Type::Line_Random));
    const std::vector<const CircleExplosion*> placed = ByDistanceFrom({0, 0});
    ASSERT_EQ(placed.size(), 3u);
    // The direction is random, so it is recovered from the nearest bomb: that one lies 0.6 from
    // the origin, and dividing by 0.6 must give a unit vector. The other two must then lie at 1.2
    // and 1.8 along it.
    const engine::Vector2 direction = PlaceOf(*placed[0]) / 0.6f;
    EXPECT_NEAR(direction.Magnitude(), 1.0f, 1e-4f);
    for (size_t index = 0; index < placed.size(); ++index) {
        const engine::Vector2 expected = direction * (0.6f * static_cast<float>(index + 1));
        EXPECT_NEAR(engine::Distance(PlaceOf(*placed[index]), expected), 0.0f, 1e-4f) << index;
    }
}

// In a closed room every probe meets a wall; the first explosion alone has sound, none shakes.
TEST_F(EnemyBombTest, WallExplosionsLieOnTheWallsOrAtTheProbesFarEndInTheOpen) {
    Enemy_Bomb& open = Bomber(Type::RandomWall);
    open.ShotCount = 3;
    Place(open);
    ASSERT_EQ(Explosions().size(), 3u);
    for (const CircleExplosion* explosion : Explosions()) {
        // With no wall to meet, a probe ends at its full length of 100 units, and the explosion is
        // placed there.
        EXPECT_NEAR(PlaceOf(*explosion).Magnitude(), 100.0f, 1e-3f);
    }
    engine::Destroy(&open.gameObject());
    pool().AllPooling();
    Steps(1);

    // Each wall is 1 thick and centred 3.5 from the origin, so its inner face lies at 3. A length
    // of 8 makes them overlap at the corners and leaves no gap for a probe.
    Wall({0, 3.5f}, {8, 1});
    Wall({0, -3.5f}, {8, 1});
    Wall({3.5f, 0}, {1, 8});
    Wall({-3.5f, 0}, {1, 8});
    Enemy_Bomb& closed = Bomber(Type::RandomWall);
    closed.ShotCount = 3;
    Place(closed);
    const std::vector<const CircleExplosion*> placed = Explosions();
    ASSERT_EQ(placed.size(), 3u);
    int withSound = 0;
    for (const CircleExplosion* explosion : placed) {
        const engine::Vector2 at = PlaceOf(*explosion);
        // On the square formed by the inner faces the larger of |x| and |y| is 3, whichever wall
        // was hit.
        EXPECT_NEAR(std::max(std::abs(at.x), std::abs(at.y)), 3.0f, 1e-4f);
        EXPECT_FALSE(explosion->CameraShake);
        withSound += explosion->SoundPlay ? 1 : 0;
    }
    EXPECT_EQ(withSound, 1);
}

// A shrinking bomb stops at size 0 instead of turning negative.
TEST_F(EnemyBombTest, TheBombSizeGrowsAfterEachSinglePlacingAndNeverFallsBelowZero) {
    PlaceHeroine({3, 0});
    Enemy_Bomb& bomber = Bomber(Type::Self);
    bomber.AddExpSize = -0.3f;
    // The size is used first and changed afterwards: 0.5, then 0.5 - 0.3 = 0.2, then 0.2 - 0.3,
    // which is held at 0.
    const float sizes[] = {0.5f, 0.2f, 0.0f};
    for (const float size : sizes) {
        // A placing takes 91 frames but the core stays busy for 256 after it, so the later attacks
        // are sent to a core that is still busy. The message places its bomb all the same.
        Place(bomber);
        const std::vector<const CircleExplosion*> placed = Explosions();
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_NEAR(placed[0]->Size, size, 1e-6f);
        pool().AllPooling();
    }
    EXPECT_EQ(bomber.BombSize, 0.0f);
}

TEST_F(EnemyBombTest, AnExplosionAtTheHeroineHurtsHerOnceItsFuseIsOut) {
    PlaceHeroine({2, 1});
    Place(Bomber(Type::Single_Snipe));
    // 120 steps are 1.875 s, just short of the 2 s fuse; the 16 below bring it to 2.125 s.
    Steps(120);
    EXPECT_EQ(LifeLost(), 0) << "the 2 s fuse is still burning";
    Steps(16);
    EXPECT_EQ(LifeLost(), kAttack);
}

TEST_F(EnemyBombTest, TheDifficultyScalesTheWaitAndAfterTimeOnceBeforeTheFirstFrame) {
    // The level is set before the bomber is made, because the times are scaled once, at its first
    // frame.
    GameSetting::Instance->CausalityLv = 8;
    Enemy_Bomb& bomber = MakeKind<Enemy_Bomb>();
    EXPECT_FLOAT_EQ(bomber.AttackWaitTime, 2.0f) << "not yet started";
    Steps(1);
    EXPECT_FLOAT_EQ(bomber.AttackWaitTime, 0.8f);
    EXPECT_FLOAT_EQ(bomber.AttackAfterTime, 1.2f);
    // Switching off and on must not scale again: a second pass would turn 0.8 into 0.32.
    bomber.gameObject().SetActive(false);
    bomber.gameObject().SetActive(true);
    Steps(1);
    EXPECT_FLOAT_EQ(bomber.AttackWaitTime, 0.8f);
    EXPECT_FLOAT_EQ(bomber.AttackAfterTime, 1.2f);
}

// The catalogue's bombers together use every placement.
TEST(EnemyBombContentTest, TheCataloguesBombersCoverAllSixPlacements) {
    engine::Runtime runtime;
    // The content root and the component types are set up before the catalogue is created, so that
    // its templates can be found and built.
    engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
    RegisterComponentTypes();
    auto* catalogue = engine::GameObject::Create("ItemResourceStorage")->AddComponent<ItemResourceStorage>();
    engine::GameObject& shelf = *engine::GameObject::Create("Shelf");
    // The enemies are built under an inactive parent, so they stay switched off and their fields
    // can be read without any of them starting to act.
    shelf.SetActive(false);
    std::set<Type> placements;
    for (const auto* list : {&catalogue->ObjList_Enemy_S, &catalogue->ObjList_Enemy_L}) {
        for (const engine::Template& enemy : *list) {
            // Enemies of other kinds have no Enemy_Bomb, so the lookup gives null and they are
            // skipped.
            if (const auto* bomber = engine::Instantiate(enemy, &shelf)->GetComponent<Enemy_Bomb>()) {
                placements.insert(bomber->enemytype);
            }
        }
    }
    // The set keeps each placement once, so its size is the number of different types and not of
    // bombers.
    EXPECT_EQ(placements.size(), 6u);
}

}  // namespace
}  // namespace game
