// The firing cycle of a gun or chip: it accepts a trigger once its recast has run out and hands the
// shot to the behaviour beside it through ShotFrag and ShotCount, and it pays each heroine shot on the
// signed element gauge and the chain counters. The recast stands still while a burst runs, so the wait
// between bursts starts when a burst ends.
#include "game/combat/player/GunsStatus.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

constexpr int kRed = 0;
constexpr int kBlue = 1;
constexpr float kLowGaugeShare = 0.8f;
// SelkaMods entries of the caps of the three chain counters.
constexpr size_t kChainCapEntries[] = {86, 88, 90};

// Returns a reference into the run record, so writing through it changes the gauge for everyone.
// Its range runs from -ElementMax[kRed] to ElementMax[kBlue].
float& GaugeValue() {
    return InGameDataManager::Required().ElementValue;
}

bool isPlayerControllEnabled() {
    return MainManager::Instance && MainManager::Instance->isPlayerControllEnabled;
}

bool isHeroineGun(GunsStatus::GunType type) {
    return type == GunsStatus::GunType::Red || type == GunsStatus::GunType::Blue;
}

// Chips map to None, which is also the idle trigger. Update therefore tests isHeroineGun first;
// without that a chip would match whenever no trigger is pulled.
PlayerBase::ShotTrigger TriggerOf(GunsStatus::GunType type) {
    switch (type) {
        case GunsStatus::GunType::Red:
            return PlayerBase::ShotTrigger::Red;
        case GunsStatus::GunType::Blue:
            return PlayerBase::ShotTrigger::Blue;
        default:
            return PlayerBase::ShotTrigger::None;
    }
}

void MoveChain(std::array<int, 3>& chain, int step) {
    for (int& counter : chain) {
        counter += step;
    }
}

void ClearChain(std::array<int, 3>& chain) {
    chain.fill(0);
}

}  // namespace

void GunsStatus::Awake() {
    // An empty count list marks a gun without a pool, so no child is looked for and no warning is
    // logged.
    if (BulletPoolingCount.empty()) {
        return;
    }
    engine::Transform* child = transform().Find(GunsBulletPool::kObjectName);
    BulletPool = child ? child->GetComponent<GunsBulletPool>() : nullptr;
    if (!BulletPool) {
        engine::Log::Warning("GunsStatus: gun " + std::to_string(GunID) + " has no bullet pool child");
    }
}

void GunsStatus::Start() {
    ActiveGunMods_Reload();
    BulletPooling();
}

// The move reset and the reload reset come before the control test, so they work even while the
// player has no control; charging, the recast and the trigger stop then.
void GunsStatus::Update() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!isUpdateEnabled || !heroine) {
        return;
    }
    if (heroine->isMoving) {
        ShotCount_MoveReset = 0;
    }
    if (guntype == GunType::Green && ZorizaBase::Instance && ZorizaBase::Instance->isReloadTime) {
        ShotRecastTime = 0.0f;
    }
    if (!isPlayerControllEnabled()) {
        return;
    }
    Charge_Update(*heroine);
    if (!ShotFrag) {
        // Runs on below zero while the gun is idle. Readiness is tested with <= 0 and Shot assigns
        // a fresh value, so idle time gives no credit toward the next wait.
        ShotRecastTime -= engine::Time::deltaTime() * Gimmick_ShotRecastSpeed;
    }
    if (isHeroineGun(guntype) && heroine->shottrigger == TriggerOf(guntype) && ShotRecastTime <= 0.0f) {
        Shot();
    }
}

// Charge builds up only while the gauge is above its red end, and it stays within 0 and
// ChargeTime. A frame of 0.02 seconds at a speed of 1.5 and a gimmick factor of 1 adds 0.03. One
// or more AutoCharge_Count fills it at once.
void GunsStatus::Charge_Update(const PlayerBase& heroine) {
    if (shottype != ShotType::Charge) {
        return;
    }
    if (heroine.isChargeng && GaugeValue() > -heroine.ElementMax[kRed] && GetGimmickEnabled()) {
        ChargeTimeCount =
            std::clamp(ChargeTimeCount + engine::Time::deltaTime() * GetChargeSpeed() * Gimmick_ChargeTime,
                       0.0f, ChargeTime);
        if (heroine.AutoCharge_Count >= 1) {
            ChargeTimeCount = ChargeTime;
        }
    }
    // Comes last, so leaving the red element discards even the charge gained in this frame.
    if (heroine.AttackElement != kRed) {
        ChargeTimeCount = 0.0f;
    }
}

void GunsStatus::Shot() {
    if (guntype == GunType::Green) {
        ChipShot();
        return;
    }
    if (isHeroineGun(guntype)) {
        ShotCount = GetBurstShotCount();
    }
    ShotFrag = true;
    if (PlayerBase::Instance) {
        // Uses up the trigger, so one pull starts one burst and a gun updated later in the same
        // frame does not see it.
        PlayerBase::Instance->shottrigger = PlayerBase::ShotTrigger::None;
    }
    ShotRecastTime = GetShotRecast(false);
}

