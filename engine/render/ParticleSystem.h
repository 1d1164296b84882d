// A particle system simulated in world space: each particle keeps the size, colour, speed and lifetime
// the settings had when it was born, so the settings may change between bursts and the system may move
// while earlier particles fly on. Emission draws from the system's own seeded generator, so runs repeat.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
class AfterUpdateList;
}

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size = 0.0f;
    Color color;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
};

class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float startSize = 1.0f;
        Color startColor = Color::White();
        float startSpeed = 5.0f;
        float startLifetime = 5.0f;    // seconds
        float gravityModifier = 0.0f;  // times a gravity of 9.81 units per second squared, downwards
        int maxParticles = 1000;
        float duration = 5.0f;  // seconds of emission of one play when it does not loop
        bool loop = true;
        bool playOnAwake = true;       // plays whenever the system is enabled
        bool useUnscaledTime = false;  // simulate in real time, also while the game is paused
        float simulationSpeed = 1.0f;  // times the clock: 0 freezes the particles, 2 runs them twice as fast
    };
    // Particles start on a circular arc in the x-y plane around the system and fly outwards.
    struct ShapeModule {
        float radius = 1.0f;
        // The outer part of the radius that emits: 0 the rim only, 1 the whole disc.
        float radiusThickness = 1.0f;
        float arc = 360.0f;     // degrees, counter-clockwise from the system's x axis
        float rotation = 0.0f;  // degrees about the depth axis, added to the object's rotation
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second while playing
    };

    MainModule main;
    ShapeModule shape;
    EmissionModule emission;

    ParticleSystem();
    ~ParticleSystem() override;

    // Emits now, from where the system stands, whether it plays or not; beyond maxParticles none.
    void Emit(int count);
    void Play();
    // Ends emission; the particles in flight live out their lifetimes.
    void Stop();
    void Clear();
    bool isPlaying() const { return playing; }
    bool isEmitting() const { return playing && emission.enabled; }

    const std::vector<Particle>& particles() const { return live; }
    int particleCount() const { return static_cast<int>(live.size()); }

    // The generator starts from a fixed seed; a system may be given its own.
    void SetRandomSeed(int seed) { generator.InitState(seed); }

protected:
    void OnEnable() override;
    // A hidden system stops and its particles vanish.
    void OnDisable() override;

private:
    static detail::AfterUpdateList& LiveSystems();
    void AdvanceFrame();
    void Age(float seconds);
    void EmitOverTime(float seconds);
    Particle NewParticle(Vector3 origin, float systemRotation);

    Random generator{1};
    std::vector<Particle> live;
    bool playing = false;
    float playTime = 0.0f;
    float emissionDebt = 0.0f;  // fractional particles owed by the emission rate
};

}  // namespace engine
