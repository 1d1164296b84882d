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
#include "engine/math/Color.h"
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

    // What every bullet reads or writes in every fixed step and frame, side by side: the fixed step's
    // clock and range test first, the flight's fields right after, so that each pass over thousands of
    // bullets touches as few of the object's cache lines as it can.
    std::vector<engine::Ref<engine::GameObject>> HitEnemys;
    float ShotAfterTimeCount = 0.0f;
    float HitEnemysResetCount = 0.0f;
    float MovedDistance = 0.0f;
    float ElaseDistance = 0.0f;
    bool isElase = false;
    bool isHoming = false;
    int PenetrateCount = 0;
    float ColSize = 0.01f;
    float BulletSpeed = 1.0f;
    // Enemies and walls for the flight cast, enemies for a blast, unless the template says otherwise.
    engine::LayerMask HitLayer{(1u << engine::LayerMask::kGroundLayer) |
                               (1u << engine::LayerMask::kEnemyLayer)};
    int BulletElement = 0;
    engine::Vector2 BeforePos;
    // The element and size whose flight colours the sprite and the trail were last given; the bullet's
    // own other writes of the sprite's colour forget it, and nothing else writes those colours.
    struct FlightLook {
        int element = 0;
        float colSize = 0.0f;
        bool shown = false;
    };
    FlightLook flightLook;

    engine::Ref<NormalBullet> normalbullet;
    engine::Ref<GunsStatus> Status;  // the gun or chip that fired it
    engine::Ref<engine::SpriteRenderer> Ren;
    engine::Ref<engine::ParticleSystem> BulletEffect;
    bool isCritical = false;
    int SoundID = 0;
    engine::LayerMask EnemyHitLayer{1u << engine::LayerMask::kEnemyLayer};
    engine::Vector2 DefaultSize{0.05f, 0.05f};
    float DefaultColSize = 0.01f;
    BulletType bullettype = BulletType::Normal;
    float ElementDebuffPer = 0.0f;
    int DamagePoint = 100;
    float CriticalDamage = 1.5f;
    float CriticalPer = 5.0f;
    int BombDamagePoint = 0;
    float BombSize = 0.0f;
    engine::Vector2 StartPos;
    float HomingWaitTime = 0.0f;
    float HomingPower = 0.0f;
    int BoundCount = 0;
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
    bool ShowsFlightLook() const {
        return flightLook.shown && flightLook.element == BulletElement && flightLook.colSize == ColSize;
    }
    void RememberFlightLook() { flightLook = {BulletElement, ColSize, true}; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void HitEnemyResetCheck_Fixed(float dt);
    void ElaseCheck_Fixed();
    void Elased_Fixed(float dt);
    void SnapshotDamage(GunsStatus& SetStatus);
    void TintSprite(engine::Color colour);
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