// Tests the recast itself because Update does so only for heroine guns. A chip still waiting
// leaves ShotFrag and the companion's timer alone. The timer is then set by kind: zero for a
// passive, otherwise a time worked out from the plain ShotRecast.
void GunsStatus::ChipShot() {
    if (ShotRecastTime > 0.0f) {
        return;
    }
    ShotFrag = true;
    ShotRecastTime = GetShotRecast(false);
    ZorizaBase* companion = ZorizaBase::Instance.get();
    if (!companion) {
        return;
    }
    switch (shottype) {
        case ShotType::Passive:
            companion->GunChangeTimeCount = 0.0f;
            break;
        case ShotType::Item:
            companion->GunChangeTimeCount = companion->GetBuffTime(ShotRecast);
            break;
        default:
            companion->GunChangeTimeCount = companion->GetGunChangeTime(ShotRecast);
            break;
    }
}

// The cost is read before the gauge, the counters and the chain move, so a shot is priced on the
// state it was fired in. The clamp follows the payment: at 95 of a blue maximum of 100, a cost of
// 10 ends at 100.
void GunsStatus::UseElementGage() {
    PlayerBase& heroine = PlayerBase::Required();
    float& gauge = GaugeValue();
    if (guntype == GunType::Blue) {
        const float cost = GetUseElementPoint();
        gauge += cost;
        heroine.Attack_BlueShot_Receive();
    } else if (guntype == GunType::Red) {
        const float cost = GetUseElementPoint();
        gauge -= cost;
        heroine.Attack_RedShot_Receive();
    }
    gauge = std::clamp(gauge, -heroine.ElementMax[kRed], heroine.ElementMax[kBlue]);
    heroine.MoveAfterShotCount += 1;
    heroine.MoveCount_AttackReset = 0;
    heroine.LastShotTimeCount = 0.0f;
    ShotCount_MoveReset += 1;
    ChainAttackCount();
}

// Red shots count up and blue ones down, with the first counter deciding for all three. A shot
// against the running sign only clears them: three reds give 3, a blue then gives 0, and the next
// blue -1.
void GunsStatus::ChainAttackCount() {
    std::array<int, 3>& chain = PlayerBase::Required().ChainAttack_Count;
    if (guntype == GunType::Blue) {
        chain[0] <= 0 ? MoveChain(chain, -1) : ClearChain(chain);
    } else if (guntype == GunType::Red) {
        chain[0] < 0 ? ClearChain(chain) : MoveChain(chain, 1);
    }
    // Each counter has its own cap, applied to both signs, so the three move together but can stop
    // at different values.
    for (size_t index = 0; index < chain.size(); ++index) {
        const int cap = static_cast<int>(SelkaItemStatus::SelkaMods[kChainCapEntries[index]]);
        chain[index] = std::clamp(chain[index], -cap, cap);
    }
}

// The pitch comes back unchanged; what the call adds is the extra LowBulletSE clip while
// isElementLow holds for 0.8.
float GunsStatus::ShotSE_ElementOverFix(float pitch) const {
    if (isElementLow(kLowGaugeShare) && SoundPool::Instance) {
        SoundPool::Instance->PlaySoundClip(LowBulletSE, 0.0f, 1.0f, false);
    }
    return pitch;
}

// ShotFrag drops even without a companion, so a chip cannot stay stuck in its turn. Only a
// shooting chip raises the combo and, as the last step, calls GimmickParamReset_NextType; a buff
// chip skips both, which leaves its bonus for the next shooter.
void GunsStatus::ZorizaShotEnd(bool isItem) {
    ZorizaBase* companion = ZorizaBase::Instance.get();
    if (companion) {
        companion->UseGunID_Add();
        if (!isItem) {
            companion->ShotComboCount += 1;
        }
        companion->isGunUsed = false;
    }
    ShotFrag = false;
    if (companion && !isItem) {
        companion->GimmickParamReset_NextType();
    }
}

// Turns the list of mod ids into one flag per id, so a mod can be looked up by index. A repeated
// id sets the same flag once, and the table is cleared first, so a reload drops removed mods.
void GunsStatus::ActiveGunMods_Reload() {
    ActiveGunMods.assign(GunModsStatus::WeaponModsCount, 0);
    for (int mod : GunMods) {
        if (mod < 0 || mod >= GunModsStatus::WeaponModsCount) {
            engine::Log::Error("GunsStatus: gun " + std::to_string(GunID) + " has unknown mod " +
                               std::to_string(mod));
            continue;
        }
        ActiveGunMods[static_cast<size_t>(mod)] = 1;
    }
}

void GunsStatus::BulletPooling() {
    if (BulletPoolingCount.empty() || !BulletPool) {
        return;
    }
    BulletPool->PrePoolObj.insert(BulletPool->PrePoolObj.end(), Bullet.begin(), Bullet.end());
    BulletPool->PrePoolCount = BulletPoolingCount;
    // Builds the bullets from the two lists, so both must be filled before this call.
    BulletPool->BulletPool();
}

}  // namespace game
