// Emission and ageing of particles. A position inside the emitting ring is drawn uniformly by area, so
// a whole disc is not crowded at its centre.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/detail/AfterUpdateList.h"

namespace engine {
namespace {

// Each system joins a shared list for its whole life, and the list's pass calls AdvanceFrame() on
// its members. That scales the chosen clock, ages and moves the live particles, then emits new
// ones by rate. Emit() serves both the rate and direct bursts, so one particle limit covers both.
// The playing flag gates only the rate, so particles keep flying after Stop().
constexpr float kGravity = 9.81f;

}  // namespace

detail::AfterUpdateList& ParticleSystem::LiveSystems() {
    static detail::AfterUpdateList list([](detail::AfterUpdateList& members) {
        members.AdvanceEach<ParticleSystem>([](ParticleSystem& member) { member.AdvanceFrame(); });
    });
    return list;
}

ParticleSystem::ParticleSystem() {
    LiveSystems().Add(*this);
}

ParticleSystem::~ParticleSystem() {
    LiveSystems().Remove(*this);
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    // Calling this on a system already playing changes nothing, so its elapsed time and owed
    // fraction are kept.
    if (!playing) {
        playing = true;
        playTime = 0.0f;
        emissionDebt = 0.0f;
    }
}

void ParticleSystem::Stop() {
    playing = false;
}

void ParticleSystem::Clear() {
    live.clear();
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    const float systemRotation = transform().rotation() + shape.rotation;
    // Room is zero, not negative, when maxParticles has been lowered below the number alive.
    const int room = std::max(main.maxParticles - particleCount(), 0);
    for (int i = 0; i < std::min(count, room); ++i) {
        live.push_back(NewParticle(origin, systemRotation));
    }
}

Particle ParticleSystem::NewParticle(Vector3 origin, float systemRotation) {
    const float angle = (systemRotation + generator.Range(0.0f, shape.arc)) * Mathf::Deg2Rad;
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    const float inner = 1.0f - Mathf::Clamp01(shape.radiusThickness);
    // The square root evens out density: with radius 1 and thickness 1, a draw of 0.25 gives
    // distance 0.5, the circle that holds a quarter of the area.
    const float distance =
        shape.radius * std::sqrt(Mathf::LerpUnclamped(inner * inner, 1.0f, generator.value()));
    Particle particle;
    particle.position = origin + Vector3(direction * distance);
    particle.velocity = Vector3(direction * main.startSpeed);
    particle.size = main.startSize;
    particle.color = main.startColor;
    particle.startLifetime = main.startLifetime;
    particle.remainingLifetime = main.startLifetime;
    return particle;
}

void ParticleSystem::AdvanceFrame() {
    const float clock = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float seconds = clock * main.simulationSpeed;
    if (seconds <= 0.0f) {
        return;
    }
    // Ageing comes first so that particles born in this frame are neither moved nor aged until the
    // next one.
    Age(seconds);
    EmitOverTime(seconds);
}

void ParticleSystem::Age(float seconds) {
    const Vector3 fall{0.0f, -kGravity * main.gravityModifier * seconds, 0.0f};
    for (Particle& particle : live) {
        particle.remainingLifetime -= seconds;
        particle.velocity += fall;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(live, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    if (!playing) {
        return;
    }
    playTime += seconds;
    if (!main.loop && playTime >= main.duration) {
        // Emission for this last frame still goes ahead below, for the whole of its time.
        playing = false;
    }
    if (!emission.enabled) {
        return;
    }
    emissionDebt += emission.rateOverTime * seconds;
    const int due = static_cast<int>(std::floor(emissionDebt));
    // The fraction carries over: 10 per second over 0.25 s owes 2.5, so 2 are due and 0.5 waits.
    // Particles refused for lack of room are deducted too, so no backlog builds up.
    emissionDebt -= static_cast<float>(due);
    Emit(due);
}

}  // namespace engine
