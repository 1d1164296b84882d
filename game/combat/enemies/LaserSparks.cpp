#include "game/combat/enemies/LaserSparks.h"

#include "engine/core/Random.h"
#include "game/flow/EffectManager.h"

namespace game::laser_sparks {
namespace {

constexpr int kLineParticles = 3;  // the particle system of lines and markers
constexpr float kSpacing = 0.05f;  // world units of line per spark
constexpr float kSparkSize = 0.05f;
constexpr float kNearestShare = 0.05f;  // sparks keep off both ends of the line
constexpr float kFarthestShare = 0.95f;
constexpr int kMostSparks = 1000;  // a 50-unit line, the beam's whole reach

}  // namespace

void EmitAlong(engine::Vector2 from, engine::Vector2 to, int element) {
    EffectManager* effects = EffectManager::Instance.get();
    if (effects == nullptr) {
        return;
    }
    const float length = engine::Distance(from, to);
    engine::Random& random = engine::Random::Global();
    for (int spark = 0; spark < kMostSparks && static_cast<float>(spark) * kSpacing < length; ++spark) {
        const float share = random.Range(kNearestShare, kFarthestShare);
        effects->SimpleParticle_Emit(kLineParticles, engine::Lerp(from, to, share), 1, kSparkSize, element,
                                     0.0f);
    }
}

}  // namespace game::laser_sparks
