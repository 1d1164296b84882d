// The heroine of the run scene: her held-charm flags, her two gun holders with their live gun
// components, her gauge maxima, the life, shield and revive-shield changes that keep the run record
// within bounds, her lights, and the scripted moves (instant warp, the gate's event teleport, the
// teleport to the room's marker) that scene sequences use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/SharedList.h"
#include "game/flow/SoundHolder.h"

namespace game {

class AccessObject;

class PlayerBase : public engine::Behaviour, public engine::Singleton<PlayerBase> {
public:
    enum class ShotTrigger { None = 0, Red = 1, Blue = 2, Green = 3 };
    enum class LightMovingMode { Player = 0, Event = 1 };
    enum class DamageType { EnemyAttack = 0, FieldTrap = 1, Event = 2 };

    static constexpr int MaxLife = 100;
    static constexpr int LvUP_MaxLife = 10;      // life points per life level
    static constexpr int LvUP_ElementValue = 5;  // element-gauge points per gauge level
    static constexpr int MaxShieldCount = 0;
    static constexpr int LvUP_MaxShieldCount = 1;
    static constexpr int kShieldLimit = 10;
    static constexpr float kDefaultMovingSpeed = 10.0f;
    static constexpr float kWallSearchLength = 50.0f;
    static constexpr float kTargetMoveTimeOut = 3.0f;

    bool Debug_Invinsible = false;  // development builds: hits are ignored while set
    bool isEvent = false;           // a scripted event teleport runs
    int ReviveShieldCount = 0;
    int MaxReviveShieldCount = 1;  // capacity once the prologue is over, before skills
    // 0/1 per charm id, 1 while the charm is held.
    std::vector<int> CharmList;
    // The companion's object as she holds it; the boss events read its active state.
    engine::Ref<engine::GameObject> ZorizaObj;
    // The live gun components, 0 red and 1 blue.
    std::array<engine::Ref<::game::GunsStatus>, 2> GunsStatus;
    // 0 red, 1 blue; the equipped gun's object is the first child of its holder.
    std::array<engine::Ref<engine::GameObject>, 2> GunHolder;
    // Her sprite layers: 0 the body, whose horizontal flip is her facing; 3 the gun.
    std::vector<engine::Ref<engine::SpriteRenderer>> Ren;
    engine::Ref<engine::BoxCollider2D> CharacterCol;  // off during scripted moves
    engine::Ref<engine::BoxCollider2D> BoxCol;        // the move hit box, stretched during a dash
    engine::Ref<engine::GameObject> PlayerMakerEffect;  // follows her while shown
    engine::Ref<engine::GameObject> ChargeRing;
    engine::Ref<engine::GameObject> ChargeBar;
    engine::Ref<engine::Animator> PlayerAnim;
    engine::Ref<engine::GameObject> AimRadObj;   // its rotation is the aim angle, its up the direction
    engine::Ref<engine::GameObject> ShotPosObj;  // the muzzle the guns and the wall search start from
    // Candidate landing points of the companion around her; the last free one wins.
    std::vector<engine::Ref<engine::GameObject>> ZorizaPos;
    engine::Ref<engine::GameObject> RadSpriteObj;  // the aim indicator
    engine::Ref<engine::SpriteRenderer> RadSprite;
    std::vector<engine::Ref<engine::GameObject>> MoveTargetIconObj;
    engine::Ref<engine::GameObject> LockOnMakerObj;
    engine::Ref<engine::GameObject> InvinsibleEffect;
    bool GimmickLock = false;  // true while a boss's time-stop gimmick holds the heroine
    bool isMoving = false;
    bool isAttackMode = false;
    bool isAiming = false;
    bool isChargeng = false;
    int AnimAimRad = 0;
    int AttackElement = 0;  // 0 red, 1 blue, 2 green
    bool isPlayerShotFrame = false;
    engine::LayerMask GroundedLayer{1u << engine::LayerMask::kGroundLayer};
    engine::Ref<SoundHolder> soundholder;  // clip 0 is the teleport sound
    // Current maxima of the red and blue element gauges; the run record shares this list.
    SharedList<float> ElementMax{0.0f, 0.0f};
    float MovingSpeed = kDefaultMovingSpeed;  // units per second
    float InvinsibleTime = 1.0f;
    float InvinsibleTimeCount = 0.0f;  // invincible while 0 or more
    bool isZorizaNear = false;
    float BattleStartAfterTime = 0.0f;
    float LastHitTimeCount = 0.0f;
    float LastShotTimeCount = 0.0f;
    float MoveAfterTimeCount = 0.0f;
    int MoveAfterShotCount = 0;
    int MoveCount_AttackReset = 0;
    float ElementOverAfterTime = 0.0f;
    float ElementCollapseAfterTime = 0.0f;
    float LastMoveDistancce = 0.0f;
    std::array<int, 3> ChainAttack_Count{};
    int AutoCharge_Count = 0;
    float EnemyDestroyAfterTime = 0.0f;
    float NearEnemyDistance = 0.0f;
    bool isElementLow = false;
    int PlayerMaxLife = MaxLife;
    std::vector<engine::Ref<engine::Light2D>> Light;  // 0 the main light
    engine::Vector2 BeforeMovePos;
    ShotTrigger shottrigger = ShotTrigger::None;
    engine::Ref<engine::GameObject> LightTargetObj;
    float EventLightTargetSize = 0.0f;
    float EventLightSizeSpeed = 1.0f;
    LightMovingMode lightmovingmode = LightMovingMode::Player;
    // Her next move's target at depth 0 ((0, 0, 0) is none), and the normal and rotation of the wall
    // she lands on.
    engine::Vector3 TeleportTargetPos;
    engine::Vector2 TeleportWallRad;
    float TeleportTargetRad = 0.0f;
    float AimRad = 0.0f;  // relative to her, in [0, 360); 0 points away from her floor
    engine::Vector3 BeforeTeleportPos;
    bool isTeleportWait = false;
    engine::Vector2 LastMissingPoint;
    engine::Vector2 LastMissingRad;
    bool isWallMissing = false;
    float WeaponChangeRecast = 0.5f;
    float WeaponChangeRecastTime = 0.0f;
    float ElementOverSE_Recast = 0.0f;
    engine::Ref<engine::GameObject> AimTarget;  // the nearest enemy target point in sight
    engine::Vector2 BeforePos;
    engine::Ref<engine::GameObject> BeforeTarget;
    bool isAimRadOpen = false;

