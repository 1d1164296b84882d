// The shared systems and their bursts. The systems only ever emit in bursts: none plays on its own.
#include "game/flow/EffectManager.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

using engine::ParticleSystem;

// How one kind of system looks; speeds in world units per second, lifetimes in seconds, arcs in degrees.
struct SystemLook {
    // With no drag a particle travels startSpeed times startLifetime: the large bursts reach 1.5 *
    // 0.6 = 0.9 units from where they were born.
    float startSpeed;
    float startLifetime;
    float radius;
    // Share of the disc, measured inward from its rim, in which particles are born: 1 uses the
    // whole disc, 0 the rim alone.
    float radiusThickness;
    float arc;
};

// The position in this table is the SetID of SimpleParticle_Emit, so reordering rows changes what
// callers get. The radius here holds only until the first emit, which writes its own; speed and
// lifetime stay for good.
constexpr std::array<SystemLook, 4> kSimpleLooks = {{
    {1.5f, 0.6f, 0.1f, 1.0f, 360.0f},   // large bursts
    {0.0f, 0.3f, 0.0f, 1.0f, 360.0f},   // single sparks and glows
    {0.2f, 1.0f, 0.05f, 1.0f, 360.0f},  // tiny motes
    {0.1f, 0.5f, 0.05f, 1.0f, 360.0f},  // along lines and on markers
}};
// The position is the SetType of ExplosionEffect_Emit. That method writes only size and colour, so
// speed, lifetime and radius stay as given here.
constexpr std::array<SystemLook, 2> kExplosionLooks = {{
    {0.5f, 0.5f, 0.05f, 1.0f, 360.0f},  // the main explosion
    {0.2f, 0.4f, 0.02f, 1.0f, 360.0f},  // popping up or vanishing
}};
constexpr SystemLook kElementExplosionLook{1.0f, 0.4f, 0.05f, 1.0f, 360.0f};
// With neither speed nor radius, all particles of one burst are born on the same point and stay
// there for their 0.3 seconds.
constexpr SystemLook kElementSignLook{0.0f, 0.3f, 0.0f, 1.0f, 360.0f};
// Speed, radius and thickness equal type 0 of kTeleportTypes, so an unknown type emitted before
// any known one looks like type 0. Lifetime and arc come from here for both types.
constexpr SystemLook kTeleportLook{0.03f, 0.3f, 0.03f, 1.0f, 360.0f};
constexpr SystemLook kGunDustLook{2.0f, 0.2f, 0.02f, 1.0f, 30.0f};  // a narrow fan along the aim
constexpr SystemLook kChargeLook{1.0f, 0.5f, 0.1f, 1.0f, 360.0f};

// Teleport bursts by type: 0 from the whole small disc, 1 from the rim of a wider one.
struct TeleportLook {
    // Only the values that differ between the types are held here; TeleportEffect_Emit writes all
    // three together, so nothing of the previous type is left over.
    float startSpeed;
    float radius;
    float radiusThickness;
};
constexpr std::array<TeleportLook, 2> kTeleportTypes = {{{0.03f, 0.03f, 1.0f}, {0.1f, 0.1f, 0.0f}}};

// Builds one system on a new child object of parent and leaves it stopped. No start size is set
// here.
EffectManager::System MakeSystem(engine::GameObject& parent, std::string name, const SystemLook& look,
                                 engine::Color color) {
    auto* system = engine::GameObject::Create(std::move(name), &parent)->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.loop = false;
    system->main.startSpeed = look.startSpeed;
    system->main.startLifetime = look.startLifetime;
    system->main.startColor = color;
    system->shape.radius = look.radius;
    system->shape.radiusThickness = look.radiusThickness;
    system->shape.arc = look.arc;
    // Continuous emission stays off because particles come only from the explicit Emit call in
    // Burst.
    system->emission.enabled = false;
    system->Stop();
    return system;
}

