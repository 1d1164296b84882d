// An enemy that switches itself on: its delay shrinks with the difficulty's activation factor, it
// counts only while the enemy is idle, and charm 143 takes a fifth of the enemy's life at the start.
#include "game/combat/enemies/EnemyBase_AutoActive.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/core/GameSetting.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

class EnemyBase_AutoActiveTest : public HeroineFixture {
protected:
    EnemyBase& MakeEnemy() {
        engine::Template enemy{"AutoEnemy", [](engine::GameObject& root) {
                                   root.AddComponent<EnemyBase>();
                                   root.AddComponent<EnemyBase_AutoActive>();
                               }};
        EnemyBase& made =
            *engine::Instantiate(enemy, engine::Vector3{40, 40, 0}, 0.0f)->GetComponent<EnemyBase>();
        // Enabling scales the life by the difficulty; the countdown starts from a round figure.
        made.Life = 100;
        return made;
    }

    int FramesUntilActive(const EnemyBase& enemy, int limit) {
        int frames = 0;
        while (!enemy.OnActive && frames < limit) {
            Frames(1, kFrameSeconds);
            ++frames;
        }
        return frames;
    }
};

TEST_F(EnemyBase_AutoActiveTest, TheDefaultThreeSecondsShrinkWithTheDifficulty) {
    struct Case {
        int level;
        int frames;  // 2.1 s and 1.2 s
    };
    for (const Case check : {Case{1, 126}, Case{8, 72}}) {
        SCOPED_TRACE(check.level);
        GameSetting::Required().CausalityLv = check.level;
        EnemyBase& enemy = MakeEnemy();

        EXPECT_NEAR(FramesUntilActive(enemy, 600), check.frames, 1);
        engine::Destroy(&enemy.gameObject());
    }
}

TEST_F(EnemyBase_AutoActiveTest, AnEnemyAlreadySwitchedOnStopsTheCountdown) {
    GameSetting::Required().CausalityLv = 1;
    EnemyBase& enemy = MakeEnemy();
    Frames(30, kFrameSeconds);
    enemy.OnActive = true;
    const float left = enemy.GetComponent<EnemyBase_AutoActive>()->ActiveTimeCount;

    Frames(30, kFrameSeconds);

    EXPECT_EQ(enemy.GetComponent<EnemyBase_AutoActive>()->ActiveTimeCount, left);
}

TEST_F(EnemyBase_AutoActiveTest, CharmOneFortyThreeTakesAFifthOfTheLifeWhenTheCountdownStarts) {
    HoldCharms({143});
    EnemyBase& enemy = MakeEnemy();
    Frames(1, kFrameSeconds);

    EXPECT_EQ(enemy.Life, 80);
}

}  // namespace
}  // namespace game