    // State and frame loop.
    void LightChange(int SetID);
    void LightModeSet(LightMovingMode SetMode, engine::GameObject* SetTarget, float SetSize, float SetSizeSpeed);
    void ZorizaActiveCheck();
    // Rebuilds the flags from the run record's charms, clamps the record's life and grants the
    // achievements for many charms and many cursed charms.
    void CharmListReload();
    // Whether she holds the charm now; HeldByHeroine answers false when no heroine is in the scene.
    // Inline: every shot's and every hit's formulas ask for a great many charms.
    bool HasCharm(int id) const {
        return id >= 0 && static_cast<size_t>(id) < CharmList.size() &&
               CharmList[static_cast<size_t>(id)] == 1;
    }
    static bool HeldByHeroine(int id) {
        const PlayerBase* heroine = Instance.get();
        return heroine != nullptr && heroine->HasCharm(id);
    }
    // Zeroes her per-room charm counters and the run record's.
    void CharmStatusReset();
    void CharmAddEffect(int SetCharmID);
    // Reads each slot's gun from the first child of its holder; an empty holder keeps the slot.
    void GunStatus_Reload();
    void GunStatus_DelayReload();

    // Aiming and pose.
    void InputDown();
    void InputDrag(float SetRad);
    void GetNearEnemy();
    // Cancels the touch and the aim and plays "Idle".
    void AnimReset();
    void SpriteForceFlip(bool SetBool);

