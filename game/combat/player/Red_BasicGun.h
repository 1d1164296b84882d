// The behaviour beside every red gun's stats: once the gun accepts the heroine's red trigger it fires
// the burst at her red lock target, one shot per burst interval with the gun id's gimmick before each,
// until the burst is spent, the red side of the gauge runs out, or she moves or turns blue.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace game {

class GunsStatus;

class Red_BasicGun : public engine::Behaviour {
public:
    enum class ShotMode { Burst = 0, Spred = 1, SideSpred = 2 };

    engine::Ref<GunsStatus> Status;
    ShotMode shotmode = ShotMode::Burst;
    float BurstShotRecastCount = 0.0f;
    int GimmickCount = 0;
    float SideSpredRad = 5.0f;
    bool isShotEnable = true;

    SELKA_FIELDS(shotmode, SideSpredRad)

    void Shot();
    void BulletShot();
    float GetRad() const;
    void BulletInstant(float angle);
    void GimmickParamSet();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::Red_BasicGun::ShotMode> {
    static constexpr int value = 3;
};