// Each system lands at the index of its look, which is what lets an id select it later. The index
// also ends the object's name, as in SimpleParticles_0 to SimpleParticles_3. White is only a start
// value, since the emit methods for these lists write a colour each time.
template <size_t N>
std::vector<EffectManager::System> MakeSystems(engine::GameObject& parent, const std::string& name,
                                               const std::array<SystemLook, N>& looks) {
    std::vector<EffectManager::System> systems;
    for (size_t index = 0; index < N; ++index) {
        systems.push_back(
            MakeSystem(parent, name + "_" + std::to_string(index), looks[index], engine::Color::White()));
    }
    return systems;
}

// N is deduced from the palette, so there is exactly one system per palette entry and a longer
// palette needs no change here. All share one look and differ only in colour, which is fixed at
// this point.
template <size_t N>
std::vector<EffectManager::System> MakeElementSystems(engine::GameObject& parent, const std::string& name,
                                                      const SystemLook& look,
                                                      const std::array<engine::Color, N>& colors) {
    std::vector<EffectManager::System> systems;
    for (size_t element = 0; element < N; ++element) {
        systems.push_back(MakeSystem(parent, name + "_" + std::to_string(element), look, colors[element]));
    }
    return systems;
}

template <class List>
bool InRange(const List& list, int index) {
    // The sign is tested first, so the cast only ever sees a non-negative index. For a list of
    // four, 0 to 3 pass while -1 and 4 fail.
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// The live system at index, or null when the index is outside the list.
ParticleSystem* At(const std::vector<EffectManager::System>& systems, int index) {
    // Until BuildSystems has run the lists are empty, so every index gives null and the emit
    // methods return early.
    return InRange(systems, index) ? systems[static_cast<size_t>(index)].get() : nullptr;
}

// An empty result marks an element outside the palette, which no colour value could do without
// being mistaken for a real one.
std::optional<engine::Color> PaletteColor(int element) {
    if (!InRange(ColorStorage::Element_ExplosionColorList_1, element)) {
        return std::nullopt;
    }
    return ColorStorage::Element_ExplosionColorList_1[static_cast<size_t>(element)];
}

// Moves the system in the plane, keeping its own depth, and emits there.
void Burst(ParticleSystem& system, engine::Vector2 position, int count) {
    // The 2D position carries no depth, so z is read back first; writing a constant instead would
    // move the system to another depth.
    const float depth = system.transform().position().z;
    system.transform().SetPosition({position.x, position.y, depth});
    // Must follow the move and the caller's settings, because particles take their position, size
    // and colour at the moment they are emitted.
    system.Emit(count);
}

}  // namespace

void EffectManager::Awake() {
    // An instance that fails to register builds nothing: its lists stay empty and its single
    // systems unset, so its emit methods do nothing.
    if (!RegisterInstance(*this)) {
        return;
    }
    BuildSystems();
}

// The two element lists take their lengths from different palettes, so an element valid for one is
// checked separately against the other.
void EffectManager::BuildSystems() {
    engine::GameObject& root = gameObject();
    SimpleParticles = MakeSystems(root, "SimpleParticles", kSimpleLooks);
    ExplosionEffects = MakeSystems(root, "ExplosionEffects", kExplosionLooks);
    ElementExplosionEffects = MakeElementSystems(root, "ElementExplosionEffects", kElementExplosionLook,
                                                 ColorStorage::Element_ExplosionColorList_1);
    ElementSighEffects =
        MakeElementSystems(root, "ElementSighEffects", kElementSignLook, ColorStorage::Element_ColorList_1);
    TeleportEffect = MakeSystem(root, "TeleportEffect", kTeleportLook, engine::Color::White());
    GunDustParticle = MakeSystem(root, "GunDustParticle", kGunDustLook, engine::Color::White());
    ChargeShotEffect = MakeSystem(root, "ChargeShotEffect", kChargeLook, engine::Color::White());
}

