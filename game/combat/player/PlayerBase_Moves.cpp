// The heroine's scripted moves: the instant warp of room set-ups, the gate's event teleport and the
// teleport to the room's marker. A move runs in the physics step; an event move only follows its
// waypoints (no snap, no landing, no time-out), while a targeted move lands on arrival or after its
// time-out where she stands.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/MapMaker.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

namespace {

constexpr int kPrologueEnd = 10;  // steps 0 to 9 are the prologue
constexpr float kSnapDistance = 0.21f;
constexpr float kArrivalSqrDistance = 1e-10f;
constexpr float kLandingEffectOffset = 0.12f;
constexpr int kLandingBurstCount = 50;
constexpr int kLandingBurstType = 1;
constexpr float kTeleportVolume = -0.5f;
constexpr float kLandingPitch = 1.2f;
constexpr float kWallSide = 0.8f;

// Angles are degrees from up, counter-clockwise, in [0, 360).
float AngleToward(engine::Vector2 from, engine::Vector2 to) {
    float angle = engine::Mathf::AngleFromDirection(to - from);
    return angle < 0.0f ? angle + 360.0f : angle;
}

// The rotation that stands her on a wall of this normal; a zero normal (nothing hit) keeps `current`.
float LandingAngle(engine::Vector2 normal, float current) {
    if (normal.x < -kWallSide) {
        return 90.0f;
    }
    if (normal.x > kWallSide) {
        return 270.0f;
    }
    if (normal.y > kWallSide) {
        return 0.0f;
    }
    if (normal.y < -kWallSide) {
        return 180.0f;
    }
    if (normal.x < 0.0f && normal.y < 0.0f) {
        return 135.0f;
    }
    if (normal.x < 0.0f && normal.y > 0.0f) {
        return 45.0f;
    }
    if (normal.x > 0.0f && normal.y > 0.0f) {
        return 315.0f;
    }
    if (normal.x > 0.0f && normal.y < 0.0f) {
        return 225.0f;
    }
    return current;
}

}  // namespace

engine::Vector2 PlayerBase::position2D() const {
    return transform().position();
}

void PlayerBase::SetCharacterCollider(bool enabled) const {
    if (CharacterCol) {
        CharacterCol->SetEnabled(enabled);
    }
}

void PlayerBase::HideGunLayer() const {
    constexpr size_t kGunLayer = 3;
    if (Ren.size() > kGunLayer && Ren[kGunLayer]) {
        Ren[kGunLayer]->gameObject().SetActive(false);
    }
}

void PlayerBase::PlayTeleportSound(float pitch) const {
    if (soundholder && !soundholder->SoundList.empty() && SoundPool::Instance) {
        SoundPool::Instance->PlaySoundClip(soundholder->SoundList.front(), kTeleportVolume, pitch);
    }
}

void PlayerBase::SearchWall() {
    engine::Vector2 origin = ShotPosObj ? engine::Vector2(ShotPosObj->transform().position()) : position2D();
    engine::Vector2 direction = AimRadObj ? AimRadObj->transform().up() : transform().up();
    engine::Vector2 end = origin + direction * kWallSearchLength;
    engine::RaycastHit2D hit = engine::Physics2D::Linecast(origin, end, GroundedLayer);
    TeleportTargetPos = hit ? hit.point : end;
    TeleportWallRad = hit ? hit.normal : engine::Vector2::Zero();
    TeleportTargetRad = LandingAngle(TeleportWallRad, TeleportTargetRad);
}

void PlayerBase::FastWarp(engine::Vector2 SetTargetPos, engine::Vector2 SetTargetVec) {
    isMoving = false;
    TeleportTargetPos = SetTargetPos;
    transform().SetPosition(SetTargetPos);
    if (AimRadObj) {
        AimRadObj->transform().SetRotation(AngleToward(SetTargetPos, SetTargetVec));
    }
    SearchWall();
    transform().SetRotation(TeleportTargetRad);
    if (PlayerMakerEffect) {
        PlayerMakerEffect->SetActive(true);
    }
}

void PlayerBase::StartScriptedMove() {
    SetCharacterCollider(false);
    if (ZorizaBase::Instance) {
        ZorizaBase::Instance->TeleportStart(position2D());
    }
    HideGunLayer();
    isAttackMode = false;
    isAiming = false;
    isMoving = true;
    PlayTeleportSound(1.0f);
    if (PlayerAnim) {
        PlayerAnim->SetBool("isMoving", true);
        PlayerAnim->Play("Teleport");
    }
    BeforeTeleportPos = transform().position();
}

