// The kind component of an ordinary enemy that shoots. It acts only on the core's two messages:
// "Enemy_Attack" telegraphs an attack (warning lines, a flash at the aim pivot, a sound) and, after its
// wait, fires sets of bursts in one of four patterns; "Enemy_AttackReset" drops it, firing nothing more.
// Every projectile comes from a pool: bullets from the enemy bullet pool, the rest through the factory.
// A template cannot hold references, so the muzzles are the children named "ShotPoint_0", "_1", ...
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class EnemyAttackManager;
class EnemyBase;

class Enemy_ShotType : public engine::Behaviour {
public:
    enum class BulletType { NormalBullet = 0, WaveBombBullet = 1, Laser = 2, Missile = 3, NavMissile = 4 };
    enum class ShotMode { BasicShot = 0, SpreadShot = 1, CrossShot = 2, nRad = 3 };

    static constexpr const char* kShotPointName = "ShotPoint_";
    // A navigation-missile shooter holds while more than this many navigation missiles fly.
    static constexpr int kNavMissileHoldCount = 2;

    // The core on the same object; null on an object without one, and then the messages do nothing.
    engine::Ref<EnemyBase> enemybase;
    std::shared_ptr<const engine::AudioClip> AttackSE;
    float SE_Volume = 0.0f;
    float SE_Pitch = 1.0f;
    float SighSE_Pitch = 1.0f;
    BulletType bullettype = BulletType::NormalBullet;
    ShotMode shotmode = ShotMode::BasicShot;
    float AttackWaitTime = 1.5f;
    float AttackWaitTimeCount = 0.0f;
    float AttackAfterTime = 1.0f;
    float AttackAfterTimeCount = 0.0f;
    int BulletSpriteID = 0;
    int Attack = 10;
    int EffectCount = 3;
    int BurstCount = 1;
    float RandomRad = 0.0f;
    float WayRad = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> ShotPoint;
    int ShotPointCount = 0;
    float Speed = 0.0f;
    float RandomSpeed = 0.0f;
    float AddSpeed = 0.0f;
    float RotateSpeed = 0.0f;
    float AddRotateSpeed = 0.0f;
    float ElaseDistance = 10.0f;
    bool DelayMove = false;
    float Delay_StopDistance = 0.0f;
    float Delay_StopTime = 0.0f;
    float Delay_Speed = 0.0f;
    float Delay_AddSpeed = 0.0f;
    float Delay_RotateSpeed = 0.0f;
    float Delay_AddRotateSpeed = 0.0f;
    float Delay_Rad = 0.0f;
    float Laser_Size = 0.2f;
    float Laser_ShotTime = 2.0f;
    float Laser_ShotEndTime = 1.0f;
    bool Laser_Homing = false;
    float Laser_HomingSpeed = 0.0f;
    float Laser_HomingTime = 0.0f;
    bool WallHit = true;
    bool isRotate = true;
    bool isShotRotate = false;
    float isShotRotateRad = 0.0f;
    int SetShotCount = 0;
    int SetMaxShotCount = 1;
    float SetShotTime = 0.3f;
    float SetShotTimeElapsed = 0.0f;
    bool isSetReAim = false;
    int ShotCount = 0;
    int MaxShotCount = 1;
    float ShotDelay = 0.2f;
    float ShotDelayCount = 0.0f;
    float ShotRad = 0.0f;
    bool onAttackSigh = false;

    SELKA_FIELDS(AttackSE, SE_Volume, SE_Pitch, SighSE_Pitch, bullettype, shotmode, AttackWaitTime,
                 AttackAfterTime, BulletSpriteID, Attack, EffectCount, BurstCount, RandomRad, WayRad, Speed,
                 RandomSpeed, AddSpeed, RotateSpeed, AddRotateSpeed, ElaseDistance, DelayMove,
                 Delay_StopDistance, Delay_StopTime, Delay_Speed, Delay_AddSpeed, Delay_RotateSpeed,
                 Delay_AddRotateSpeed, Delay_Rad, Laser_Size, Laser_ShotTime, Laser_ShotEndTime, Laser_Homing,
                 Laser_HomingSpeed, Laser_HomingTime, WallHit, isRotate, isShotRotate, isShotRotateRad,
                 SetMaxShotCount, SetShotTime, isSetReAim, MaxShotCount, ShotDelay)

    void Enemy_Attack();
    void Enemy_AttackReset();
    // One projectile of the shooter's kind at SetAimRad degrees, from the next muzzle.
    void BulletInstant(float SetAimRad);

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // The template's own timers, which every enable scales afresh.
    struct ContentTimes {
        float AttackWaitTime = 1.5f;
        float AttackAfterTime = 1.0f;
    };

    bool isNavMissileHeld() const;
    // The angle from the aim pivot to the heroine now.
    float AimToHeroine() const;
    engine::Vector2 AimPivot() const;
    void ShowWarningLines(float aim);
    void PlayTelegraph();
    void RunBursts();
    void RunSetsAndAfterPause();
    void Burst();
    void TurnAfterBurst();
    engine::Vector2 NextMuzzle();
    void FireByKind(engine::Vector2 start, float SetAimRad);
    void FireThroughFactory(EnemyAttackManager& factory, engine::Vector2 start, float SetAimRad, int element);

    ContentTimes content;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::Enemy_ShotType::BulletType> {
    static constexpr int value = 5;
};

template <>
struct engine::FieldEnumCount<game::Enemy_ShotType::ShotMode> {
    static constexpr int value = 4;
};
