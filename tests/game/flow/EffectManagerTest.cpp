// Bursts on the shared systems: each is sized and coloured as asked, born where it was asked for, and
// left there when the system moves on to the next burst.
#include "game/flow/EffectManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"

namespace game {
namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;

// Compares x and y and drops z, so that a system placed at some depth can still be measured
// against the flat point its burst was asked for.
float DistanceInPlane(Vector3 point, Vector2 centre) {
    return engine::Distance({point.x, point.y}, centre);
}

class EffectManagerTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    // Members are built in declaration order, so runtime already exists when this initialiser
    // creates the object; swapping the two would break that.
    EffectManager* effects = engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
};

TEST_F(EffectManagerTest, SimpleBurstsTakeThePaletteColourOfTheirElement) {
    struct Case {
        int element;
        Color color;
    };
    const Case cases[] = {{0, {1, 0.1f, 0.1f, 1}}, {2, {0.4f, 1, 0.4f, 1}}, {5, {1, 0.55f, 0.3f, 1}}};
    const Vector2 place{2, -1};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.element);
        ParticleSystem& system = *effects->SimpleParticles[0];
        // The cases share one system. Without the clear the second case would count 60 particles
        // instead of 30 and still find the red ones of the first.
        system.Clear();
        effects->SimpleParticle_Emit(0, place, 30, 0.12f, test.element, 0.43f);
        // Stops the test on a wrong count, because the loop below would pass without checking a
        // thing if the system were empty.
        ASSERT_EQ(system.particleCount(), 30);
        for (const engine::Particle& particle : system.particles()) {
            EXPECT_EQ(particle.size, 0.12f);
            EXPECT_EQ(particle.color, test.color);
            // The last argument of the emit call is the spawn radius, so particles may lie up to
            // 0.43 from the place; the small margin absorbs float rounding.
            EXPECT_LE(DistanceInPlane(particle.position, place), 0.43f + 1e-5f);
        }
    }
}

TEST_F(EffectManagerTest, AnIdTypeOrElementOutsideItsListEmitsNothing) {
    // Ids 4 and -1 miss the list on both sides, and element 6 is one past 5, the highest element
    // the other tests here use.
    effects->SimpleParticle_Emit(4, {0, 0}, 5, 0.1f, 0, 0.1f);
    effects->SimpleParticle_Emit(0, {0, 0}, 5, 0.1f, 6, 0.1f);
    effects->SimpleParticle_Emit(-1, {0, 0}, 5, 0.1f, 0, 0.1f);
    effects->ExplosionEffect_Emit({0, 0}, 5, 0.2f, 2, Color::White());
    effects->ElementExplosionEffect_Emit({0, 0}, 5, 0.2f, 6, 0.05f);
    // Element 5 is refused here although simple bursts and element explosions accept it, so this
    // effect has a shorter range.
    effects->ElementSighEffect_Emit({0, 0}, 5, 0.32f, 5);
    effects->ChargeShotEffect_Emit({0, 0}, 5, 0.04f, 6);
    // Looks at the children of the manager instead of the systems named in the calls, so that a
    // burst landing on the wrong system would show too.
    for (engine::GameObject* child : effects->gameObject().children()) {
        EXPECT_EQ(child->GetComponent<ParticleSystem>()->particleCount(), 0) << child->name();
    }
}

