// The run scene's shared pool of enemy attack objects, reached through `instance`. Its PrePoolObj is
// also the attack factory's slot table: the slot numbers below are that contract.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/flow/TemplatePool.h"

namespace game {

class ObjectPool : public TemplatePool, public engine::Singleton<ObjectPool> {
public:
    // Slots of PrePoolObj, by attack kind.
    enum Slot : int {
        AttackWarningLine = 0,
        CircleExplosion = 1,
        WaveExplosion = 2,  // two per call, one moving left and one right
        WaveBombBullet = 3,
        BeamLaser = 4,
        TrapBullet = 5,
        SpecialEffect = 6,
        HomingMissile = 7,
        ArtilleryLaser = 8,
        NavigatingMissile = 9,
        SquareBomb = 10,
        DelayedInvisibleBomb = 11,
    };
    static constexpr int kSlotCount = 12;

    static inline engine::Ref<ObjectPool>& instance = Singleton<ObjectPool>::Instance;

    // The template of an attack kind, or null when the slot is not configured.
    std::shared_ptr<const engine::Template> SlotTemplate(Slot slot) const;

protected:
    // A later pool destroys itself; the first one fills in advance.
    void Awake() override;
};

}  // namespace game
