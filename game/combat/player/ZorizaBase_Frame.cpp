// The companion's frame: cool-downs, aim and the chip rotation. A chip's pause runs only after its
// turn and the reload only after the last chip's pause; a landing restarts the wait before any shot.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/MainManager.h"
#include "game/core/ZorizaItemStatus.h"

namespace game {

namespace {

constexpr float kFacingTurn = 90.0f;  // its picture faces sideways at rotation 0
constexpr float kUpsideDownFrom = 90.0f;
constexpr float kUpsideDownTo = 270.0f;
constexpr engine::Vector3 kShownGaugeScale{0.005f, 0.005f, 0.0f};
constexpr float kGaugeGrowthPerSecond = 0.02f;
constexpr engine::Color kGaugeColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr int kTurretStylePassive = 10;
constexpr size_t kTurretStyleStep = 16;
constexpr size_t kTurretStyleCap = 17;

bool isPlayerControllEnabled() {
    // Without a MainManager control counts as off, so the companion holds its fire.
    return MainManager::Instance && MainManager::Instance->isPlayerControllEnabled;
}

}  // namespace

void ZorizaBase::Update() {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    bool isFrozen = heroine && heroine->GimmickLock;
    if (Anim) {
        Anim->speed = isFrozen ? 0.0f : 1.0f;
    }
    // Leaving here keeps every timer and the current turn as they are, so the rotation resumes
    // where it stopped once GimmickLock is lifted.
    if (isFrozen) {
        return;
    }
    if (Anim) {
        Anim->SetBool("isShot", isShot);
    }
    // This runs before Aim_Update, so it judges the rotation that the previous frame's aiming left
    // behind.
    FlipWhenUpsideDown();
    // Without control the timers stand still as well: a reload under way waits instead of
    // finishing unseen.
    if (!isPlayerControllEnabled()) {
        HideReloadGage();
        isShot = false;
        return;
    }
    CoolDown_Update();
    RapidStyle_Update();
    Aim_Update();
    // Aim_Update may just have turned the companion, so the UI is set level after it, not before.
    if (UI_RootRect) {
        UI_RootRect->transform().SetRotation(0.0f);
    }
    ReloadGage_Update();
}

void ZorizaBase::FlipWhenUpsideDown() const {
    if (Ren) {
        // Repeat brings negative and oversized angles into 0 to 360 before the comparison: -100
        // becomes 260 and flips the picture. Exactly 90 does not flip, exactly 270 does.
        float angle = engine::Mathf::Repeat(transform().rotation(), 360.0f);
        Ren->flipY = angle > kUpsideDownFrom && angle <= kUpsideDownTo;
    }
}

void ZorizaBase::CoolDown_Update() {
    const float frame = engine::Time::deltaTime();
    TeleportAfterShotRecastTimeCount -= frame;
    // The timers run in sequence: turn, pause, reload. The pause stands still while isGunUsed is
    // set, and the reload stands still while the pause is above zero. A pause of 0.5 and a reload
    // of 1.4 seconds thus take about 1.9 seconds after the turn. Counts may fall below zero, since
    // the tests ask only for zero or less.
    if (GunChangeTimeCount <= 0.0f) {
        ReloadTimeCount -= frame;
    }
    if (!isGunUsed) {
        GunChangeTimeCount -= frame;
    }
    // A teleport keeps a running turn marked as used even when both counts have run out.
    if (ReloadTimeCount <= 0.0f && GunChangeTimeCount <= 0.0f && !isTeleport) {
        isGunUsed = false;
    }
}

void ZorizaBase::RapidStyle_Update() {
    RapidStyleTimeCount -= engine::Time::deltaTime();
    // The bonus is dropped whole when its time runs out; it does not fade.
    if (RapidStyleTimeCount <= 0.0f) {
        RapidStyle_AddAttack = 0.0f;
    }
}

void ZorizaBase::Aim_Update() {
    if (isTeleport) {
        AimTargetObj = nullptr;
        isShot = false;
        return;
    }
    const engine::Vector2 here = transform().position();
    AimTargetObj = BulletCalc::GetNearEnemy(here);
    // With nothing to aim at, the companion stands level and faces the way the heroine does.
    if (!AimTargetObj) {
        transform().SetRotation(0.0f);
        const PlayerBase* heroine = PlayerBase::Instance.get();
        if (Ren && heroine && !heroine->Ren.empty() && heroine->Ren.front()) {
            Ren->flipX = heroine->Ren.front()->flipX;
        }
        isShot = false;
        return;
    }
    // From here on the rotation alone carries the direction; a mirroring left from the idle look
    // would turn the picture away from the target.
    if (Ren) {
        Ren->flipX = false;
    }
    const float aim = BulletCalc::GetAim(here, AimTargetObj->transform().position());
    // The picture needs the extra quarter turn, the muzzle does not: an aim of 30 degrees turns
    // the companion to 120 and the muzzle to 30.
    transform().SetRotation(aim + kFacingTurn);
    if (ShotRadObj) {
        ShotRadObj->transform().SetRotation(aim);
    }
    ShotStep();
}

void ZorizaBase::ShotStep() {
    // A shot needs all of these at once: the landing wait over, no turn running, a chip equipped,
    // and both pause and reload run down.
    if (TeleportAfterShotRecastTimeCount > 0.0f || isGunUsed || EquipGunStatus.empty() ||
        GunChangeTimeCount > 0.0f || ReloadTimeCount > 0.0f) {
        return;
    }
    // The reload flag falls at the first step that gets this far, not when the timer ends. Unless
    // ReloadAction clears it earlier, the empty gauge stays up until there is a target.
    if (isReloadTime) {
        isReloadTime = false;
        ShotComboCount = 0;
    }
    isShot = true;
    isGunUsed = true;
    // A chip destroyed since the list was read is passed over like a passive chip.
    GunsStatus* chip =
        UseGunID < GetChipCount() ? EquipGunStatus[static_cast<size_t>(UseGunID)].get() : nullptr;
    // A skipped chip costs one frame and no pause. The index moves on, the turn is released, and
    // the next frame tries the next chip; if this was the last one, UseGunID_Add has started the
    // reload.
    if (!chip || chip->shottype == GunsStatus::ShotType::Passive) {
        UseGunID_Add();
        isShot = false;
        isGunUsed = false;
        return;
    }
    isTeleportAfterAttack = true;
    chip->Shot();
}

void ZorizaBase::UseGunID_Add() {
    UseGunID += 1;
    // With a chip count of 3 the index goes 0, 1, 2; the third call reaches 3 and falls through to
    // the reload.
    if (UseGunID < GetChipCount()) {
        return;
    }
    if (HasPassive(kTurretStylePassive)) {
        // The bonus grows once per finished rotation up to its cap: a step of 5 and a cap of 20
        // stop growing after four. The cap must not be negative, because std::clamp needs its
        // lower bound to be no greater than the upper.
        TurretStyle_AddAttack =
            std::clamp(TurretStyle_AddAttack + ZorizaItemStatus::ZorizaMods[kTurretStyleStep], 0.0f,
                       ZorizaItemStatus::ZorizaMods[kTurretStyleCap]);
    }
    // The reload length is worked out before GetGunStatus, so it still uses the passive flags of
    // the rotation that just ended.
    ReloadTimeCount = GetReloadTime();
    GetGunStatus();
    // The list may have become shorter, so the index restarts together with it.
    UseGunID = 0;
    ShotComboCount = 0;
    GimmickParam_Reset();
    isReloadTime = true;
}

void ZorizaBase::ReloadGage_Update() {
    if (!isReloadTime || GunChangeTimeCount > 0.0f) {
        HideReloadGage();
        if (ReloadGage) {
            ReloadGage->color = kGaugeColour.WithAlpha(0.0f);
        }
        return;
    }
    if (ReloadGageRect) {
        engine::Transform& gauge = ReloadGageRect->transform();
        // The gauge grows from zero scale over a fraction of a second instead of popping up.
        gauge.SetLocalScale(engine::MoveTowards(gauge.localScale(), kShownGaugeScale,
                                                kGaugeGrowthPerSecond * engine::Time::deltaTime()));
    }
    if (ReloadGage) {
        // The fill runs from 1 down to 0: 0.7 seconds left of 1.4 show half. GetReloadTime keeps
        // the divisor at 0.1 or more.
        ReloadGage->SetFillAmount(ReloadTimeCount / ReloadTime);
        ReloadGage->color = kGaugeColour;
    }
}

void ZorizaBase::HideReloadGage() {
    if (ReloadGageRect) {
        // Zero scale both hides the gauge and makes it grow afresh the next time it is shown.
        ReloadGageRect->transform().SetLocalScale(engine::Vector3::Zero());
    }
}

void ZorizaBase::GimmickParamReset_NextType() {
    Gimmick_NextCharge = false;
    Gimmick_NextGunRecast = false;
    Gimmick_NextPenetrate = false;
    Gimmick_NextElement = false;
    Gimmick_NextBomber = false;
    Gimmick_NextRapid = false;
    Gimmick_NextFocus = false;
    Gimmick_NextBound = false;
    Gimmick_NextDual = false;
    Gimmick_NextBulletSpeed = false;
    Gimmick_NextRangeUp = false;
}

void ZorizaBase::GimmickParam_Reset() {
    GimmickParamReset_NextType();
}

// Restarts the rotation at the first chip without starting a reload; the timers and isReloadTime
// keep their values.
void ZorizaBase::GunID_Reset() {
    GetGunStatus();
    UseGunID = 0;
    ShotComboCount = 0;
    GimmickParam_Reset();
}

void ZorizaBase::ReloadAction() {
    // ReloadTimeCount is left alone: time still on it goes on blocking shots in ShotStep, though
    // the gauge is hidden.
    isReloadTime = false;
    ShotComboCount = 0;
}

void ZorizaBase::ShaderParamSet_Update() const {
    const engine::Vector3 here = transform().position();
    engine::Shader::SetGlobalFloat("_ZorizaPosX", here.x);
    engine::Shader::SetGlobalFloat("_ZorizaPosY", here.y);
}

}  // namespace game
