// The factory hands each attack to its own slot's template at the asked place and turn, makes two waves
// per wave explosion, refuses a homing missile at its limit, grows a busy slot, and everything it made
// goes back with the pool's return.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/combat/enemies/ArtirayLaser.h"
#include "game/combat/enemies/CircleExplosion.h"
#include "game/combat/enemies/EXEffect.h"
#include "game/combat/enemies/EnemyHomingMissile.h"
#include "game/combat/enemies/EnemyLaser.h"
#include "game/combat/enemies/InvisibleDelayBomb.h"
#include "game/combat/enemies/NavMissile.h"
#include "game/combat/enemies/SquareBomb.h"
#include "game/combat/enemies/TrapBullet.h"
#include "game/combat/enemies/WaveBomb.h"
#include "game/combat/enemies/WaveBombBullet.h"
#include "tests/game/combat/enemies/EnemyBulletFixture.h"

namespace game {
namespace {

// The active objects under the shared pool that carry T, in the pool's child order.
template <class T>
std::vector<T*> ActiveAttacks() {
    std::vector<T*> found;
    // Goes through the static instance because the fixture's pool() is a protected member that a
    // free function cannot reach.
    for (engine::GameObject* child : ObjectPool::instance->gameObject().children()) {
        // An inactive child yields null here without a component lookup, so attacks already
        // returned to the pool are left out.
        if (T* attack = child->activeSelf() ? child->GetComponent<T>() : nullptr) {
            found.push_back(attack);
        }
    }
    return found;
}

// Takes no arguments, so that an instance such as Placements<TrapBullet> can stand directly in the
// case table as its `placed` function. The pointers refer to the live transforms, so they show
// later movement too.
template <class T>
std::vector<const engine::Transform*> Placements() {
    std::vector<const engine::Transform*> placed;
    for (const T* attack : ActiveAttacks<T>()) {
        placed.push_back(&attack->transform());
    }
    return placed;
}

class AttackFactoryTest : public EnemyBulletFixture {
protected:
    // Counts active children whatever component they carry. Next to a count by type, this shows
    // whether a call also took something from another slot.
    static int ActiveInWholePool() {
        int active = 0;
        for (engine::GameObject* child : pool().gameObject().children()) {
            active += child->activeSelf() ? 1 : 0;
        }
        return active;
    }
};

// One factory operation with the attack type it must produce. `fire` receives the factory and a
// new owner; `placed` looks only for the expected type, so an attack from the wrong slot gives an
// empty list.
struct OperationCase {
    const char* name;
    std::function<void(EnemyAttackManager&, engine::GameObject&)> fire;
    std::function<std::vector<const engine::Transform*>()> placed;
    float rotation;      // the turn the factory gives: the asked 30 degrees, or 0 for the unturned kinds
    float depth = 0.0f;  // the beam laser's own setup lifts it to z 1, in front of the room
};

// The two coordinates differ in size and sign and the turn is not zero, so a swapped, dropped or
// defaulted argument changes the result.
constexpr engine::Vector2 kAt{1.5f, -2.0f};
constexpr float kTurn = 30.0f;

TEST_F(AttackFactoryTest, EachOperationPlacesItsOwnSlotsAttack) {
    const OperationCase cases[] = {
        {"EXEffectEmit",
         [](EnemyAttackManager& f, engine::GameObject&) { f.EXEffectEmit(kAt, 1, 2, nullptr, false); },
         Placements<EXEffect>, 0},
        {"CircleExplosion",
         [](EnemyAttackManager& f, engine::GameObject& o) {
             f.CircleExplosion(&o, kAt, 10, 0, 1, 1, false, false, false, false, false, 0.1f);
         },
         Placements<game::CircleExplosion>, 0},
        {"WaveBombBullet",
         [](EnemyAttackManager& f, engine::GameObject& o) {
             f.WaveBombBullet(&o, kAt, kTurn, 10, 1, 0, false, 0.1f, false);
         },
         Placements<game::WaveBombBullet>, kTurn},
        {"LaserShot",
         [](EnemyAttackManager& f, engine::GameObject& o) {
             f.LaserShot(&o, kAt, kTurn, 0, 10, 1, 1, 1, false, 0, 0, false, nullptr, nullptr, 0, false, 0);
         },
         Placements<EnemyLaser>, kTurn, 1.0f},
        {"TrapBulletShot",
         [](EnemyAttackManager& f, engine::GameObject& o) { f.TrapBulletShot(&o, kAt, 0, 10, 1, 5); },
         Placements<TrapBullet>, 0},
        {"MissileShot",
         [](EnemyAttackManager& f, engine::GameObject& o) {
             f.MissileShot(&o, kAt, kTurn, 10, 0, 1, 0, 0.3f, 1, 0, 0.32f, 1, 1, 20);
         },
         Placements<EnemyHomingMissile>, kTurn},
        {"ArtirayLaserShot",
         [](EnemyAttackManager& f, engine::GameObject& o) {
             f.ArtirayLaserShot(&o, kAt, 10, 0, 0, 1, {0, 0}, {1, 0}, false);
         },
         Placements<ArtirayLaser>, 0},
        {"NavMissileShot",
         [](EnemyAttackManager& f, engine::GameObject& o) {
             f.NavMissileShot(&o, kAt, kTurn, 10, 0, 1, 0.32f, 1, 1);
         },
         Placements<NavMissile>, kTurn},
        {"SquareBombSet",
         [](EnemyAttackManager& f, engine::GameObject& o) { f.SquareBombSet(&o, kAt, kTurn, 10, 0, 1, 1); },
         Placements<SquareBomb>, kTurn},
        {"InvisibleDelayBombSet",
         [](EnemyAttackManager& f, engine::GameObject& o) {
             f.InvisibleDelayBombSet(&o, kAt, kTurn, 10, 0, 1, 1, false);
         },
         Placements<InvisibleDelayBomb>, kTurn},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's attack first; without it the checks for exactly one active
        // object would fail from the second case on.
        pool().AllPooling();
        c.fire(factory(), Owner());
        const std::vector<const engine::Transform*> placed = c.placed();
        // Has to be fatal, since the checks below index the first entry, which an empty list does
        // not have.
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(ActiveInWholePool(), 1) << "nothing else was taken";
        EXPECT_NEAR(placed[0]->position().x, kAt.x, 1e-5f);
        EXPECT_NEAR(placed[0]->position().y, kAt.y, 1e-5f);
        EXPECT_NEAR(placed[0]->position().z, c.depth, 1e-5f);
        EXPECT_NEAR(placed[0]->rotation(), c.rotation, 1e-4f);
    }
}

TEST_F(AttackFactoryTest, TheWarningRingTakesItsSizeAsItsScale) {
    factory().EXEffectEmit(kAt, 2, 1.75f, nullptr, false);
    const std::vector<const engine::Transform*> ring = Placements<EXEffect>();
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_FLOAT_EQ(ring[0]->localScale().x, 1.75f);
    EXPECT_FLOAT_EQ(ring[0]->localScale().y, 1.75f);
}

TEST_F(AttackFactoryTest, ACircleExplosionHandsBackItsObject) {
    engine::GameObject* explosion =
        factory().CircleExplosion(&Owner(), kAt, 10, 0, 1, 1, false, false, false, false, false, 0.1f);
    ASSERT_NE(explosion, nullptr);
    EXPECT_NE(explosion->GetComponent<game::CircleExplosion>(), nullptr);
    EXPECT_TRUE(explosion->activeSelf());
}

// Two calls make four waves at one point with one turn, each call's left wave first.
TEST_F(AttackFactoryTest, AWaveExplosionMakesTwoWavesTheLeftOneFirst) {
    factory().WaveExplosion(&Owner(), kAt, kTurn, 10, 0, 0.1f, false);
    factory().WaveExplosion(&Owner(), kAt, kTurn, 10, 0, 0.1f, false);
    // The list follows the pool's child order, so the checks below rely on waves standing there in
    // the order they were made: indexes 0 and 2 are the left waves of the two calls, 1 and 3 the
    // right ones.
    const std::vector<WaveBomb*> waves = ActiveAttacks<WaveBomb>();
    ASSERT_EQ(waves.size(), 4u);
    for (size_t index = 0; index < waves.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(waves[index]->transform().position().x, kAt.x, 1e-5f);
        EXPECT_NEAR(waves[index]->transform().rotation(), kTurn, 1e-4f);
        if (index % 2 == 0) {
            EXPECT_LT(waves[index]->MoveMagin, 0.0f) << "left: against the right vector";
        } else {
            EXPECT_GT(waves[index]->MoveMagin, 0.0f);
        }
    }
}

TEST_F(AttackFactoryTest, AMissileAtItsLimitIsRefusedAndTheLimitIsStillKept) {
    // The shared counter is set by hand, so no real missiles are needed to reach the limit. With 3
    // active and a limit of 3 the shot is refused, while the next test passes with 2, which fixes
    // the boundary: the count must be below the limit.
    EnemyHomingMissile::ActiveCount = 3;
    EXPECT_FALSE(factory().MissileShot(&Owner(), {0, 0}, 0, 10, 0, 1, 0, 0.3f, 1, 0, 0.32f, 1, 1, 3));
    // The limit passed as the last argument is stored on the factory even when the shot itself is
    // refused.
    EXPECT_EQ(factory().MissileRimitCount, 3);
    EXPECT_EQ(ActiveInPool<EnemyHomingMissile>(), 0);
}

TEST_F(AttackFactoryTest, AMissileJustBelowItsLimitIsMade) {
    EnemyHomingMissile::ActiveCount = 2;
    EXPECT_TRUE(factory().MissileShot(&Owner(), {0, 0}, 0, 10, 0, 1, 0, 0.3f, 1, 0, 0.32f, 1, 1, 3));
    EXPECT_EQ(factory().MissileRimitCount, 3);
    EXPECT_EQ(ActiveInPool<EnemyHomingMissile>(), 1);
}

TEST_F(AttackFactoryTest, ABusySlotGrowsAndKeepsWhatItMade) {
    // None of the three bullets is returned in between, so each shot needs an object of its own.
    for (int shot = 0; shot < 3; ++shot) {
        factory().TrapBulletShot(&Owner(), {static_cast<float>(shot), 0}, 0, 10, 1, 5);
    }
    EXPECT_EQ(ActiveInPool<TrapBullet>(), 3);
    pool().AllPooling();
    // Counts all children, active or not, after the first round has gone back. Three more shots
    // must leave this total unchanged; a higher one would mean that returned bullets were not
    // taken again.
    const size_t made = pool().gameObject().children().size();
    for (int shot = 0; shot < 3; ++shot) {
        factory().TrapBulletShot(&Owner(), {0, 0}, 0, 10, 1, 5);
    }
    EXPECT_EQ(pool().gameObject().children().size(), made) << "the second round reuses the first";
}

TEST_F(AttackFactoryTest, ThePoolsReturnEndsEveryAttack) {
    engine::GameObject& owner = Owner();
    factory().CircleExplosion(&owner, kAt, 10, 0, 1, 1, false, false, false, false, false, 0.1f);
    factory().WaveExplosion(&owner, kAt, 0, 10, 0, 0.1f, false);
    factory().LaserShot(&owner, kAt, 0, 0, 10, 1, 1, 1, false, 0, 0, false, nullptr, nullptr, 0, false, 0);
    factory().MissileShot(&owner, kAt, 0, 10, 0, 1, 0, 0.3f, 1, 0, 0.32f, 1, 1, 20);
    factory().NavMissileShot(&owner, kAt, 0, 10, 0, 1, 0.32f, 1, 1);
    factory().SquareBombSet(&owner, kAt, 0, 10, 0, 1, 1);
    // Two frames let the attacks begin to act, so the return is tested on running attacks and not
    // only on ones just placed.
    Run(2);
    // Guards the zero below, which would prove nothing if the attacks had already ended by
    // themselves.
    ASSERT_GT(ActiveInWholePool(), 0);
    pool().AllPooling();
    EXPECT_EQ(ActiveInWholePool(), 0);
    // The return must also bring the static counters down. The missile limit is compared with this
    // count, so a leftover would make the factory refuse later shots although no missile is
    // flying.
    EXPECT_EQ(EnemyHomingMissile::ActiveCount, 0);
    EXPECT_EQ(NavMissile::ActiveCount, 0);
}

// Only the registered factory checks its frames; a second copy removes itself without a word.
TEST_F(AttackFactoryTest, AFactoryWithoutSquareBombFramesSaysSoWhenItWakes) {
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink(
        engine::LogLevel::Error, [&errors](const engine::LogLine& line) { errors.push_back(line.text); });
    // The fixture's factory is still registered at this point, so this copy has no frames and yet
    // must log nothing.
    engine::GameObject::Create("SecondFactory")->AddComponent<EnemyAttackManager>();
    EXPECT_TRUE(errors.empty());
    // The registered factory has to be gone before the next one wakes, or that one would count as
    // a second copy and stay silent for the wrong reason.
    engine::Destroy(&factory().gameObject());
    Run(1);
    engine::GameObject& holder = *engine::GameObject::Create("Factories");
    // Under an inactive holder the new component does not wake when it is added. That leaves time
    // to fill in its frames, and switching the holder on then wakes it with the list already set.
    holder.SetActive(false);
    engine::GameObject::Create("WithFrames", &holder)->AddComponent<EnemyAttackManager>()->SquareBombSprite =
        {"a"};
    holder.SetActive(true);
    EXPECT_TRUE(errors.empty());
    engine::Destroy(&holder);
    Run(1);
    // On an active object the component wakes inside AddComponent, before any frames could be
    // given, so this is the one case that must log.
    engine::GameObject::Create("WithoutFrames")->AddComponent<EnemyAttackManager>();
    // The sink writes to a local vector by reference, so it is removed before the fatal check
    // below, which could leave the test early and let the sink outlive the vector.
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SquareBombSprite"), std::string::npos);
}

}  // namespace
}  // namespace game
