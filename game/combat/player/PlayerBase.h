// The heroine of the run scene: her held-charm flags, her two gun holders with their live gun
// components, her gauge maxima, the life, shield and revive-shield changes that keep the run record
// within bounds, her lights, and the scripted moves (instant warp, the gate's event teleport, the
// teleport to the room's marker) that scene sequences use.
#pragma once

#include <array>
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
    static constexpr int MaxLife = 100;
    static constexpr int LvUP_MaxLife = 10;      // life points per life level
    static constexpr int LvUP_ElementValue = 5;  // element-gauge points per gauge level
    static constexpr int MaxShieldCount = 0;
    static constexpr int LvUP_MaxShieldCount = 1;
    static constexpr int kShieldLimit = 10;
    static constexpr float kDefaultMovingSpeed = 10.0f;
    static constexpr float kWallSearchLength = 50.0f;
    static constexpr float kTargetMoveTimeOut = 3.0f;

    // 0/1 per charm id, 1 while the charm is held.
    std::vector<int> CharmList;
    // 0 red, 1 blue; the equipped gun's object is the first child of its holder.
    std::array<engine::Ref<engine::GameObject>, 2> GunHolder;
    // The live gun components, 0 red and 1 blue.
    std::array<engine::Ref<::game::GunsStatus>, 2> GunsStatus;
    // Current maxima of the red and blue element gauges; the run record shares this list.
    SharedList<float> ElementMax{0.0f, 0.0f};
    bool GimmickLock = false;  // true while a boss's time-stop gimmick holds the heroine
    int PlayerMaxLife = MaxLife;

    int ReviveShieldCount = 0;
    int MaxReviveShieldCount = 1;  // capacity once the prologue is over, before skills

    // The companion's object as she holds it; the boss events read its active state.
    engine::Ref<engine::GameObject> ZorizaObj;
    // Candidate landing points of the companion around her; the last free one wins.
    std::vector<engine::Ref<engine::GameObject>> ZorizaPos;
    // Her sprite layers: 0 the body, whose horizontal flip is her facing; 3 the gun.
    std::vector<engine::Ref<engine::SpriteRenderer>> Ren;
    engine::Ref<engine::BoxCollider2D> CharacterCol;    // off during scripted moves
    engine::Ref<engine::Animator> PlayerAnim;           // bool "isMoving", states "Idle" and "Teleport"
    engine::Ref<engine::GameObject> PlayerMakerEffect;  // follows her while shown
    engine::Ref<engine::GameObject> AimRadObj;          // its up vector is the aim direction
    engine::Ref<engine::GameObject> ShotPosObj;         // the muzzle the wall search starts from
    std::vector<engine::Ref<engine::Light2D>> Light;    // 0 the main light
    engine::Ref<SoundHolder> soundholder;               // clip 0 is the teleport sound
    engine::LayerMask GroundedLayer{1u << engine::LayerMask::kGroundLayer};

    bool isMoving = false;
    bool isEvent = false;  // a scripted event teleport runs
    bool isAttackMode = false;
    bool isAiming = false;
    bool isAimRadOpen = false;
    float MovingSpeed = kDefaultMovingSpeed;  // units per second
    float MoveAfterTimeCount = 0.0f;
    // Her next move's target at depth 0, and the normal and rotation of the wall she lands on.
    engine::Vector3 TeleportTargetPos;
    engine::Vector2 TeleportWallRad;
    float TeleportTargetRad = 0.0f;
    engine::Vector3 BeforeTeleportPos;

    // Charm counters of the current room.
    float LastMoveDistancce = 0.0f;
    std::array<int, 3> ChainAttack_Count{};
    int MoveAfterShotCount = 0;
    int MoveCount_AttackReset = 0;
    bool isZorizaNear = false;

    // Rebuilds the flags from the run record's charms, clamps the record's life and grants the
    // achievements for many charms and many cursed charms.
    void CharmListReload();
    // Whether she holds the charm now; HeldByHeroine answers false when no heroine is in the scene.
    bool HasCharm(int id) const;
    static bool HeldByHeroine(int id);
    // Also clamp the run record's life and shields to the maximum they return.
    int GetMaxLife();
    int GetMaxShield();
    // 1 during the prologue, else the capacity plus the heroine skill-tree node 4.
    int GetMaxReviveShield() const;
    void AddReviveShield();
    // Zeroes her per-room charm counters and the run record's.
    void CharmStatusReset();

    void ShieldAdd(int SetCount, bool isItem, bool isShop);
    void LifeHealing(float SetPoint, bool isItem, bool isHealStand);
    void LifeHealing_LifePer(float SetPer, bool isItem, bool isHealStand);
    void FullRecovery();
    // Loses floor(SetPoint) life but never the last point.
    void TrueDamage(float SetPoint);

    // Reads each slot's gun from the first child of its holder; an empty holder keeps the slot.
    void GunStatus_Reload();

    // Cancels the touch and the aim and plays "Idle".
    void AnimReset();
    void LightChange(int SetID);

    // Puts her at SetTargetPos and turns her to the wall that lies toward the point SetTargetVec.
    void FastWarp(engine::Vector2 SetTargetPos, engine::Vector2 SetTargetVec);
    // The gate's move: through each point at its speed, waiting its scaled seconds, then the next
    // prologue step or the run map as a return. The three lists have one entry per point.
    void EventTeleport(std::vector<float> SetTeleportSpeed, std::vector<engine::Vector2> SetTargetPos,
                       std::vector<float> SetWaitTime, engine::Animator* SetAnim);
    // A dash to the room's first teleport-point marker.
    void MakerTeleport();
    // Uses the room object she stands on, if it may be used now; true when the touch went to it, so
    // that the release fires no shot.
    bool AccessObjectCheck();
    void TargetTeleport(engine::Vector2 SetTargetPos);

    // The landing of a move: she stops, turns to her landing angle and the companion comes back.
    void MovingComplete(bool isEffect);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    // After every move of the frame, so that she meets the room object where she ends up.
    void LateUpdate() override;

private:
    AccessObject* AccessObjectUnderHer() const;
    void GrantCharmAchievements() const;
    void RefreshShieldDisplay() const;
    void PlayTeleportSound(float pitch) const;
    void StartScriptedMove();
    void SetCharacterCollider(bool enabled) const;
    void HideGunLayer() const;
    void SearchWall();
    engine::Vector2 position2D() const;
    engine::Routine EventTeleportSequence(std::vector<float> speeds, std::vector<engine::Vector2> targets,
                                          std::vector<float> waits, engine::Ref<engine::Animator> gateAnim);
    engine::Routine TargetTeleportSequence();
};

}  // namespace game
