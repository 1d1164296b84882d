// The behaviour beside every companion chip's stats: once the companion starts the chip's turn it fires
// a fixed number of shots from the companion's muzzle, one per recast, then hands the turn back; a buff
// chip fires nothing and instead readies a one-time bonus for the next shooting chip.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class GunsStatus;

class GreenGun : public engine::Behaviour {
public:
    enum class ShotMode { Burst = 0, Spred = 1, SideSpred = 2 };

    engine::Ref<GunsStatus> Status;
    ShotMode shotmode = ShotMode::Burst;
    float ShotRecastTime = 0.2f;
    float ShotRecastTimeCount = 0.0f;
    int MaxShotCount = 3;  // shots per turn
    // Shots left in this rotation; a float, as a half-cost shot is possible.
    float ShotCount = 0.0f;
    bool isShotEnable = true;
    float SideSpredRad = 5.0f;
    float Gimmick_ShotRecastTime = 1.0f;

    SELKA_FIELDS(shotmode, ShotRecastTime, MaxShotCount, SideSpredRad)

    void Shot();
    float GetRad() const;
    void BulletInstant(engine::Vector2 position, float angle);
    float UseShotCount() const;
    float GetShotRecastTime() const;
    void Buff();
    void GimmickParamSet();
    void GunReset();

protected:
    void Awake() override;
    void Update() override;

private:
    // The muzzle's position a little ahead along its facing.
    engine::Vector2 ShotPosition() const;
    void FireVolley(engine::Vector2 from);
    void RandomGimmick();
    // Chips 47 to 49: a bonus that grows with companion status level `status` and a threshold effect.
    void LevelGimmick(int status);
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::GreenGun::ShotMode> {
    static constexpr int value = 3;
};
