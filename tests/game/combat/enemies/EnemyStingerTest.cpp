// The stinger kind: placed against a wall in a direction drawn from the run's item stream, it waits,
// then flies in the physics step, turns back at walls and stings on contact; too many bounces or too
// far from the camera destroys it as an enemy.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/combat/enemies/Enemy_Stinger.h"
#include "game/core/GameSetting.h"
#include "game/core/ItemManager.h"
#include "game/core/MainManager.h"
#include "tests/game/combat/enemies/CloseKindFixture.h"

namespace game {
namespace {

class EnemyStingerTest : public CloseKindFixture {
protected:
    void SetUp() override {
        CloseKindFixture::SetUp();
        PlaceHeroine({30, 30});
    }

    // A stinger already placed, then set at `position` facing `angle` and switched on, left to itself by
    // the core's AI as the catalogue's stinger is.
    Enemy_Stinger& Flying(engine::Vector2 position, float angle, float firstMoveTime = 0) {
        Enemy_Stinger& stinger =
            MakeKind<Enemy_Stinger>([firstMoveTime](EnemyBase& core, Enemy_Stinger& made) {
                core.isUseAI = false;
                made.Attack = kAttack;
                made.FirstMoveTime = firstMoveTime;
            });
        Steps(1);
        Body(stinger).SetPosition(position);
        Body(stinger).SetRotation(angle);
        stinger.LastMovePos = position;
        Core(stinger).OnActive = true;
        return stinger;
    }

