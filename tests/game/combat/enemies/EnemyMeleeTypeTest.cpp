// The melee kind: a wind-up, then a lunge at the point where the heroine stood that hits her at most
// once, bursts once on arrival and lasts its full time whether it hit or not; a reset ends it at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/combat/enemies/AttackLineEffect.h"
#include "game/combat/enemies/Enemy_MeleeType.h"
#include "game/core/GameSetting.h"
#include "game/flow/EffectManager.h"
#include "tests/game/combat/enemies/CloseKindFixture.h"

namespace game {
namespace {

class EnemyMeleeTypeTest : public CloseKindFixture {
protected:
    // At difficulty 1 the wind-up of 1 s becomes 0.7 s: the lunge starts in frame 45 (45/64 s) and its
    // 2 s run out 128 frames later, in frame 172.
    static constexpr int kFirstLungeFrame = 45;
    static constexpr int kLastAttackFrame = 171;

    Enemy_MeleeType& Melee(engine::Vector2 position = {0, 0}) {
        return MakeKind<Enemy_MeleeType>(
            [](EnemyBase&, Enemy_MeleeType& melee) { melee.Attack = kAttack; }, position,
            {Enemy_MeleeType::kMeleeEffectRootName, "MeleeEffect_0", "MeleeEffect_1"});
    }

    template <class T>
    static const T* FirstInPool() {
        const engine::Transform& root = pool().transform();
        for (int index = 0; index < root.childCount(); ++index) {
            const engine::GameObject& child = root.GetChild(index)->gameObject();
            if (child.activeSelf() && child.GetComponent<T>() != nullptr) {
                return child.GetComponent<T>();
            }
        }
        return nullptr;
    }

    static int BurstParticles() { return EffectManager::Instance->ExplosionEffects[0]->particleCount(); }
};

TEST_F(EnemyMeleeTypeTest, ALungeHitsOnceBurstsOnceOnArrivalAndRunsItsFullTimeHitOrMiss) {
    struct Case {
        const char* name;
        bool heroineStays;
        int lifeLost;
    };
    const Case cases[] = {{"hit", true, kAttack}, {"miss", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceHeroine({0.5f, 0});
        record().Life = kFullLife;
        Enemy_MeleeType& melee = Melee();
        melee.gameObject().SendMessage("Enemy_Attack");
        if (!c.heroineStays) {
            PlaceHeroine({3, 3});
        }
        Steps(kFirstLungeFrame - 1, true);
        EXPECT_EQ(Body(melee).position().x, 0.0f) << "still winding up";
        int burstParticles = 0;
        for (int frame = kFirstLungeFrame; frame <= kLastAttackFrame; ++frame) {
            const int before = BurstParticles();
            Steps(1, true);
            burstParticles += std::max(BurstParticles() - before, 0);
        }
        EXPECT_TRUE(Core(melee).isAttacking);
        EXPECT_EQ(LifeLost(), c.lifeLost);
        EXPECT_NEAR(engine::Distance(Body(melee).position(), {0.5f, 0}), 0.0f, 1e-5f)
            << "chased where she stood";
        EXPECT_EQ(burstParticles, 3) << "one burst of three";
        Steps(1);
        EXPECT_FALSE(Core(melee).isAttacking);
        EXPECT_TRUE(Core(melee).UseNavMesh);
        engine::Destroy(&melee.gameObject());
        Steps(1);
    }
}

TEST_F(EnemyMeleeTypeTest, AResetStopsARunningLungeAtOnce) {
    PlaceHeroine({2, 0});
    Enemy_MeleeType& melee = Melee();
    melee.gameObject().SendMessage("Enemy_Attack");
    Steps(kFirstLungeFrame + 10);
    const float reached = Body(melee).position().x;
    EXPECT_GT(reached, 0.0f);
    EXPECT_FALSE(Core(melee).UseNavMesh) << "off the mesh while lunging";
    melee.gameObject().SendMessage("Enemy_AttackReset");
    EXPECT_FALSE(Core(melee).isAttacking);
    EXPECT_TRUE(Core(melee).UseNavMesh);
    Steps(120, true);
    EXPECT_EQ(Body(melee).position().x, reached);
    EXPECT_EQ(LifeLost(), 0);
}

// The hit is measured from the sprite root: on the radius it lands, just beyond it it does not.
TEST_F(EnemyMeleeTypeTest, TheHitReachesExactlyItsSizeAroundTheSprite) {
    struct Case {
        float heroineX;
        int lifeLost;
    };
    for (const Case c : {Case{0.1f, kAttack}, Case{0.11f, 0}}) {
        SCOPED_TRACE(c.heroineX);
        record().Life = kFullLife;
        Vulnerable();
        Enemy_MeleeType& melee = Melee();
        PlaceHeroine({c.heroineX, 0});
        melee.AttackPos = {0, 0};
        melee.isAttacking = true;
        melee.isAttackColEnabled = true;
        melee.AttackAfterTimeCount = 1;
        Steps(1);
        EXPECT_EQ(LifeLost(), c.lifeLost);
        engine::Destroy(&melee.gameObject());
        Steps(1);
    }
}

// A warning marker without its line at the pivot, aimed from the body at where she stands; the slash
// effect's scale moves straight toward (1, 1) at 5 per second while its parts spin apart at 500 degrees per
// second from 0 and 45.
TEST_F(EnemyMeleeTypeTest, AnAttackWarnsAtThePivotAndSpinsItsSlashEffectOpen) {
    PlaceHeroine({-1, 0});
    Enemy_MeleeType& melee = Melee({2, 3});
    melee.gameObject().SendMessage("Enemy_Attack");
    ASSERT_EQ(ActiveInPool<AttackLineEffect>(), 1);
    const AttackLineEffect& warning = *FirstInPool<AttackLineEffect>();
    EXPECT_EQ(engine::Vector2(warning.transform().position()), engine::Vector2(2, 3));
    EXPECT_NEAR(warning.transform().up().x, -0.70711f, 1e-4f);
    EXPECT_NEAR(warning.transform().up().y, -0.70711f, 1e-4f);
    EXPECT_FALSE(warning.isLineActive);
    EXPECT_EQ(warning.Element, Core(melee).Element);
    Steps(6);
    const float seconds = 6 * kStepSeconds;
    EXPECT_NEAR(melee.MeleeEffectRoot->transform().localScale().x, 5 * seconds / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(melee.MeleeEffectRoot->transform().localScale().y, 5 * seconds / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(melee.MeleeEffect[0]->transform().localRotation(), 500 * seconds, 1e-3f);
    EXPECT_NEAR(melee.MeleeEffect[1]->transform().localRotation(), 45 - 500 * seconds, 1e-3f);
}

TEST_F(EnemyMeleeTypeTest, TheDifficultyScalesWindUpAndLungeOnceWhenCreated) {
    GameSetting::Instance->CausalityLv = 8;
    Enemy_MeleeType& melee = Melee();
    EXPECT_FLOAT_EQ(melee.AttackDelay, 0.4f);
    EXPECT_FLOAT_EQ(melee.AttackAfterTime, 1.2f);
    melee.gameObject().SetActive(false);
    melee.gameObject().SetActive(true);
    Steps(1);
    EXPECT_FLOAT_EQ(melee.AttackDelay, 0.4f);
    EXPECT_FLOAT_EQ(melee.AttackAfterTime, 1.2f);
}

}  // namespace
}  // namespace game
