/*
 * Emits particles from a ParticleSystem and checks where they start, what they keep from the
 * settings, how long they live and how many there are. MakeBurstSystem turns off the system's own
 * emission, so particles come from explicit Emit calls unless a test enables the rate and calls
 * Play. Emit places particles at once, without a step; aging and rate emission need the runtime to
 * advance, at 60 frames per second of virtual time. Settings must be in place before Emit, since
 * each particle takes them at birth.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // A burst-only system, as the shared effect systems are configured.
    ParticleSystem* MakeBurstSystem(Vector3 position = {}) {
        GameObject* object = GameObject::Create("Sparks");
        object->transform().SetPosition(position);
        auto* system = object->AddComponent<ParticleSystem>();
        // playOnAwake is changed only after the component has been added, so Stop ends any playing
        // that adding it began.
        system->Stop();
        system->main.playOnAwake = false;
        system->emission.enabled = false;
        return system;
    }

    Runtime runtime;
};

TEST_F(ParticleSystemTest, EmitPlacesEveryParticleInTheEmittingRing) {
    struct Case {
        float thickness;
        // The ring's inner edge is radius * (1 - thickness): 0.5 * (1 - 0.4) = 0.3. Thickness 0
        // leaves only the rim and 1 fills the disc.
        float nearest;  // of radius 0.5
    };
    for (Case c : {Case{0.0f, 0.5f}, Case{0.4f, 0.3f}, Case{1.0f, 0.0f}}) {
        SCOPED_TRACE(c.thickness);
        ParticleSystem* system = MakeBurstSystem({2.0f, 3.0f, 5.0f});
        system->shape.radius = 0.5f;
        system->shape.radiusThickness = c.thickness;
        system->main.startSpeed = 2.0f;
        system->Emit(50);
        ASSERT_EQ(system->particleCount(), 50);
        for (const Particle& particle : system->particles()) {
            // The system stands at (2, 3), so its position is taken off to get each particle's
            // place within the ring.
            Vector2 offset = Vector2(particle.position) - Vector2(2.0f, 3.0f);
            EXPECT_GE(offset.Magnitude(), c.nearest - 1e-5f);
            EXPECT_LE(offset.Magnitude(), 0.5f + 1e-5f);
            EXPECT_EQ(particle.position.z, 5.0f);
            EXPECT_NEAR(Vector2(particle.velocity).Magnitude(), 2.0f, 1e-5f);
            // Very close to the centre the offset has no dependable direction to compare with the
            // velocity. Only the full disc can reach there.
            if (offset.Magnitude() > 1e-3f) {
                EXPECT_NEAR(Dot(offset.Normalized(), Vector2(particle.velocity).Normalized()), 1.0f, 1e-4f)
                    << "particles fly outwards";
            }
        }
    }
}

TEST_F(ParticleSystemTest, ParticlesKeepTheSettingsTheyWereBornWith) {
    ParticleSystem* system = MakeBurstSystem();
    // With no speed and no radius a particle stays exactly where it was born, so its position
    // tells where the system stood at that moment.
    system->main.startSpeed = 0.0f;
    system->shape.radius = 0.0f;
    system->main.startSize = 0.2f;
    system->main.startColor = Color(1.0f, 0.0f, 0.0f);
    system->Emit(2);
    system->transform().SetPosition({4.0f, 0.0f, 0.0f});
    system->main.startSize = 0.05f;
    system->main.startColor = Color::White();
    system->Emit(1);
    // Emitting zero is accepted and adds nothing, which leaves the three particles counted below,
    // in the order they were emitted.
    system->Emit(0);
    runtime.Step();

    const auto& particles = system->particles();
    ASSERT_EQ(particles.size(), 3u);
    EXPECT_EQ(particles[0].size, 0.2f);
    EXPECT_EQ(particles[0].color, Color(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector2(particles[1].position), Vector2::Zero())
        << "moving the system leaves earlier particles";
    EXPECT_EQ(particles[2].size, 0.05f);
    EXPECT_EQ(Vector2(particles[2].position), Vector2(4.0f, 0.0f));
}

TEST_F(ParticleSystemTest, ShapeRotationTurnsTheEmittingArc) {
    ParticleSystem* system = MakeBurstSystem();
    // An arc of 0 narrows the ring to a single direction, which 90 degrees of rotation turns from
    // +x to +y.
    system->shape.arc = 0.0f;
    system->shape.rotation = 90.0f;
    system->main.startSpeed = 1.0f;
    system->Emit(3);
    for (const Particle& particle : system->particles()) {
        EXPECT_NEAR(particle.velocity.x, 0.0f, 1e-5f);
        EXPECT_NEAR(particle.velocity.y, 1.0f, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetime) {
    ParticleSystem* system = MakeBurstSystem();
    system->main.startLifetime = 0.5f;  // 30 frames
    system->Emit(10);
    // After 29 of 30 frames one frame of life remains: 0.5 / 30 s.
    runtime.RunFrames(29);
    ASSERT_EQ(system->particleCount(), 10);
    EXPECT_NEAR(system->particles()[0].remainingLifetime, 0.5f / 30.0f, 1e-4f);
    EXPECT_EQ(system->particles()[0].startLifetime, 0.5f);
    // Frame 30 brings the lifetime to about zero, where float rounding may leave a sliver; frame
    // 31 is past the end either way.
    runtime.RunFrames(2);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ScaledSystemDoesNotAgeWhilePausedButAnUnscaledOneDoes) {
    ParticleSystem* scaled = MakeBurstSystem();
    ParticleSystem* unscaled = MakeBurstSystem();
    unscaled->main.useUnscaledTime = true;
    for (ParticleSystem* system : {scaled, unscaled}) {
        system->main.startLifetime = 0.5f;
        system->Emit(4);
    }
    Time::SetTimeScale(0.0f);
    // A copy, not a reference, because the check needs the positions from before the 60 frames.
    std::vector<Particle> before = scaled->particles();
    runtime.RunFrames(60);
    ASSERT_EQ(scaled->particleCount(), 4);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(scaled->particles()[i].remainingLifetime, 0.5f);
        EXPECT_EQ(scaled->particles()[i].position, before[i].position);
    }
    EXPECT_EQ(unscaled->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmissionRateWhilePlaying) {
    ParticleSystem* system = MakeBurstSystem();
    system->emission.enabled = true;
    // 30 per second over 60 frames gives 30 particles. The counts also rely on the default
    // lifetime outlasting the second run of 60 frames.
    system->emission.rateOverTime = 30.0f;
    system->Play();
    EXPECT_TRUE(system->isEmitting());
    runtime.RunFrames(60);
    EXPECT_EQ(system->particleCount(), 30);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    runtime.RunFrames(60);
    EXPECT_EQ(system->particleCount(), 30) << "a stopped system emits no more; its particles live on";

    // Removes the 30 old particles so that the last count holds only the new run: without looping
    // it emits for 0.5 s, which is 15 at this rate, and then stops by itself.
    system->Clear();
    system->main.loop = false;
    system->main.duration = 0.5f;
    system->Play();
    runtime.RunFrames(60);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 15);
}

TEST_F(ParticleSystemTest, CapAndHiding) {
    ParticleSystem* system = MakeBurstSystem();
    system->main.maxParticles = 5;
    system->Emit(3);
    // Only two of these three fit under the cap of 5; the rest are dropped without an error.
    system->Emit(3);
    EXPECT_EQ(system->particleCount(), 5);
    system->gameObject().SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    // Showing the object again counts as waking, so this flag set while it is hidden makes the
    // system play.
    system->main.playOnAwake = true;
    system->gameObject().SetActive(true);
    EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticleSystemTest, SeededEmissionRepeats) {
    // The first two systems keep the default seed and must draw the same positions, so a system's
    // draws cannot depend on what another one has drawn.
    ParticleSystem* first = MakeBurstSystem();
    ParticleSystem* second = MakeBurstSystem();
    ParticleSystem* other = MakeBurstSystem();
    other->SetRandomSeed(7);
    for (ParticleSystem* system : {first, second, other}) {
        system->Emit(8);
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(first->particles()[i].position, second->particles()[i].position);
    }
    EXPECT_NE(first->particles()[0].position, other->particles()[0].position);
    // The first particle of the default seed, as a golden value of the emission draws.
    EXPECT_NEAR(first->particles()[0].position.x, 0.8799203f, 1e-5f);
    // Changing the number or order of random draws made for a particle can move this value, even
    // where the ring is still filled correctly.
    EXPECT_NEAR(first->particles()[0].position.y, -0.0017436f, 1e-5f);
}

}  // namespace
}  // namespace engine
