// The heroine's teleport dash: the wall search along the aim, the release that dashes to the wall
// found (or uses the room object under her, or fires red), the straight motion of the physics step,
// and the landing. The search starts in the room even where her muzzle reaches into a wall, so no
// dash aims into the wall beside her. Only the physics step moves her, so at time scale 0 nothing
// moves and the time-out, counted on scaled frame time, stands still too.
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/DashLanding.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/flow/EffectManager.h"

namespace game {

namespace {

constexpr float kSnapDistance = 0.21f;
constexpr float kArrivalSqrDistance = 1e-10f;
constexpr int kTrailType = 0;
constexpr int kTrailMinCount = 1;
constexpr int kTrailMaxCount = 3;
constexpr float kLandingEffectOffset = 0.12f;  // along her up vector
constexpr int kLandingBurstCount = 50;
constexpr int kLandingBurstType = 1;
constexpr float kLandingPitch = 1.2f;
constexpr engine::Vector2 kMoveHitBoxAtRest{0.06f, 0.06f};
constexpr float kCompanionNearDistance = 0.3f;
constexpr int kCompanionSparkCount = 10;
constexpr float kCompanionSparkSize = 0.04f;
constexpr int kCompanionElement = 2;

constexpr int kDoubleSpeedCharm = 31;
constexpr int kSlowDashCharm = 113;
constexpr int kSlowDashCancelCharm = 96;
constexpr int kSpeedCutCharm = 160;
constexpr size_t kSpeedCutEntry = 191;  // percent of the speed factor
constexpr int kGaugeResetCharm = 32;
constexpr int kLandingCountCharm = 33;
constexpr int kAutoChargeCharm = 83;
constexpr int kRecastResetCharm = 35;
constexpr int kCompanionSparkCharms[] = {77, 78, 79};

bool isNoTarget(engine::Vector3 target) {
    return target == engine::Vector3::Zero();
}

float DashSpeedFactor(const PlayerBase& heroine) {
    if (heroine.isEvent) {
        return 1.0f;
    }
    float factor = heroine.HasCharm(kDoubleSpeedCharm) ? 2.0f : 1.0f;
    if (heroine.HasCharm(kSlowDashCharm) && !heroine.HasCharm(kSlowDashCancelCharm)) {
        factor *= 0.75f;
    }
    if (heroine.HasCharm(kSpeedCutCharm)) {
        factor -= SelkaItemStatus::SelkaMods[kSpeedCutEntry] / 100.0f;
    }
    return factor;
}

// The box reaches from her, along its local up, over the distance of this step toward the target.
void StretchMoveHitBox(const PlayerBase& heroine) {
    engine::BoxCollider2D* box = heroine.BoxCol.get();
    if (!box) {
        return;
    }
    const engine::Vector2 here = heroine.transform().position();
    const float travelled = engine::Distance(heroine.BeforePos, here);
    box->transform().SetRotation(BulletCalc::GetAim(here, heroine.TeleportTargetPos));
    box->SetOffset({0.0f, travelled / 2.0f});
    box->SetSize({box->size().x, travelled});
}

void ResetMoveHitBox(const PlayerBase& heroine) {
    engine::BoxCollider2D* box = heroine.BoxCol.get();
    if (!box) {
        return;
    }
    box->transform().SetLocalRotation(0.0f);
    box->SetSize(kMoveHitBoxAtRest);
    box->SetOffset(engine::Vector2::Zero());
}

void LandingCharms(PlayerBase& heroine) {
    InGameDataManager& record = InGameDataManager::Required();
    heroine.shottrigger = PlayerBase::ShotTrigger::None;
    heroine.MoveAfterShotCount = 0;
    ++heroine.MoveCount_AttackReset;
    record.Charm21_Count = 0;
    if (heroine.HasCharm(kGaugeResetCharm)) {
        record.ElementValue = 0.0f;
    }
    if (heroine.HasCharm(kLandingCountCharm)) {
        ++record.Charm33_Count;
    }
    if (heroine.HasCharm(kAutoChargeCharm)) {
        heroine.AutoCharge_Count = 1;
    }
}

void ResetGunRecasts(const PlayerBase& heroine) {
    if (!heroine.HasCharm(kRecastResetCharm)) {
        return;
    }
    for (const engine::Ref<GunsStatus>& gun : heroine.GunsStatus) {
        if (gun) {
            gun->ShotRecastTime = 0.0f;
        }
    }
}

bool HasCompanionSparkCharm(const PlayerBase& heroine) {
    for (int charm : kCompanionSparkCharms) {
        if (heroine.HasCharm(charm)) {
            return true;
        }
    }
    return false;
}

void CompanionNearCheck(PlayerBase& heroine, bool isEffect) {
    const ZorizaBase* companion = ZorizaBase::Instance.get();
    const engine::Vector2 here = heroine.transform().position();
    heroine.isZorizaNear = companion && engine::Distance(engine::Vector2(companion->transform().position()),
                                                         here) <= kCompanionNearDistance;
    if (heroine.isZorizaNear && isEffect && HasCompanionSparkCharm(heroine) && EffectManager::Instance) {
        EffectManager::Instance->ChargeShotEffect_Emit(here + heroine.transform().up() * kLandingEffectOffset,
                                                       kCompanionSparkCount, kCompanionSparkSize,
                                                       kCompanionElement);
    }
}

}  // namespace

// The muzzle stands a little ahead of her along her floor, so beside the neighbouring wall of a corner
// it reaches into that wall; a cast from inside a wall finds it at once, against the aim, and would
// dash her into it, where every later search starts inside again. From there the search starts
// above her feet instead, at the muzzle's height over her floor, which is still in the room.
engine::Vector2 PlayerBase::WallSearchOrigin() const {
    const engine::Vector2 feet = position2D();
    if (!ShotPosObj) {
        return feet;
    }
    const engine::Vector2 muzzle = ShotPosObj->transform().position();
    if (!engine::Physics2D::OverlapPoint(muzzle, GroundedLayer)) {
        return muzzle;
    }
    const engine::Vector2 up = transform().up();
    return feet + up * engine::Dot(muzzle - feet, up);
}

void PlayerBase::SearchWall() {
    const engine::Vector2 origin = WallSearchOrigin();
    const engine::Vector2 direction = AimRadObj ? AimRadObj->transform().up() : transform().up();
    const engine::Vector2 end = origin + direction * kWallSearchLength;
    const engine::RaycastHit2D hit = engine::Physics2D::Linecast(origin, end, GroundedLayer);
    TeleportTargetPos = hit ? hit.point : end;
    TeleportWallRad = hit ? hit.normal : engine::Vector2::Zero();
    TeleportTargetRad = DashLanding::LandingAngle(TeleportWallRad, TeleportTargetRad);
}

void PlayerBase::InputUp() {
    AimLineEnabled(false);
    if (!MainManager::Required().isPlayerControllEnabled) {
        return;
    }
    if (isWallMissing && LastMissingPoint != engine::Vector2::Zero()) {
        TeleportTargetPos = LastMissingPoint;
        TeleportWallRad = LastMissingRad;
        isWallMissing = false;
        isTeleportWait = true;
    }
    if (isNoTarget(TeleportTargetPos) || !isTeleportWait || isWallMissing) {
        if (AccessObjectCheck()) {
            return;
        }
        if (isAttackMode) {
            Attack_RedShot();
        }
    } else {
        StartMove();
        InGameDataManager::Required().Charm21_Count = 0;
        MoveAfterTimeCount = 0.0f;
    }
    isAimRadOpen = false;
}

void PlayerBase::FixedUpdate() {
    TeleportMoving_FixedUpdate();
}

void PlayerBase::TeleportMoving_FixedUpdate() {
    if (!isMoving) {
        return;
    }
    BeforePos = position2D();
    engine::Vector3 here = transform().position();
    if (!isEvent && engine::Distance(here, TeleportTargetPos) <= kSnapDistance) {
        here = TeleportTargetPos;
    }
    const float reach = DashSpeedFactor(*this) * engine::Time::deltaTime() * MovingSpeed;
    transform().SetPosition(engine::MoveTowards(here, TeleportTargetPos, reach));
    if (EffectManager::Instance) {
        EffectManager::Instance->TeleportEffect_Emit(
            position2D(), engine::Random::Global().Range(kTrailMinCount, kTrailMaxCount + 1), kTrailType);
    }
    StretchMoveHitBox(*this);
    if (isEvent) {
        return;
    }
    const bool isArrived =
        (engine::Vector2(TeleportTargetPos) - position2D()).SqrMagnitude() < kArrivalSqrDistance;
    if (isArrived || MoveAfterTimeCount >= kTargetMoveTimeOut) {
        MovingComplete(true);
    }
}

void PlayerBase::MovingComplete(bool isEffect) {
    ResetMoveHitBox(*this);
    LandingCharms(*this);
    AnimAimRad = 0;
    MovingStop();
    transform().SetRotation(TeleportTargetRad);
    const engine::Vector2 here = position2D();
    if (isEffect) {
        if (EffectManager::Instance) {
            EffectManager::Instance->TeleportEffect_Emit(here + transform().up() * kLandingEffectOffset,
                                                         kLandingBurstCount, kLandingBurstType);
        }
        PlayTeleportSound(kLandingPitch);
    }
    const engine::Vector2 travel = BulletCalc::GetAimVec(BeforeTeleportPos, here);
    ResetGunRecasts(*this);
    CompanionNearCheck(*this, isEffect);
    if (std::optional<bool> isLeft = DashLanding::FacesLeft(travel, TeleportWallRad);
        isLeft && !Ren.empty() && Ren.front()) {
        Ren.front()->flipX = *isLeft;
    }
    SpriteFlip();
    LastMoveDistancce = engine::Distance(BeforeMovePos, here);
    if (ZorizaBase::Instance) {
        ZorizaBase::Instance->TeleportComplete(isEffect);
    }
    BeforeMovePos = here;
}

void PlayerBase::MovingStop() {
    if (PlayerAnim) {
        PlayerAnim->ResetTrigger("SkipShot");
        PlayerAnim->ResetTrigger("Shot");
        PlayerAnim->SetBool("isMoving", false);
    }
    isMoving = false;
    AttackElement = 0;
    TeleportTargetPos = engine::Vector3::Zero();
}

}  // namespace game
