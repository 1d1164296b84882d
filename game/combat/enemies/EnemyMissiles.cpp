/*
 * Gives a missile the look and effects of its element: a burst at launch, sprite and trail colours
 * in flight, and a blast at the end. No state is kept here; the missile passes its own renderers
 * and numbers in on each call. KnownElement has to come first and its result be used from then on,
 * because the trail tables are indexed without a range check.
 */
#include "game/combat/enemies/EnemyMissiles.h"

#include <string>

#include "engine/core/Log.h"
#include "game/combat/enemies/ExplosionBlast.h"
#include "game/combat/player/ElementColors.h"
#include "game/flow/EffectManager.h"
#include "game/ui/hub/ColorStorage.h"

namespace game::enemy_missiles {

namespace {

// Taken from the start colour table, so a colour added there widens the accepted range; the end
// colour table is indexed with the same number and must be as long.
constexpr int kElementCount = static_cast<int>(ColorStorage::ElementTrail_StartColor.size());
constexpr int kExplosionType = 0;
constexpr int kLaunchBurstCount = 2;
constexpr float kLaunchBurstScale = 0.5f;  // of the explosion size

}  // namespace

int KnownElement(int element, const char* missile) {
    if (element >= 0 && element < kElementCount) {
        return element;
    }
    engine::Log::Warning(std::string(missile) + ": element " + std::to_string(element) +
                         " has no colours; flying as element 0");
    return 0;
}

void LaunchBurst(engine::Vector2 at, float explosionSize, int element) {
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(
            at, kLaunchBurstCount, kLaunchBurstScale * explosionSize, kExplosionType,
            ElementColor(ColorStorage::Element_ExplosionColorList_1, element));
    }
}

void FlightLook(engine::SpriteRenderer* sprite, engine::TrailRenderer* trail, int element) {
    const engine::Color start = ColorStorage::ElementTrail_StartColor[static_cast<size_t>(element)];
    if (sprite != nullptr) {
        sprite->color = start;
    }
    if (trail != nullptr) {
        trail->startColor = start;
        trail->endColor = ColorStorage::ElementTrail_EndColor[static_cast<size_t>(element)];
        trail->startWidth = kTrailStartWidth;
    }
}

void Explode(engine::Vector2 at, float explosionSize, int attack, int element,
             engine::SpriteRenderer* sprite) {
    explosion_blast::Blast(at, explosionSize, attack, element, true);
    if (sprite != nullptr) {
        sprite->color = ColorStorage::ElaseColor;
    }
}

}  // namespace game::enemy_missiles
