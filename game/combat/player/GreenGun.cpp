// A chip's turn: its shots are refilled only while the companion reloads or hides, so each chip fires
// one turn per rotation; the gimmick runs every frame of the turn, and a bullet carries the values of
// the frame it was made in.
#include "game/combat/player/GreenGun.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/HeroineGunShot.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/flow/EffectManager.h"

namespace game {

namespace {

constexpr float kMuzzleLead = 0.1f;
constexpr float kShotEffectSize = 0.1f;
constexpr int kBuffEffectCount = 40;
constexpr float kBuffEffectSize = 0.05f;
constexpr int kBuffEffectElement = 2;
constexpr float kDualShotCost = 0.5f;
constexpr float kRapidRecastShare = 0.5f;
constexpr int kComboRatePassive = 3;
constexpr size_t kComboRateEntry = 7;
constexpr int kRandomChip = 18;
constexpr int kFirstLevelChip = 47;
constexpr int kLevelChipCount = 3;
constexpr size_t kFirstLevelThresholdEntry = 23;
// A chip at companion level 5 gets 1 + 0.1 * 5, an attack factor of 1.5.
constexpr float kLevelAttackStep = 0.1f;
constexpr float kSureCritical = 1000.0f;
constexpr float kFastRecastDivisor = 3.0f;

// The buff chips by id and the next-shot bonus each raises.
constexpr std::pair<int, bool ZorizaBase::*> kBuffChips[] = {
    {19, &ZorizaBase::Gimmick_NextCharge},    {20, &ZorizaBase::Gimmick_NextGunRecast},
    {21, &ZorizaBase::Gimmick_NextPenetrate}, {22, &ZorizaBase::Gimmick_NextElement},
    {23, &ZorizaBase::Gimmick_NextBomber},    {24, &ZorizaBase::Gimmick_NextRapid},
    {25, &ZorizaBase::Gimmick_NextFocus},     {26, &ZorizaBase::Gimmick_NextBound},
    {52, &ZorizaBase::Gimmick_NextDual},      {53, &ZorizaBase::Gimmick_NextBulletSpeed},
    {54, &ZorizaBase::Gimmick_NextRangeUp},
};

// Reads one bonus flag through a member pointer, so a single helper serves all of them; it is
// false when there is no companion.
bool CompanionBuff(bool ZorizaBase::*buff) {
    return ZorizaBase::Instance && (*ZorizaBase::Instance).*buff;
}

// Prefers the transform of ShotRadObj and falls back to the companion's own. The result is null
// only without a companion, so callers must test it.
const engine::Transform* CompanionMuzzle() {
    const ZorizaBase* companion = ZorizaBase::Instance.get();
    if (!companion) {
        return nullptr;
    }
    return companion->ShotRadObj ? &companion->ShotRadObj->transform() : &companion->transform();
}

bool Percent(int below) {
    return engine::Random::Global().Range(0, 100) < below;
}

// A chip's shot in the shape the shared shot modes expect, fired from the chip's shot position.
struct ChipVolley {
    // Refers to the chip rather than copying it, so a volley must not outlive the FireVolley call
    // that builds it. Its start point is fixed once, and all bullets of the volley leave from
    // there.
    GreenGun& chip;
    engine::Vector2 from;
    GreenGun::ShotMode shotmode;
    float SideSpredRad;

