// The red gun's burst runs only while the heroine stands still, keeps control and stays red: any of
// these ending drops the rest of the burst and starts the gimmick count over.
#include "game/combat/player/Red_BasicGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/HeroineGunShot.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"

namespace game {

namespace {

constexpr int kBlue = 1;
constexpr int kRed = 0;

bool isBurstAllowed(const PlayerBase& heroine) {
    return !heroine.isMoving && MainManager::Instance && MainManager::Instance->isPlayerControllEnabled &&
           heroine.AttackElement != kBlue;
}

// Red is the negative side of the gauge: with a red maximum of 100, the side is used up at -100 or
// below, and -99 still leaves room.
bool isRedSideUsedUp(const PlayerBase& heroine) {
    return InGameDataManager::Required().ElementValue <= -heroine.ElementMax[kRed];
}

}  // namespace

void Red_BasicGun::Awake() {
    Status = GetComponent<GunsStatus>();
}

void Red_BasicGun::Start() {
    if (Status) {
        Status->ShotCount = Status->GetBurstShotCount();
    }
}

void Red_BasicGun::Update() {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (!Status || !heroine) {
        return;
    }
    // The wait between shots runs down only while she stands still; moving freezes it where it is.
    if (!heroine->isMoving) {
        BurstShotRecastCount -= engine::Time::deltaTime();
    }
    if (isBurstAllowed(*heroine)) {
        if (Status->ShotFrag && BurstShotRecastCount <= 0.0f) {
            Shot();
        }
        return;
    }
    // This runs on every frame the burst is not allowed, so a trigger raised meanwhile is dropped
    // too. Zeroing GimmickCount makes a gun that acts on its third shot count three again.
    Status->ShotFrag = false;
    Status->ShotCount = Status->GetBurstShotCount();
    GimmickCount = 0;
}

void Red_BasicGun::Shot() {
    if (Status->ShotCount > 0) {
        BulletShot();
        return;
    }
    // The call after the last shot fires nothing: it refills the count for the next burst and
    // lowers the trigger.
    Status->ShotCount = Status->GetBurstShotCount();
    Status->ShotFrag = false;
}

void Red_BasicGun::BulletShot() {
    if (!FireBurstShot(*this, *Status)) {
        return;
    }
    FinishGunShot(*Status);
    if (isRedSideUsedUp(PlayerBase::Required())) {
        // Zero does not end the burst here; the next Shot call finds it, refills the count and
        // lowers ShotFrag.
        Status->ShotCount = 0;
    }
}

float Red_BasicGun::GetRad() const {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine || !heroine->AimTarget) {
        return MuzzleRotation();
    }
    return BulletCalc::GetAim(MuzzlePosition(), heroine->AimTarget->transform().position());
}

// BulletID is read at the moment of the call, so a gimmick that switches to the charged template
// must do so before it fires its extra bullets.
void Red_BasicGun::BulletInstant(float angle) {
    FireGunBullet(*Status, Status->BulletID, angle);
}

}  // namespace game
