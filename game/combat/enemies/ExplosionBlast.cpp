/*
 * Resolves one explosion within a single call and keeps no state between calls. The burst and the
 * sound are skipped when their managers are absent, but the hit test runs regardless and supplies
 * the result. The same centre and size go to both the burst and the hit test.
 */
#include "game/combat/enemies/ExplosionBlast.h"

#include "game/combat/enemies/AttackHits.h"
#include "game/combat/player/ElementColors.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game::explosion_blast {
namespace {

constexpr int kBurstCount = 5;
constexpr int kBurstType = 0;
constexpr int kBlastSound = 4;
constexpr float kBlastVolume = -0.5f;
constexpr float kBlastPitch = 1.1f;

}  // namespace

bool Blast(engine::Vector2 center, float size, int attack, int element, bool soundOn) {
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(
            center, kBurstCount, size, kBurstType,
            ElementColor(ColorStorage::Element_ExplosionColorList_1, element));
    }
    const bool hit = attack_hits::BlastHeroine(center, size, attack, element);
    if (soundOn && SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kBlastSound, kBlastVolume, kBlastPitch);
    }
    return hit;
}

}  // namespace game::explosion_blast
