// The one entry through which enemies, boss patterns and attack objects create every enemy attack but
// plain bullets. Each operation takes an idle instance of its slot's template from the shared object
// pool, places and turns it, and hands the attack its parameters; the argument orders are the contract
// every boss pattern is written against.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/flow/ObjectPool.h"

namespace game {

class EnemyAttackManager : public engine::Behaviour, public engine::Singleton<EnemyAttackManager> {
public:
    // The square bomb's countdown frames; their number sets its frame time.
    std::vector<std::string> SquareBombSprite;
    engine::LayerMask PlayerHitLayer = attack_hits::kPlayerHitLayer;
    engine::LayerMask GroundLayer = attack_hits::kGroundLayer;
    // The limit the latest MissileShot was given.
    int MissileRimitCount = 20;

    SELKA_FIELDS(SquareBombSprite)

    void EXEffectEmit(engine::Vector2 SetPos, int SetElement, float SetSize, engine::GameObject* SetHomingObj,
                      bool SetIsHoming);
    engine::GameObject* CircleExplosion(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, int SetAttack,
                                        int SetElement, float Set_WaitTime, float Set_Size, bool SetSoundPlay,
                                        bool SetCameraShake, bool SetLineActive, bool SetQuickCircle, bool SetExa,
                                        float SetExaDelay);
    // Two waves, the left one first, at one point with one rotation.
    void WaveExplosion(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, float SetRad, int SetAttack,
                       int SetElement, float SetDelayTime, bool SetSoundEnabled);
    void WaveBombBullet(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, float SetRad, int SetAttack,
                        float SetSpeed, int SetElement, bool SetLineEnabled, float SetWaveDelayTime,
                        bool SetSoundEnabled);
    void LaserShot(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, float SetRad, int SetElement,
                   int SetAttack, float SetSize, float SetShotTime, float SetShotEndTime, bool SetHoming,
                   float SetHomingSpeed, float SetHomingTime, bool SetPlaySE, engine::GameObject* SetPosHomingObj,
                   engine::GameObject* SetRotateHomingObj, float SetAddRad, bool SetPreLine, float SetRotateSpeed);
    void TrapBulletShot(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, int SetElement, int SetAttack,
                        float SetSize, float SetActiveTime);
    // False, creating nothing, while SetRimit or more homing missiles are active.
    bool MissileShot(engine::GameObject* SetShotEnemy, engine::Vector2 SetPos, float SetRad, int SetAttack,
                     int SetElement, float SetBulletSpeed, float SetBulletSpeed_Add, float SetHomingWaitTime,
                     float SetHomingPower, float SetHomingPowerAdd, float SetExplosionSize, int SetLife,
                     float SetSize, int SetRimit);
    void ArtirayLaserShot(engine::GameObject* SetShotEnemy, engine::Vector2 SetPos, int SetAttack, int SetElement,
                          float SetExplosionVec, float SetExplosionTime, engine::Vector2 SetStartPos,
                          engine::Vector2 SetEndPos, bool SetSoundEnabled);
    void NavMissileShot(engine::GameObject* SetShotEnemy, engine::Vector2 SetPos, float SetRad, int SetAttack,
                        int SetElement, float SetBulletSpeed, float SetExplosionSize, int SetLife, float SetSize);
    void SquareBombSet(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, float SetRad, int SetAttack,
                       int SetElement, float SetWaitTime, float SetActiveTime);
    void InvisibleDelayBombSet(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, float SetRad, int SetAttack,
                               int SetElement, float SetDelay, float SetBombSize, bool SetIsSE);

protected:
    void Awake() override;

private:
    // The attack component of a fresh instance of the slot's template, or null (logged) when the scene
    // has no pool or the slot no template with that component.
    template <class Attack>
    Attack* Take(ObjectPool::Slot slot, engine::Vector2 position, float rotation);
};

}  // namespace game
