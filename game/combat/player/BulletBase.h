// A player bullet's stats and what its touches do: it copies its gun's effective stats once when it is
// fired, so charms or gauges changed later never reach a bullet in flight; a touch damages an enemy,
// bounces off or stops at a wall; an erased bullet lingers invisible for a second, then goes back to
// its gun's pool.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class GunsStatus;
class NormalBullet;

class BulletBase : public engine::Behaviour {
public:
    enum class BulletType { Normal = 0, Bomb = 1 };

    engine::Ref<NormalBullet> normalbullet;
    engine::Ref<GunsStatus> Status;  // the gun or chip that fired it
    engine::Ref<engine::SpriteRenderer> Ren;
    engine::Ref<engine::ParticleSystem> BulletEffect;
    float ColSize = 0.01f;
    bool isCritical = false;
    int PenetrateCount = 0;
    int SoundID = 0;
    // Enemies and walls for the flight cast, enemies for a blast, unless the template says otherwise.
    engine::LayerMask HitLayer{(1u << engine::LayerMask::kGroundLayer) |
                               (1u << engine::LayerMask::kEnemyLayer)};
    engine::LayerMask EnemyHitLayer{1u << engine::LayerMask::kEnemyLayer};
    engine::Vector2 DefaultSize{0.05f, 0.05f};
    float DefaultColSize = 0.01f;
    BulletType bullettype = BulletType::Normal;
    int BulletElement = 0;
    float ElementDebuffPer = 0.0f;
    bool isElase = false;
    float BulletSpeed = 1.0f;
    float MovedDistance = 0.0f;
    int DamagePoint = 100;
    float CriticalDamage = 1.5f;
    float CriticalPer = 5.0f;
    int BombDamagePoint = 0;
    float BombSize = 0.0f;
    float ShotAfterTimeCount = 0.0f;
    engine::Vector2 StartPos;
    std::vector<engine::Ref<engine::GameObject>> HitEnemys;
    float HitEnemysResetCount = 0.0f;
    bool isHoming = false;
    float HomingWaitTime = 0.0f;
    float HomingPower = 0.0f;
    float ElaseDistance = 0.0f;
    int BoundCount = 0;
    engine::Vector2 BeforePos;
    float ElaseTime = 1.0f;

    SELKA_FIELDS(isCritical, SoundID, DefaultColSize, bullettype)

    // Snapshots the firing gun's stats and readies the bullet for a new flight.
    void ParamSet(GunsStatus& SetStatus);
    // One touch of an object; true when it registered as an enemy hit or ended the flight at a wall.
    bool ColliderHit(engine::GameObject& HitObject, engine::Vector2 HitPos, int SetSoundID);
    void HitParticle(engine::Vector2 EmitPos) const;
    float GetDamageBonus_LongRange(engine::Vector2 HitPos) const;
    // Entry SetSoundID of the gun's HitSE at a pitch around 1, when the gun has that entry.
    void PlayHitSE(int SetSoundID, float SetVolume) const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void HitEnemyResetCheck_Fixed(float dt);
    void ElaseCheck_Fixed();
    void Elased_Fixed(float dt);
    void SnapshotDamage(GunsStatus& SetStatus);
    bool isRedOrBlue() const { return BulletElement == 0 || BulletElement == 1; }
    void EnemyHit(engine::GameObject& HitObject, engine::Vector2 HitPos);
    float FallenOffDamage(engine::Vector2 HitPos) const;
    void OnEnemyHitCharms();
    bool WallHit(engine::Vector2 HitPos, engine::Vector2 StartOfTouch);
    void Bounce(engine::Vector2 HitPos);
    void MoveForward(float distance);
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::BulletBase::BulletType> {
    static constexpr int value = 2;
};
