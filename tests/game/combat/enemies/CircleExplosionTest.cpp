// The circle explosion: its warning look while it waits, its one blast on the heroine's position with
// the reach of its full size, its end when the owner is lost, and the cross of delayed bombs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "game/combat/enemies/CircleExplosion.h"
#include "game/combat/enemies/InvisibleDelayBomb.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {
namespace {

class CircleExplosionTest : public AttackFixture {
protected:
    static constexpr double kFrame = 1.0 / 32.0;  // exact in binary, so waits end on a known frame
    static constexpr int kAttack = 10;            // costs her 10 life: 10 x 1.05 for the first area, floored

    struct Setup {
        float wait = 1;
        float size = 1;
        bool sound = true;
        bool line = true;
        bool quick = false;
        bool cross = false;
        float crossDelay = 0.3f;
    };

    CircleExplosion& Explosion(engine::GameObject& owner, engine::Vector2 position, Setup setup) {
        engine::GameObject* object =
            factory().CircleExplosion(&owner, position, kAttack, 1, setup.wait, setup.size, setup.sound,
                                      false, setup.line, setup.quick, setup.cross, setup.crossDelay);
        return *object->GetComponent<CircleExplosion>();
    }

    struct Bomb {
        engine::Vector2 place;
        float delay;
        bool sound;
    };

    // Every delayed bomb set for `owner`, waiting or already blasted, as it was set.
    static std::vector<Bomb> BombsOf(const engine::GameObject& owner) {
        std::vector<Bomb> bombs;
        const engine::Transform& root = pool().transform();
        for (int index = 0; index < root.childCount(); ++index) {
            const engine::GameObject& child = root.GetChild(index)->gameObject();
            const auto* bomb = child.GetComponent<InvisibleDelayBomb>();
            if (bomb != nullptr && bomb->RootEnemy == &owner) {
                bombs.push_back({child.transform().position(), bomb->DelayTime, bomb->SoundPlay});
            }
        }
        return bombs;
    }

    // Removes from `bombs` one bomb that matches `wanted`; false when none does.
    static bool TakeMatching(std::vector<Bomb>& bombs, const Bomb& wanted) {
        auto match = std::find_if(bombs.begin(), bombs.end(), [&wanted](const Bomb& bomb) {
            return engine::Distance(bomb.place, wanted.place) < 1e-4f && bomb.delay == wanted.delay &&
                   bomb.sound == wanted.sound;
        });
        if (match == bombs.end()) {
            return false;
        }
        bombs.erase(match);
        return true;
    }
};

TEST_F(CircleExplosionTest, BlastsTheHeroineOnceWhenItsWaitIsOverAndGoesBackToThePool) {
    PlaceHeroine({0.5f, 0});
    Explosion(Owner(), {0, 0}, {.wait = 0.5f});
    Run(15, kFrame);
    EXPECT_EQ(LifeLost(), 0);
    EXPECT_EQ(ActiveInPool<CircleExplosion>(), 1);
    Run(2, kFrame);
    EXPECT_EQ(LifeLost(), 10);
    EXPECT_EQ(ActiveInPool<CircleExplosion>(), 0);
}

TEST_F(CircleExplosionTest, ReachesJustShortOfPoint64TimesItsFullSizeWhateverItHasGrownTo) {
    struct Case {
        float distance;
        int lifeLost;
    };
    // Size 2: reach 1.28. A wait of 0 blasts at the first update, while the circle has barely grown.
    for (const Case& c : {Case{1.27f, 10}, Case{1.28f, 0}, Case{1.29f, 0}}) {
        SCOPED_TRACE(c.distance);
        record().Life = kFullLife;
        Vulnerable();
        PlaceHeroine({c.distance, 0});
        Explosion(Owner(), {0, 0}, {.wait = 0, .size = 2});
        Run(1, kFrame);
        EXPECT_EQ(LifeLost(), c.lifeLost);
        EXPECT_EQ(ActiveInPool<CircleExplosion>(), 0);
    }
}

TEST_F(CircleExplosionTest, EndsWithoutBlastingWhenItsOwnerIsDestroyedOrSwitchedOff) {
    PlaceHeroine({0, 0});
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy);
        engine::GameObject& owner = Owner();
        Explosion(owner, {0, 0}, {.wait = 0.25f});
        Run(2, kFrame);
        if (destroy) {
            engine::Destroy(&owner);
        } else {
            owner.SetActive(false);
        }
        Run(10, kFrame);
        EXPECT_EQ(ActiveInPool<CircleExplosion>(), 0);
        EXPECT_EQ(LifeLost(), 0);
    }
}