    static engine::Camera& CameraAt(engine::Vector2 position) {
        engine::GameObject& object = *engine::GameObject::Create("Camera");
        object.SetTag(std::string(engine::Camera::kMainCameraTag));
        object.transform().SetPosition(position);
        return *object.AddComponent<engine::Camera>();
    }
};

// Seeded from the item counter after the core's own roll: seeds 101, 102 and 103 of base seed 100 at
// difficulty 1 draw 0, 1 and 2 first.
TEST_F(EnemyStingerTest, ItStartsAgainstTheWallInADirectionDrawnFromTheItemStream) {
    struct Case {
        int counter;
        engine::Vector2 up;
        engine::Vector2 onWall;
    };
    Wall({0, 3.5f}, {12, 1});
    Wall({-4.5f, 0}, {1, 12});
    Wall({4.5f, 0}, {1, 12});
    const Case cases[] = {{0, {0, 1}, {0, 3}}, {1, {-1, 0}, {-4, 0}}, {2, {1, 0}, {4, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        record().BaseSeed = 100;
        record().AddItemRand[ItemManager::kItemCounter] = c.counter;
        Enemy_Stinger& stinger = MakeKind<Enemy_Stinger>();
        Steps(1);
        EXPECT_EQ(record().AddItemRand[ItemManager::kItemCounter], c.counter + 2);
        EXPECT_NEAR(Body(stinger).up().x, c.up.x, 1e-5f);
        EXPECT_NEAR(Body(stinger).up().y, c.up.y, 1e-5f);
        EXPECT_NEAR(engine::Distance(Body(stinger).position(), c.onWall), 0.0f, 1e-4f);
        EXPECT_NEAR(engine::Distance(stinger.LastMovePos, c.onWall), 0.0f, 1e-4f);
        EXPECT_EQ(stinger.movemode, Enemy_Stinger::MoveMode::Active);
        engine::Destroy(&stinger.gameObject());
        Steps(1);
    }
}

// Speed 1.5 at difficulty 1, reached after one second; each physics step covers 0.05 x the speed,
// whatever the frame rate: 64 steps of 1/64 s cover 0.05 x 1.5 x (1 + 2 + ... + 64) / 64 = 2.4375.
TEST_F(EnemyStingerTest, ItFliesAFixedStepPerPhysicsStepAfterItsStillTime) {
    Enemy_Stinger& stinger = Flying({0, 0}, 0, 0.5f);
    Run(64, kStep / 2);
    EXPECT_EQ(Body(stinger).position().y, 0.0f) << "still for half a second";
    Run(128, kStep / 2);
    EXPECT_FLOAT_EQ(stinger.NowSpeed, 1.5f);
    EXPECT_NEAR(Body(stinger).position().y, 2.4375f, 1e-4f);
    EXPECT_NEAR(Body(stinger).position().x, 0.0f, 1e-5f);
}

TEST_F(EnemyStingerTest, AWallAheadTurnsItBackFromItsLastFreePlace) {
    Wall({0, 1.5f}, {4, 1});
    Enemy_Stinger& stinger = Flying({0, 0}, 0);
    while (stinger.BoundLimit == 100 && Body(stinger).position().y < 2) {
        Steps(1);
    }
    ASSERT_EQ(stinger.BoundLimit, 99);
    EXPECT_NEAR(Body(stinger).up().y, -1.0f, 1e-5f);
    EXPECT_EQ(stinger.NowSpeed, 0.0f);
    const float bouncedAt = Body(stinger).position().y;
    EXPECT_NEAR(bouncedAt, stinger.LastMovePos.y - 0.1f, 1e-5f);
    EXPECT_LT(stinger.LastMovePos.y, 0.95f) << "the probe reaches 0.05 ahead";
    Steps(30);
    EXPECT_LT(Body(stinger).position().y, bouncedAt);
    EXPECT_EQ(stinger.BoundLimit, 99);
}

TEST_F(EnemyStingerTest, ItIsDestroyedAsAnEnemyOnceNoBounceIsLeft) {
    struct Case {
        int boundLimit;
        bool destroyed;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.boundLimit);
        engine::GameObject& wall = Wall({0, 0.5f}, {4, 0.2f});
        Enemy_Stinger& stinger = Flying({0, 0}, 0);
        stinger.BoundLimit = c.boundLimit;
        const engine::Ref<engine::GameObject> enemy = &stinger.gameObject();
        const int destroyedBefore = record().DestroyEnemyCount;
        Steps(40);
        EXPECT_EQ(!enemy, c.destroyed);
        EXPECT_EQ(record().DestroyEnemyCount - destroyedBefore, c.destroyed ? 1 : 0);
        if (enemy) {
            engine::Destroy(enemy.get());
        }
        engine::Destroy(&wall);
        Steps(1);
    }
}

TEST_F(EnemyStingerTest, ItIsDestroyedFiftyUnitsFromTheCamera) {
    struct Case {
        float distance;
        bool destroyed;
    };
    CameraAt({10, 0});
    for (const Case c : {Case{49.99f, false}, Case{50, true}}) {
        SCOPED_TRACE(c.distance);
        Enemy_Stinger& stinger = Flying({10, c.distance}, 90, 10);
        const engine::Ref<engine::GameObject> enemy = &stinger.gameObject();
        Steps(2);
        EXPECT_EQ(!enemy, c.destroyed);
        if (enemy) {
            engine::Destroy(enemy.get());
        }
        Steps(1);
    }
}

// Every physics step of contact stings; only her own invincibility spaces the hits.
TEST_F(EnemyStingerTest, ItStingsInEveryPhysicsStepOfContactOnTheLineOfItsSize) {
    struct Case {
        float heroineX;
        bool vulnerable;
        int lifeLost;
    };
    const Case cases[] = {{0.1f, true, 3 * kAttack}, {0.1f, false, kAttack}, {0.11f, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.heroineX << (c.vulnerable ? " open" : " invincible after a hit"));
        record().Life = kFullLife;
        Vulnerable();
        PlaceHeroine({c.heroineX, 0});
        Enemy_Stinger& stinger = Flying({0, 0}, 0);
        stinger.MaxSpeed = 0;
        Steps(3, c.vulnerable);
        EXPECT_EQ(LifeLost(), c.lifeLost);
        engine::Destroy(&stinger.gameObject());
        Steps(1);
    }
}

TEST_F(EnemyStingerTest, ItNeitherStingsNorMovesWhileStill) {
    PlaceHeroine({0, 0});
    Enemy_Stinger& stinger = Flying({0, 0}, 0, 0.5f);
    Steps(30, true);
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_EQ(Body(stinger).position().y, 0.0f);
}

TEST_F(EnemyStingerTest, TheDifficultyScalesItsTopSpeedOnceBeforeTheFirstFrame) {
    GameSetting::Instance->CausalityLv = 8;
    Enemy_Stinger& stinger = MakeKind<Enemy_Stinger>();
    Steps(1);
    EXPECT_FLOAT_EQ(stinger.MaxSpeed, 2.4f);
    stinger.gameObject().SetActive(false);
    stinger.gameObject().SetActive(true);
    Steps(1);
    EXPECT_FLOAT_EQ(stinger.MaxSpeed, 2.4f);
}

// The catalogue's stinger is left to itself: the core's chase would hold its body on the agent.
TEST_F(EnemyStingerTest, TheCataloguesStingerFliesOnItsOwnOnceSwitchedOn) {
    const auto stingerFile =
        engine::Resources::Load<engine::Template>("Templates/Enemies/Small/PlaceholderEnemyS_04");
    ASSERT_NE(stingerFile, nullptr);
    engine::GameObject& enemy = *engine::Instantiate(*stingerFile);
    auto& stinger = *enemy.GetComponent<Enemy_Stinger>();
    Steps(1);
    const engine::Vector2 placed = Body(stinger).position();
    MainManager::Required().isPlayerControllEnabled = true;
    Core(stinger).OnActive = true;
    Core(stinger).ActiveDelay = 0;
    stinger.FirstMoveTime = 0;
    Steps(32);
    EXPECT_GT(engine::Distance(Body(stinger).position(), placed), 0.1f);
}

}  // namespace
}  // namespace game
