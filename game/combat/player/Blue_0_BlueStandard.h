// The behaviour beside every blue gun's stats: while the heroine holds a blue aim it fires straight
// along her muzzle in bursts, as long as the blue side of the gauge has room; a snipe gun only while
// an enemy lies on its line of fire.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace game {

class GunsStatus;

class Blue_0_BlueStandard : public engine::Behaviour {
public:
    enum class ShotMode { Burst = 0, Spred = 1, SideSpred = 2 };

    engine::Ref<GunsStatus> Status;
    engine::LayerMask EnemyLayer{1u << engine::LayerMask::kEnemyLayer};
    ShotMode shotmode = ShotMode::Burst;
    float BurstShotRecastCount = 0.0f;
    int GimmickCount = 0;
    float SideSpredRad = 5.0f;
    bool isShotEnable = true;

    SELKA_FIELDS(shotmode, SideSpredRad)

    void Shot();
    void BulletShot();
    // The shared work once a shot's bullets are out: sound, gauge, shake, muzzle effects, animation.
    void ShotSet();
    float GetRad() const;
    void BulletInstant(float angle);
    void GimmickParamSet();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ResetBurst();
    // Whether the shot type lets the burst go on now: always, or with an enemy on the snipe line.
    bool isLineOfFireClear() const;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::Blue_0_BlueStandard::ShotMode> {
    static constexpr int value = 3;
};