TEST_F(CircleExplosionTest, GrowsTowardItsSizeWhileTheRingFillsOverTheWait) {
    CircleExplosion& explosion = Explosion(Owner(), {0, 0}, {.wait = 1, .size = 2});
    EXPECT_EQ(explosion.transform().localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(explosion.Ring->transform().localScale(), engine::Vector3(0, 0, 0));
    // 8 scale per second as one step in x and y together: 0.25 / sqrt(2) on each axis after one frame
    // of 1/32 s, capped at the size after 0.25 s.
    Run(1, kFrame);
    EXPECT_FLOAT_EQ(explosion.transform().localScale().x, 0.17677669f);
    EXPECT_FLOAT_EQ(explosion.Ring->transform().localScale().x, 1.0f / 32.0f);
    Run(15, kFrame);
    EXPECT_EQ(explosion.transform().localScale(), engine::Vector3(2, 2, 0));
    EXPECT_FLOAT_EQ(explosion.Ring->transform().localScale().y, 0.5f);
}

TEST_F(CircleExplosionTest, TakesTheElementsColoursAndShowsItsOptionsAtSetup) {
    CircleExplosion& plain = Explosion(Owner(), {0, 0}, {.size = 1.5f, .line = false, .quick = true});
    // Element 1's explosion colour, (0.4, 0.4, 1), faint on the circle and whole on the line.
    EXPECT_EQ(plain.Ren->color, engine::Color(0.4f, 0.4f, 1, 0.3f));
    EXPECT_EQ(plain.LineRen->startColor, engine::Color(0.4f, 0.4f, 1, 1));
    EXPECT_EQ(plain.transform().localScale(), engine::Vector3(1.5f, 1.5f, 0));
    EXPECT_FALSE(plain.ExaSigh->activeSelf());
    EXPECT_FALSE(plain.LineRen->enabled());

    CircleExplosion& cross = Explosion(Owner(), {1, 0}, {.cross = true});
    EXPECT_TRUE(cross.ExaSigh->activeSelf());
    EXPECT_EQ(cross.ExaSighRen->color, engine::Color(0.4f, 0.4f, 1, 0.3f));
    EXPECT_TRUE(cross.LineRen->enabled());
}

TEST_F(CircleExplosionTest, DrawsItsLineToTheOwnerWithInnerPointsSpacedByTheirDistance) {
    engine::GameObject& owner = Owner({3, 0});
    CircleExplosion& explosion = Explosion(owner, {0, 0}, {.wait = 5});
    Run(1, kFrame);
    const engine::LineRenderer& line = *explosion.LineRen;
    ASSERT_EQ(line.positionCount(), 5);
    EXPECT_EQ(line.GetPosition(0), engine::Vector3(0, 0, 0));
    EXPECT_EQ(line.GetPosition(4), engine::Vector3(3, 0, 0));
    // At distance 3 the inner points sit at fractions 0.5, 1 and 1 (clamped), each jittered by at most
    // 0.15 and drawn 1 nearer the viewer.
    const float expectedX[] = {1.5f, 3, 3};
    for (int point = 1; point <= 3; ++point) {
        SCOPED_TRACE(point);
        const engine::Vector3 at = line.GetPosition(point);
        EXPECT_NEAR(at.x, expectedX[point - 1], 0.15f + 1e-5f);
        EXPECT_NEAR(at.y, 0, 0.15f + 1e-5f);
        EXPECT_FLOAT_EQ(at.z, -1);
    }
}

TEST_F(CircleExplosionTest, TheCrossSetsTwentyDelayedBombsInFiveRingsWithOneSoundEach) {
    PlaceHeroine({10, 10});
    engine::GameObject& owner = Owner();
    Explosion(owner, {1, 2}, {.wait = 0, .size = 0.5f, .cross = true, .crossDelay = 0.25f});
    engine::Time::SetTimeScale(0);  // a wait of 0 still blasts; the bombs keep their delays as set
    Run(1, kFrame);
    engine::Time::SetTimeScale(1);

    std::vector<Bomb> bombs = BombsOf(owner);
    ASSERT_EQ(bombs.size(), 20u);
    const float ringReach[] = {0, 0.64f, 1.28f, 1.92f, 2.56f};
    const float ringDelay[] = {0, 0.25f, 0.5f, 0.75f, 1.0f};
    for (int ring = 0; ring < 5; ++ring) {
        SCOPED_TRACE(ring);
        const float r = ringReach[ring];
        const float delay = ringDelay[ring];
        // Arms at 0, 90, 180 and 270 degrees: up, left, down, right; the up arm carries the ring's sound.
        EXPECT_TRUE(TakeMatching(bombs, {{1, 2 + r}, delay, true}));
        EXPECT_TRUE(TakeMatching(bombs, {{1 - r, 2}, delay, false}));
        EXPECT_TRUE(TakeMatching(bombs, {{1, 2 - r}, delay, false}));
        EXPECT_TRUE(TakeMatching(bombs, {{1 + r, 2}, delay, false}));
    }
}

TEST_F(CircleExplosionTest, ASilentCrossSetsSilentBombsThatHitAtTheirRingsTurn) {
    // Reach 0.32: only the bomb of ring 2 on the up arm, 1.28 away, stands on her; it blasts at 0.5 s.
    PlaceHeroine({0, 1.28f});
    engine::GameObject& owner = Owner();
    Explosion(owner, {0, 0}, {.wait = 0, .size = 0.5f, .sound = false, .cross = true, .crossDelay = 0.25f});
    Run(1, kFrame);
    EXPECT_EQ(BombsOf(owner).size(), 20u);
    for (const Bomb& bomb : BombsOf(owner)) {
        EXPECT_FALSE(bomb.sound);
    }
    // Its 0.5 s run out 16 or 17 frames in, as the bombs first count in the explosion's frame or the next.
    Run(14, kFrame);
    EXPECT_EQ(LifeLost(), 0);
    Run(3, kFrame);
    EXPECT_EQ(LifeLost(), 10);
}

}  // namespace
}  // namespace game