    float GetRad() const { return chip.GetRad(); }
    void BulletInstant(float angle) { chip.BulletInstant(from, angle); }
};

}  // namespace

void GreenGun::Awake() {
    Status = GetComponent<GunsStatus>();
}

// Refilling has priority over firing: a teleport or reload that begins in mid-turn cancels the
// turn. Otherwise ShotFrag, raised by GunsStatus::ChipShot, keeps Shot running each frame. Shot
// uses Status without a test of its own and relies on the one here.
void GreenGun::Update() {
    const ZorizaBase* companion = ZorizaBase::Instance.get();
    if (!Status || !companion) {
        return;
    }
    if (companion->isTeleport || companion->isReloadTime) {
        GunReset();
    } else if (Status->ShotFrag) {
        Shot();
    }
}

void GreenGun::GunReset() {
    if (Status) {
        Status->ShotFrag = false;
    }
    // The countdown starts full, not at zero, so the first shot of the next turn also waits one
    // recast.
    ShotRecastTimeCount = ShotRecastTime;
    ShotCount = static_cast<float>(MaxShotCount);
}

// The order matters: the countdown moves first, then the gimmick sets this frame's values, then
// the end of the turn is tested, and only then the recast. ShotCount stays spent after a turn, so
// a chip started again before GunReset ends at once.
void GreenGun::Shot() {
    ShotRecastTimeCount -= engine::Time::deltaTime();
    const engine::Vector2 from = ShotPosition();
    if (Status->GetGimmickEnabled()) {
        GimmickParamSet();
        if (!isShotEnable) {
            ShotCount = 0.0f;
            return;
        }
    } else {
        isShotEnable = true;
        Status->GimmickParam_Reset();
    }
    // Tested before the recast, so the turn is handed back on the frame after the last shot
    // instead of after one more wait.
    if (ShotCount <= 0.0f) {
        Status->ZorizaShotEnd(false);
        return;
    }
    if (ShotRecastTimeCount > 0.0f) {
        return;
    }
    // A buff chip acts once, whatever its ShotCount. Passing true keeps ZorizaShotEnd from raising
    // the combo and from calling GimmickParamReset_NextType right after the bonus was readied.
    if (Status->shottype == GunsStatus::ShotType::Item) {
        Buff();
        Status->ZorizaShotEnd(true);
        return;
    }
    FireVolley(from);
    PlayShotSound(*Status, 0);
    if (EffectManager::Instance) {
        EffectManager::Instance->ElementExplosionEffect_Emit(from, 1, Status->EffectSizeFix(kShotEffectSize),
                                                             Status->GetBulletElement(), 0.0f);
    }
    ShotCount -= UseShotCount();
    ShotRecastTimeCount = GetShotRecastTime();
}

// Gives (0, 0) without a companion; Update has already ruled that out for the shots it starts.
engine::Vector2 GreenGun::ShotPosition() const {
    const engine::Transform* muzzle = CompanionMuzzle();
    return muzzle ? engine::Vector2(muzzle->position()) + muzzle->up() * kMuzzleLead : engine::Vector2{};
}

void GreenGun::FireVolley(engine::Vector2 from) {
    ChipVolley volley{*this, from, shotmode, SideSpredRad};
    PutOutShotBullets(volley, *Status);
}

float GreenGun::GetRad() const {
    const engine::Transform* muzzle = CompanionMuzzle();
    return muzzle ? muzzle->rotation() : 0.0f;
}

void GreenGun::BulletInstant(engine::Vector2 position, float angle) {
    FireGunBullet(*Status, Status->BulletID, position, angle);
}

// With the dual bonus a shot costs half, so a ShotCount of 3 lasts for six volleys instead of
// three.
float GreenGun::UseShotCount() const {
    return CompanionBuff(&ZorizaBase::Gimmick_NextDual) ? kDualShotCost : 1.0f;
}

// The rapid bonus halves the base, then the combo passive and the chip's own factor divide it.
// With a base of 0.2, a table entry of 5 and a combo of 10, the rate is 1 + 0.05 * 10 = 1.5 and
// the wait about 0.13 seconds.
float GreenGun::GetShotRecastTime() const {
    float base =
        CompanionBuff(&ZorizaBase::Gimmick_NextRapid) ? ShotRecastTime * kRapidRecastShare : ShotRecastTime;
    float rate = gun_terms::Passive(kComboRatePassive)
                     ? 1.0f + gun_terms::ChipParam(kComboRateEntry) / 100.0f * gun_terms::ComboCount()
                     : 1.0f;
    return base / (rate * Gimmick_ShotRecastTime);
}

void GreenGun::Buff() {
    ZorizaBase* companion = ZorizaBase::Instance.get();
    if (!companion) {
        return;
    }
    // A chip whose id is not in the table raises no bonus, though the sound and the effect below
    // still play.
    for (const auto& [id, buff] : kBuffChips) {
        if (id == Status->GunID) {
            (*companion).*buff = true;
        }
    }
    PlayShotSound(*Status, 0);
    if (EffectManager::Instance) {
        EffectManager::Instance->ChargeShotEffect_Emit(companion->transform().position(), kBuffEffectCount,
                                                       kBuffEffectSize, kBuffEffectElement);
    }
}

// Maps the chip id to its gimmick: 18 rolls random values, and 47 to 49 become status 0 to 2, so
// 48 calls LevelGimmick(1). Other ids change nothing beyond isShotEnable.
void GreenGun::GimmickParamSet() {
    isShotEnable = true;
    const int id = Status->GunID;
    if (id == kRandomChip) {
        RandomGimmick();
    } else if (id >= kFirstLevelChip && id < kFirstLevelChip + kLevelChipCount) {
        LevelGimmick(id - kFirstLevelChip);
    }
}

// Rolls again on every frame of the turn, so a bullet uses the roll of its own frame.
// ShotRecastTime takes effect when the next wait is set after a shot.
void GreenGun::RandomGimmick() {
    engine::Random& random = engine::Random::Global();
    GunsStatus& status = *Status;
    status.GimmickParam_Reset();
    status.BulletID = Percent(11) ? 1 : 0;
    status.Gimmick_Accuracy = static_cast<float>(random.Range(0, 2));
    status.Gimmick_AttackPer = random.Range(1.0f, 1.5f);
    status.Gimmick_BulletSpeed = random.Range(0.5f, 2.0f);
    status.Gimmick_BulletSize = random.Range(0.5f, 3.0f);
    status.Gimmick_PenetrateCount = random.Range(1, 4);
    status.Gimmick_CriticalDamage = random.Range(1.0f, 2.0f);
    status.Gimmick_BurstShotCount = static_cast<float>(random.Range(1, 5));
    status.Gimmick_BombSize = random.Range(1.0f, 2.0f);
    status.Gimmick_BoundCount = Percent(11) ? random.Range(0, 2) : 0;
    status.Gimmick_isHoming = Percent(20);
    // This does not touch the shots left in the current turn: GunReset copies the last roll into
    // ShotCount at the next reload or teleport.
    MaxShotCount = random.Range(1, 7) * (CompanionBuff(&ZorizaBase::Gimmick_NextDual) ? 2 : 1);
    ShotRecastTime = random.Range(0.1f, 0.5f);
    SideSpredRad = static_cast<float>(random.Range(3, 7));
    if (random.Range(0, 10) <= 1) {
        shotmode = ShotMode::SideSpred;
        // Must follow the accuracy roll above, which would otherwise put a spread back on the
        // side-by-side shots.
        status.Gimmick_Accuracy = 0.0f;
    } else {
        shotmode = ShotMode::Burst;
    }
}

// The attack bonus applies at any level, the extra effect only from the threshold on, and a level
// equal to the threshold counts. The thresholds are entries 23, 24 and 25 for status 0, 1 and 2.
void GreenGun::LevelGimmick(int status) {
    Status->GimmickParam_Reset();
    const float level = gun_terms::CompanionLevel(status);
    Status->Gimmick_AttackPer = 1.0f + kLevelAttackStep * level;
    if (level < gun_terms::ChipParam(kFirstLevelThresholdEntry + static_cast<size_t>(status))) {
        return;
    }
    switch (status) {
        case 0:
            Status->Gimmick_isHoming = true;
            break;
        case 1:
            Status->Gimmick_CriticalPer = kSureCritical;
            break;
        default:
            // GetShotRecastTime divides by this, so a wait of 0.3 seconds becomes 0.1. The zero
            // ShotRecast is what ChipShot then hands to GetGunChangeTime.
            Gimmick_ShotRecastTime = kFastRecastDivisor;
            Status->ShotRecast = 0.0f;
            break;
    }
}

}  // namespace game
