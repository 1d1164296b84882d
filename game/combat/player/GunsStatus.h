// The stat component of every gun and chip template and of each of the heroine's guns. Its fields
// come from the catalogue's content; a gun's id is its index within its type's list.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "game/core/SharedList.h"

namespace game {

class GunsStatus : public engine::Behaviour {
public:
    enum class GunType { Red = 0, Blue = 1, Green = 2, Extra = 3 };
    enum class ShotType {
        None = 0,
        Snipe = 1,
        Allways = 2,
        Charge = 3,
        Item = 4,
        Passive = 5,
        ElementExplosion = 6
    };

    int GunID = 0;
    GunType guntype = GunType::Red;
    int UpgradeLv = 0;
    // Mod ids in order; the run record shares this list with the gun it describes.
    SharedList<int> GunMods;
    int ModsAddCount = 0;
    ShotType shottype = ShotType::None;
    int Attack = 0;
    int BombAttack = 0;
    int BurstShotCount = 0;
    float CriticalPer = 0.0f;
    float CriticalDamage = 0.0f;
    float ElementDebuffPer = 0.0f;
    float ElementDebuffPer_Bomb = 0.0f;
    float UseElementPoint = 0.0f;
    float ShotRecast = 0.0f;
    int BulletElement = 0;         // 0 red, 1 blue
    float ChargeTime = 1.0f;       // seconds to a full charge (charge guns)
    float ChargeTimeCount = 0.0f;  // charge gathered, 0 to ChargeTime
    int ShotCount_MoveReset = 0;   // shots since the heroine last moved
    float ShotRecastTime = 0.0f;   // seconds until the next trigger may be accepted

    SELKA_FIELDS(GunID, guntype, UpgradeLv, GunMods, ModsAddCount, shottype, Attack, BombAttack,
                 BurstShotCount, CriticalPer, CriticalDamage, ElementDebuffPer, ElementDebuffPer_Bomb,
                 UseElementPoint, ShotRecast, BulletElement)

    // Where the heroine's shot request reaches the gun; the firing cycle that answers it lives with the
    // gun behaviours.
    virtual void Shot() {}
};

}  // namespace game

// The value counts of the enums above, so that a stored int past their last value is refused.
template <>
struct engine::FieldEnumCount<game::GunsStatus::GunType> {
    static constexpr int value = 4;
};

template <>
struct engine::FieldEnumCount<game::GunsStatus::ShotType> {
    static constexpr int value = 7;
};