TEST_F(EffectManagerTest, ElementExplosionsBurstOnTheirElementsOwnSystemInItsColour) {
    effects->ElementExplosionEffect_Emit({1, 1}, 1, 0.2f, 1, 0.05f);
    effects->ElementExplosionEffect_Emit({1, 1}, 2, 0.2f, 5, 0.05f);
    ASSERT_EQ(effects->ElementExplosionEffects[1]->particleCount(), 1);
    ASSERT_EQ(effects->ElementExplosionEffects[5]->particleCount(), 2);
    EXPECT_EQ(effects->ElementExplosionEffects[1]->particles()[0].color, Color(0.4f, 0.4f, 1, 1));
    EXPECT_EQ(effects->ElementExplosionEffects[5]->particles()[0].color, Color(1, 0.55f, 0.3f, 1));
    EXPECT_EQ(effects->ElementExplosionEffects[5]->particles()[0].size, 0.2f);

    effects->ChargeShotEffect_Emit({0, 0}, 10, 0.04f, 2);
    EXPECT_EQ(effects->ChargeShotEffect->particles()[9].color, Color(0.4f, 1, 0.4f, 1));
    effects->ExplosionEffect_Emit({0, 0}, 3, 0.96f, 1, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(effects->ExplosionEffects[1]->particles()[2].color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(effects->ExplosionEffects[1]->particles()[2].size, 0.96f);
}

TEST_F(EffectManagerTest, ASecondBurstInTheSameFrameLeavesTheFirstWhereItWasBorn) {
    ParticleSystem& system = *effects->SimpleParticles[1];
    // Bursts are placed by a flat point, so the depth of 5 set here must survive both of them.
    system.transform().SetPosition({0, 0, 5});
    // A radius of 0 makes the exact centre the birthplace of each particle, which allows the exact
    // comparison of positions below.
    effects->SimpleParticle_Emit(1, {-3, 0}, 2, 0.1f, 0, 0.0f);
    effects->SimpleParticle_Emit(1, {4, 2}, 1, 0.1f, 1, 0.0f);

    ASSERT_EQ(system.particleCount(), 3);
    EXPECT_EQ(system.particles()[0].position, Vector3(-3, 0, 5));
    EXPECT_EQ(system.particles()[1].position, Vector3(-3, 0, 5));
    EXPECT_EQ(system.particles()[2].position, Vector3(4, 2, 5));
    EXPECT_EQ(system.transform().position(), Vector3(4, 2, 5));
}

TEST_F(EffectManagerTest, ACountOfZeroMovesAndRecoloursTheSystemAndEmitsNothing) {
    effects->SimpleParticle_Emit(0, {7, 8}, 0, 0.3f, 3, 0.5f);
    const ParticleSystem& system = *effects->SimpleParticles[0];
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_EQ(system.transform().position(), Vector3(7, 8, 0));
    EXPECT_EQ(system.main.startColor, Color(1, 0.4f, 1, 1));
    EXPECT_EQ(system.main.startSize, 0.3f);
    EXPECT_EQ(system.shape.radius, 0.5f);
}

TEST_F(EffectManagerTest, ATeleportTypeOtherThanZeroOrOneKeepsTheLastTypesSettings) {
    const ParticleSystem& system = *effects->TeleportEffect;
    effects->TeleportEffect_Emit({0, 0}, 1, 1);
    // Type 2 writes no settings of its own, so its four particles are born with those of type 1,
    // giving 1 + 4 = 5 on the rim of radius 0.1.
    effects->TeleportEffect_Emit({0, 0}, 4, 2);
    EXPECT_EQ(system.main.startSpeed, 0.1f);
    EXPECT_EQ(system.shape.radius, 0.1f);
    EXPECT_EQ(system.shape.radiusThickness, 0.0f);
    ASSERT_EQ(system.particleCount(), 5);
    for (const engine::Particle& particle : system.particles()) {
        EXPECT_NEAR(DistanceInPlane(particle.position, {0, 0}), 0.1f, 1e-5f);  // from the rim only
    }

    effects->TeleportEffect_Emit({0, 0}, 1, 0);
    effects->TeleportEffect_Emit({0, 0}, 1, -1);
    EXPECT_EQ(system.main.startSpeed, 0.03f);
    EXPECT_EQ(system.shape.radius, 0.03f);
    EXPECT_EQ(system.shape.radiusThickness, 1.0f);
}

TEST_F(EffectManagerTest, GunDustTurnsItsShapeAlongTheAimAndTakesThePaletteColour) {
    effects->GunsDustEffect_Emit({0, 0}, 2, 4, 135.0f);
    EXPECT_EQ(effects->GunDustParticle->shape.rotation, 135.0f);
    ASSERT_EQ(effects->GunDustParticle->particleCount(), 2);
    EXPECT_EQ(effects->GunDustParticle->particles()[1].color, Color(0.4f, 0.3f, 1, 1));
}

TEST_F(EffectManagerTest, ALaterManagerDestroysItselfAndBuildsNoSystems) {
    // Held in a Ref since the component is expected to be gone after the step, when the Ref
    // compares equal to null; a raw pointer would dangle.
    engine::Ref<EffectManager> later =
        engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    runtime.Step();
    EXPECT_EQ(EffectManager::Instance.get(), effects);
    EXPECT_EQ(later, nullptr);
}

}  // namespace
}  // namespace game
