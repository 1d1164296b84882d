// The heroine's aim: red or blue from the drag, the wall and enemy in the aim, and the aim line. The
// drag angle is a screen angle, but the colour is decided by the angle read back relative to her own
// up, so that it follows the wall she stands on: the half toward her floor, bounds included, is red.
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

constexpr int kEveryDragBlueCharm = 161;
constexpr float kRedAimFrom = 90.0f;  // degrees from her up, both bounds red
constexpr float kRedAimTo = 270.0f;
constexpr int kToRedSound = 15;
constexpr float kToRedVolume = -0.5f;
constexpr float kToRedPitch = 1.8f;
constexpr float kAimLineStart = 0.15f;          // along the muzzle's up, so the line leaves the gun
constexpr float kTargetIconTurnSpeed = 120.0f;  // degrees per second, the second icon the other way
constexpr engine::Color kRedAimColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kStraightAheadFacingLeft = 90.0f;
constexpr float kStraightAheadFacingRight = 270.0f;

// An object's rotation as read back from it: in [0, 360).
float ReadBack(float rotation) {
    return engine::Mathf::Repeat(rotation, 360.0f);
}

bool isNoTarget(engine::Vector3 target) {
    return target == engine::Vector3::Zero();
}

}  // namespace

void PlayerBase::InputDown() {
    if (!isMoving) {
        isAttackMode = true;
    }
}

void PlayerBase::InputDrag(float SetRad) {
    TouchInputManager* touch = TouchInputManager::Instance.get();
    if (!touch || !touch->DeadMarginCheck()) {
        AimLineEnabled(false);
        TeleportTargetPos = engine::Vector3::Zero();
        AttackElementChange(0);
        TargetAim();
        return;
    }
    if (!AimRadObj || !ShotPosObj) {
        return;
    }
    AimRadObj->transform().SetRotation(SetRad);
    AimRad = ReadBack(AimRadObj->transform().localRotation());
    isAimRadOpen = true;
    isAiming = true;
    const bool isRedAim = AimRad >= kRedAimFrom && AimRad <= kRedAimTo && !HasCharm(kEveryDragBlueCharm);
    if (isRedAim) {
        if (AttackElement == 1 && SoundPool::Instance) {
            SoundPool::Instance->PlaySoundID(kToRedSound, kToRedVolume, kToRedPitch);
        }
        if (RadSprite) {
            RadSprite->color = kRedAimColor;
        }
        AimLineEnabled(false);
        AttackElementChange(0);
        TargetAim();
    } else {
        if (RadSprite) {
            RadSprite->color = engine::Color::White();
        }
        AimLineEnabled(true);
    }
    AimRadObj->transform().SetRotation(SetRad);
    WallSearch_Drag();
    engine::Transform& muzzle = ShotPosObj->transform();
    muzzle.SetRotation(BulletCalc::GetAim(muzzle.position(), TeleportTargetPos));
    touch->LineRenPosSet(muzzle.position() + engine::Vector3(muzzle.up() * kAimLineStart), TeleportTargetPos);
    if (isRedAim) {
        TeleportTargetPos = engine::Vector3::Zero();
    } else {
        AnimAimRad = AnimRadCalc(AimRad);
        Attack_BlueShot();
    }
}

// The wall memory that a release falls back on when its own last frame found no wall.
void PlayerBase::WallSearch_Drag() {
    SearchWall();
    // A hit always carries the wall's unit normal; only a miss leaves it zero.
    isTeleportWait = TeleportWallRad != engine::Vector2::Zero();
    isWallMissing = !isTeleportWait;
    if (isTeleportWait) {
        LastMissingPoint = TeleportTargetPos;
        LastMissingRad = TeleportWallRad;
    }
}

// The icons stand where the previous frame's search put the target, since the line is enabled before
// the search of the frame.
void PlayerBase::AimLineEnabled(bool isEnable) {
    const float turn = kTargetIconTurnSpeed * engine::Time::deltaTime();
    for (size_t index = 0; index < MoveTargetIconObj.size(); ++index) {
        engine::GameObject* icon = MoveTargetIconObj[index].get();
        if (!icon) {
            continue;
        }
        if (!isEnable) {
            icon->SetActive(false);
            continue;
        }
        if (!isNoTarget(TeleportTargetPos)) {
            icon->transform().SetPosition(TeleportTargetPos);
            icon->SetActive(true);
        }
        if (index < 2) {
            engine::Transform& spin = icon->transform();
            spin.SetLocalRotation(spin.localRotation() + (index == 0 ? turn : -turn));
        }
    }
    TouchInputManager* touch = TouchInputManager::Instance.get();
    if (touch && touch->LineRen) {
        touch->LineRen->SetEnabled(isEnable);
    }
}

void PlayerBase::TargetAim() {
    if (!AimRadObj || !ShotPosObj) {
        return;
    }
    engine::Transform& pivot = AimRadObj->transform();
    engine::Transform& muzzle = ShotPosObj->transform();
    if (!AimTarget) {
        const bool isFacingLeft = !Ren.empty() && Ren.front() && Ren.front()->flipX;
        const float ahead =
            transform().rotation() + (isFacingLeft ? kStraightAheadFacingLeft : kStraightAheadFacingRight);
        pivot.SetRotation(ahead);
        muzzle.SetRotation(ahead);
        AnimAimRad = 0;
        return;
    }
    isAiming = true;
    const engine::Vector2 target = AimTarget->transform().position();
    const float muzzleAngle = BulletCalc::GetAim(muzzle.position(), target);
    const float pivotAngle = BulletCalc::GetAim(pivot.position(), target);
    AimingFlip();
    pivot.SetRotation(pivotAngle);
    muzzle.SetRotation(muzzleAngle);
    AimRad = ReadBack(muzzle.localRotation());
    AnimAimRad = AnimRadCalc(ReadBack(pivot.localRotation()));
}

void PlayerBase::GetNearEnemy() {
    const engine::Vector2 here = position2D();
    AimTarget = BulletCalc::GetNearEnemy(here);
    if (AimTarget) {
        NearEnemyDistance = engine::Distance(here, engine::Vector2(AimTarget->transform().position()));
    }
}

void PlayerBase::AnimReset() {
    if (TouchInputManager::Instance) {
        TouchInputManager::Instance->isTouch = false;
    }
    isAimRadOpen = false;
    isAttackMode = false;
    isAiming = false;
    AimLineEnabled(false);
    if (PlayerAnim) {
        PlayerAnim->Play("Idle");
    }
}

}  // namespace game