    // Dash and scripted moves.
    void InputUp();
    // The landing of a move: she stops, turns to her landing angle and the companion comes back.
    void MovingComplete(bool isEffect);
    // Puts her at SetTargetPos and turns her to the wall that lies toward the point SetTargetVec.
    void FastWarp(engine::Vector2 SetTargetPos, engine::Vector2 SetTargetVec);
    // The gate's move: through each point at its speed, waiting its scaled seconds, then the next
    // prologue step or the run map as a return. The three lists have one entry per point.
    void EventTeleport(std::vector<float> SetTeleportSpeed, std::vector<engine::Vector2> SetTargetPos,
                       std::vector<float> SetWaitTime, engine::Animator* SetAnim);
    void TargetTeleport(engine::Vector2 SetTargetPos);
    // A dash to the room's first teleport-point marker.
    void MakerTeleport();
    // Uses the room object she stands on, if it may be used now; true when the touch went to it, so
    // that the release fires no shot.
    bool AccessObjectCheck();

    // Shots and the element gauge.
    void Attack_RedShot_Receive();
    void Attack_BlueShot_Receive();
    void Attack_GreenShot_Receive();
    void RedShotAnim();
    void ElementMax_Reload();
    void GetAddElementGageItem(int SetElement);

    // Damage, healing and death.
    void DamageHit(float SetPoint, DamageType SetDamageType, int SetDamageElement);
    // Loses floor(SetPoint) life but never the last point.
    void TrueDamage(float SetPoint);
    void LifeHealing(float SetPoint, bool isItem, bool isHealStand);
    void LifeHealing_LifePer(float SetPer, bool isItem, bool isHealStand);
    void ShieldAdd(int SetCount, bool isItem, bool isShop);
    void AddReviveShield();
    void FullRecovery();
    void GetAddMaxLife();
    void MaxLifeDown(int SetCount);
    void AddMaxShield(int SetCount);
    // Also clamp the run record's life and shields to the maximum they return.
    int GetMaxLife();
    int GetMaxShield();
    // 1 during the prologue, else the capacity plus the heroine skill-tree node 4.
    int GetMaxReviveShield() const;
    float GetInvinsibleTime();
    float GetLifePer();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void AccessPointer();
    AccessObject* AccessObjectUnderHer() const;
    void GrantCharmAchievements() const;
    void RefreshShieldDisplay() const;
    void MainLightMoving_Update();
    void DevelopKeys_Update();
    void Timers_Update();
    void InvinsibleEffect_Update();
    void AnimatorParameters_Update();
    engine::Routine GunStatus_DelayReloadSequence();

    // Aiming and pose.
    void AimLineEnabled(bool isEnable);
    void TargetAim();
    static int AnimRadCalc(float SetRad);
    void AimingFlip();
    void SpriteFlip();
    void ShotPosSet();
    void GunsSpriteSet();
    void GunPos_Update();
    void Gun_ShotPosSet();
    std::string GetAnimClipName() const;
    void LockOnMaker_Update();
    void AimIndicator_Update();
    void WallSearch_Drag();

    // Dash and scripted moves.
    void TeleportMoving_FixedUpdate();
    void MovingStop();
    void NearTargetFlip();
    void PlayTeleportSound(float pitch) const;
    void StartMove();
    void SetCharacterCollider(bool enabled) const;
    void HideGunLayer() const;
    void SearchWall();
    engine::Vector2 WallSearchOrigin() const;
    engine::Vector2 position2D() const;
    engine::Routine EventTeleportSequence(std::vector<float> speeds, std::vector<engine::Vector2> targets,
                                          std::vector<float> waits, engine::Ref<engine::Animator> gateAnim);
    engine::Routine TargetTeleportSequence();

    // Shots and the element gauge.
    void Attack_BlueShot();
    void Attack_RedShot();
    void Attack_GreenShot();
    void AttackElementChange(int SetElement);
    void AttackElementChange_Common();
    void ChargeMode_Update();

    // Damage, healing and death.
    void ShieldDown_Common();
    void DamageEffect();
    static int GetDamagePoint(float SetDamage);
    // The two one-time revivals at life 0, in order, else GameOver.
    void ReviveOrGameOver();
    void GameOver();
    engine::Routine GameOverCotourine();
    engine::Routine DeathDrift();
    bool isContinueEnabled() const;
    void ResultStart();
};

}  // namespace game
