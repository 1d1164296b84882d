// Particle bursts on a fixed set of shared systems: each emit moves one system to the requested place,
// writes this burst's settings and emits at once. The systems simulate in world space, so particles in
// flight keep where and how they were born; no object is created per effect.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class EffectManager : public engine::Behaviour, public engine::Singleton<EffectManager> {
public:
    using System = engine::Ref<engine::ParticleSystem>;

    // By id: 0 large bursts, 1 single sparks and glows, 2 tiny motes, 3 particles along lines and markers.
    std::vector<System> SimpleParticles;
    // By type: 0 the main explosion, 1 the look of objects popping up or vanishing.
    std::vector<System> ExplosionEffects;
    // By element id, each coloured by its own system.
    std::vector<System> ElementExplosionEffects;
    std::vector<System> ElementSighEffects;
    System TeleportEffect;
    System GunDustParticle;
    System ChargeShotEffect;

    // Palette colours are entries of ColorStorage::Element_ExplosionColorList_1. An id, type or element
    // outside its list emits nothing.
    void SimpleParticle_Emit(int SetID, engine::Vector2 SetPos, int SetCount, float SetSize, int SetElement,
                             float SetRadius);
    void ExplosionEffect_Emit(engine::Vector2 SetPos, int SetCount, float SetSize, int SetType,
                              engine::Color SetColor);
    void ElementExplosionEffect_Emit(engine::Vector2 SetPos, int SetCount, float SetSize, int SetElement,
                                     float SetRadius);
    void ElementSighEffect_Emit(engine::Vector2 SetPos, int SetCount, float SetSize, int SetElement);
    void ChargeShotEffect_Emit(engine::Vector2 SetPos, int SetCount, float SetSize, int SetElement);
    // SetRad turns the emission shape about the depth axis, in degrees.
    void GunsDustEffect_Emit(engine::Vector2 SetPos, int SetCount, int SetElement, float SetRad);
    // Type 0 sparks from the whole small disc, type 1 from the rim of a wider one; any other type keeps
    // what the last burst set.
    void TeleportEffect_Emit(engine::Vector2 SetPos, int SetCount, int SetType);

protected:
    void Awake() override;

private:
    void BuildSystems();
};

}  // namespace game