void PlayerBase::EventTeleport(std::vector<float> SetTeleportSpeed, std::vector<engine::Vector2> SetTargetPos,
                               std::vector<float> SetWaitTime, engine::Animator* SetAnim) {
    if (SetTeleportSpeed.size() != SetTargetPos.size() || SetWaitTime.size() != SetTargetPos.size()) {
        engine::Log::Warning("PlayerBase: EventTeleport needs one speed and one wait per point");
        return;
    }
    isEvent = true;
    if (!Ren.empty() && Ren.front()) {
        Ren.front()->flipX = false;
    }
    MainManager::Required().isPlayerControllEnabled = false;
    StartScriptedMove();
    StartCoroutine(EventTeleportSequence(std::move(SetTeleportSpeed), std::move(SetTargetPos),
                                         std::move(SetWaitTime), SetAnim));
}

engine::Routine PlayerBase::EventTeleportSequence(std::vector<float> speeds,
                                                  std::vector<engine::Vector2> targets,
                                                  std::vector<float> waits,
                                                  engine::Ref<engine::Animator> gateAnim) {
    for (size_t point = 0; point < targets.size(); ++point) {
        TeleportTargetPos = targets[point];
        MovingSpeed = speeds[point];
        co_await engine::WaitForSeconds(waits[point]);
    }
    isMoving = false;
    isEvent = false;
    if (GameSetting::Required().PrologueFrag < kPrologueEnd) {
        if (SceneChanger::Instance) {
            SceneChanger::Instance->PrologueLoadStart();
        }
    } else if (MainUI_Root::Instance) {
        MainUI_Root::Instance->MapWindowOpen(true, false);
    }
    SetCharacterCollider(true);
    if (gateAnim) {
        gateAnim->SetBool("isOpen", false);
    }
}

void PlayerBase::MakerTeleport() {
    for (const MapMaker* marker : engine::FindObjectsOfType<MapMaker>()) {
        if (marker->makertype == MapMaker::MakerType::TeleportPoint) {
            TargetTeleport(marker->transform().position());
            return;
        }
    }
    engine::Log::Warning("PlayerBase: MakerTeleport found no teleport point");
}

void PlayerBase::TargetTeleport(engine::Vector2 SetTargetPos) {
    TeleportTargetRad = 0.0f;
    TeleportTargetPos = SetTargetPos;
    MoveAfterTimeCount = 0.0f;
    StartScriptedMove();
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        companion->transform().SetRotation(0.0f);
        if (companion->Ren) {
            companion->Ren->flipY = false;
        }
    }
    StartCoroutine(TargetTeleportSequence());
}

engine::Routine PlayerBase::TargetTeleportSequence() {
    while (isMoving) {
        co_await engine::NextFrame();
    }
    SetCharacterCollider(true);
}

void PlayerBase::FixedUpdate() {
    if (!isMoving) {
        return;
    }
    engine::Vector3 here = transform().position();
    if (!isEvent && engine::Distance(here, TeleportTargetPos) <= kSnapDistance) {
        here = TeleportTargetPos;
    }
    transform().SetPosition(
        engine::MoveTowards(here, TeleportTargetPos, engine::Time::deltaTime() * MovingSpeed));
    if (isEvent) {
        return;
    }
    engine::Vector2 remaining = engine::Vector2(TeleportTargetPos) - position2D();
    if (remaining.SqrMagnitude() < kArrivalSqrDistance || MoveAfterTimeCount >= kTargetMoveTimeOut) {
        MovingComplete(true);
    }
}

void PlayerBase::MovingComplete(bool isEffect) {
    isMoving = false;
    TeleportTargetPos = engine::Vector3::Zero();
    if (PlayerAnim) {
        PlayerAnim->SetBool("isMoving", false);
    }
    transform().SetRotation(TeleportTargetRad);
    if (isEffect) {
        if (EffectManager::Instance) {
            EffectManager::Instance->TeleportEffect_Emit(
                position2D() + transform().up() * kLandingEffectOffset, kLandingBurstCount,
                kLandingBurstType);
        }
        PlayTeleportSound(kLandingPitch);
    }
    if (ZorizaBase::Instance) {
        ZorizaBase::Instance->TeleportComplete(isEffect);
    }
}

void PlayerBase::InputUp() {}

void PlayerBase::TeleportMoving_FixedUpdate() {}

void PlayerBase::MovingStop() {}

void PlayerBase::NearTargetFlip() {}

}  // namespace game
