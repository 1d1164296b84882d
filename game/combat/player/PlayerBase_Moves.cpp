// The heroine's scripted moves: the instant warp of room set-ups, the gate's event teleport and the
// teleports to a point or to the room's marker, with what every move shares at its start. An event
// move only follows its waypoints (no snap, no landing, no time-out); a targeted move lands like a
// dash, on arrival or after its time-out where she stands.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/MapMaker.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

namespace {

constexpr int kPrologueEnd = 10;  // steps 0 to 9 are the prologue
constexpr float kTeleportVolume = -0.5f;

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

// The companion leaves from where she starts; the physics step takes her on from here.
void PlayerBase::StartMove() {
    if (ZorizaBase::Instance) {
        ZorizaBase::Instance->TeleportStart(position2D());
    }
    HideGunLayer();
    isAiming = false;
    isMoving = true;
    isAttackMode = false;
    PlayTeleportSound(1.0f);
    if (PlayerAnim) {
        PlayerAnim->Play("Teleport");
        PlayerAnim->SetBool("isMoving", true);
    }
    BeforeTeleportPos = transform().position();
}

// Leaves the drag's wall memory alone: only a drag's own search may change what a release falls
// back on.
void PlayerBase::FastWarp(engine::Vector2 SetTargetPos, engine::Vector2 SetTargetVec) {
    isMoving = false;
    TeleportTargetPos = SetTargetPos;
    transform().SetPosition(SetTargetPos);
    if (AimRadObj) {
        AimRadObj->transform().SetRotation(BulletCalc::GetAim(SetTargetPos, SetTargetVec));
    }
    SearchWall();
    MovingComplete(true);
    if (PlayerMakerEffect) {
        PlayerMakerEffect->SetActive(true);
    }
}

void PlayerBase::EventTeleport(std::vector<float> SetTeleportSpeed, std::vector<engine::Vector2> SetTargetPos,
                               std::vector<float> SetWaitTime, engine::Animator* SetAnim) {
    if (SetTeleportSpeed.size() != SetTargetPos.size() || SetWaitTime.size() != SetTargetPos.size()) {
        engine::Log::Warning("PlayerBase: EventTeleport needs one speed and one wait per point (" +
                             std::to_string(SetTeleportSpeed.size()) + " speeds, " +
                             std::to_string(SetTargetPos.size()) + " points, " +
                             std::to_string(SetWaitTime.size()) + " waits)");
        return;
    }
    isEvent = true;
    SetCharacterCollider(false);
    if (!Ren.empty() && Ren.front()) {
        Ren.front()->flipX = false;
    }
    MainManager::Required().isPlayerControllEnabled = false;
    StartMove();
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
    engine::Log::Warning("PlayerBase: MakerTeleport found no teleport point in the room");
}

void PlayerBase::TargetTeleport(engine::Vector2 SetTargetPos) {
    SetCharacterCollider(false);
    TeleportTargetRad = 0.0f;
    TeleportTargetPos = SetTargetPos;
    StartMove();
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        companion->transform().SetRotation(0.0f);
        if (companion->Ren) {
            companion->Ren->flipY = false;
        }
    }
    MoveAfterTimeCount = 0.0f;
    StartCoroutine(TargetTeleportSequence());
}

engine::Routine PlayerBase::TargetTeleportSequence() {
    while (isMoving) {
        co_await engine::NextFrame();
    }
    SetCharacterCollider(true);
    NearTargetFlip();
}

// Faces the side of the room the target is in, by its x coordinate, not by its side of her.
void PlayerBase::NearTargetFlip() {
    if (AimTarget && !Ren.empty() && Ren.front()) {
        Ren.front()->flipX = !(AimTarget->transform().position().x > 0.0f);
    }
}

}  // namespace game