// Both the id and the element are checked before anything is written, so a rejected call leaves
// the shared system as it was. Size, colour and radius are all rewritten per burst, so nothing
// carries over from the last caller.
void EffectManager::SimpleParticle_Emit(int SetID, engine::Vector2 SetPos, int SetCount, float SetSize,
                                        int SetElement, float SetRadius) {
    ParticleSystem* system = At(SimpleParticles, SetID);
    std::optional<engine::Color> color = PaletteColor(SetElement);
    if (system == nullptr || !color) {
        return;
    }
    system->main.startSize = SetSize;
    system->main.startColor = *color;
    system->shape.radius = SetRadius;
    Burst(*system, SetPos, SetCount);
}

// Takes the caller's colour as it is, without a palette lookup, so only the type can make the call
// do nothing.
void EffectManager::ExplosionEffect_Emit(engine::Vector2 SetPos, int SetCount, float SetSize, int SetType,
                                         engine::Color SetColor) {
    ParticleSystem* system = At(ExplosionEffects, SetType);
    if (system == nullptr) {
        return;
    }
    system->main.startSize = SetSize;
    system->main.startColor = SetColor;
    Burst(*system, SetPos, SetCount);
}

// The element picks the system and with it the colour, which is why none is written here. The
// radius must be passed each time, as it replaces the one from the look.
void EffectManager::ElementExplosionEffect_Emit(engine::Vector2 SetPos, int SetCount, float SetSize,
                                                int SetElement, float SetRadius) {
    ParticleSystem* system = At(ElementExplosionEffects, SetElement);
    if (system == nullptr) {
        return;
    }
    system->main.startSize = SetSize;
    system->shape.radius = SetRadius;
    Burst(*system, SetPos, SetCount);
}

// Its colours come from Element_ColorList_1, not from the explosion palette the other element
// effects use.
void EffectManager::ElementSighEffect_Emit(engine::Vector2 SetPos, int SetCount, float SetSize,
                                           int SetElement) {
    ParticleSystem* system = At(ElementSighEffects, SetElement);
    if (system == nullptr) {
        return;
    }
    system->main.startSize = SetSize;
    Burst(*system, SetPos, SetCount);
}

// One system serves all elements, so the colour has to be written for each burst.
void EffectManager::ChargeShotEffect_Emit(engine::Vector2 SetPos, int SetCount, float SetSize,
                                          int SetElement) {
    std::optional<engine::Color> color = PaletteColor(SetElement);
    if (!ChargeShotEffect || !color) {
        return;
    }
    ChargeShotEffect->main.startSize = SetSize;
    ChargeShotEffect->main.startColor = *color;
    Burst(*ChargeShotEffect, SetPos, SetCount);
}

void EffectManager::GunsDustEffect_Emit(engine::Vector2 SetPos, int SetCount, int SetElement, float SetRad) {
    std::optional<engine::Color> color = PaletteColor(SetElement);
    if (!GunDustParticle || !color) {
        return;
    }
    // Turns the 30 degree fan before the burst. Size is not a parameter here, so the system keeps
    // the one it has.
    GunDustParticle->shape.rotation = SetRad;
    GunDustParticle->main.startColor = *color;
    Burst(*GunDustParticle, SetPos, SetCount);
}

void EffectManager::TeleportEffect_Emit(engine::Vector2 SetPos, int SetCount, int SetType) {
    if (!TeleportEffect) {
        return;
    }
    // The range check guards only the settings, not the burst: an unknown type still emits.
    if (InRange(kTeleportTypes, SetType)) {
        const TeleportLook& look = kTeleportTypes[static_cast<size_t>(SetType)];
        TeleportEffect->main.startSpeed = look.startSpeed;
        TeleportEffect->shape.radius = look.radius;
        TeleportEffect->shape.radiusThickness = look.radiusThickness;
    }
    Burst(*TeleportEffect, SetPos, SetCount);
}

}  // namespace game
