// The delayed bomb blasts once its delay has run out, with the blast rule on its own size, and only a
// destroyed owner ends it first.
#include <gtest/gtest.h>

#include "game/combat/enemies/InvisibleDelayBomb.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {
namespace {

class InvisibleDelayBombTest : public AttackFixture {
protected:
    static constexpr double kFrame = 1.0 / 32.0;  // exact in binary, so delays end on a known frame
    static constexpr int kAttack = 10;            // costs her 10 life: 10 x 1.05 for the first area, floored

    void SetBomb(engine::GameObject& owner, float delay, float size) {
        factory().InvisibleDelayBombSet(&owner, {0, 0}, 0, kAttack, 1, delay, size, true);
    }
};

TEST_F(InvisibleDelayBombTest, BlastsTheHeroineOnceItsDelayHasRunOutAndGoesBackToThePool) {
    PlaceHeroine({0.5f, 0});
    SetBomb(Owner(), 0.5f, 0.96f);
    Run(15, kFrame);
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_EQ(ActiveInPool<InvisibleDelayBomb>(), 1);
    Run(2, kFrame);
    EXPECT_EQ(LifeLost(), 10);
    EXPECT_EQ(ActiveInPool<InvisibleDelayBomb>(), 0);
}

TEST_F(InvisibleDelayBombTest, ReachesJustShortOfPoint64TimesItsSize) {
    struct Case {
        float distance;
        int lifeLost;
    };
    // Size 1.5: reach 0.96, and standing exactly there is not closer than it.
    for (const Case& c : {Case{0.95f, 10}, Case{0.96f, 0}, Case{0.97f, 0}}) {
        SCOPED_TRACE(c.distance);
        record().Life = kFullLife;
        Vulnerable();
        PlaceHeroine({0, c.distance});
        SetBomb(Owner(), 0, 1.5f);
        Run(2, kFrame);
        EXPECT_EQ(LifeLost(), c.lifeLost);
    }
}

TEST_F(InvisibleDelayBombTest, OutlivesAnOwnerSwitchedOffButNotOneDestroyed) {
    PlaceHeroine({0, 0});
    engine::GameObject& switchedOff = Owner();
    SetBomb(switchedOff, 0.25f, 1);
    switchedOff.SetActive(false);
    Run(10, kFrame);
    EXPECT_EQ(LifeLost(), 10);

    record().Life = kFullLife;
    Vulnerable();
    engine::GameObject& destroyed = Owner();
    SetBomb(destroyed, 0.25f, 1);
    engine::Destroy(&destroyed);
    Run(10, kFrame);
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_EQ(ActiveInPool<InvisibleDelayBomb>(), 0);
}

}  // namespace
}  // namespace game
