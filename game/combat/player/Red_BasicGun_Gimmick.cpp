// The red guns' per-id gimmicks, applied just before each shot of a burst. A gun id without an entry
// leaves the gimmick fields as they are. Charge guns fire their second bullet template on a full charge.
#include <array>

#include "engine/core/Random.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/HeroineGunShot.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/Red_BasicGun.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/EffectManager.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr int kRed = 0;
constexpr float kExtraBulletSpread = 2.0f;  // degrees either way
constexpr int kExtraBulletDust = 2;
constexpr int kChargedBulletID = 1;
constexpr size_t kSecondShotSound = 1;
constexpr int kDoubleChargeCostCharm = 83;
constexpr float kChargedCost = 2.0f;
constexpr float kDoubledChargedCost = 4.0f;
constexpr int kChargeEffectCount = 30;
constexpr float kChargeEffectSize = 0.05f;

struct ChargedValues {
    float attackPer;
    float elementDebuffPer;
    float bulletSize;
    float bulletSpeed;
    float bombSize;
    float damageDownDistance;
    int penetrateCount;
};

constexpr ChargedValues kGun18Charged{3.0f, 2.0f, 3.0f, 3.0f, 1.0f, 20.0f, 1};
constexpr ChargedValues kGun27Charged{3.0f, 2.0f, 4.0f, 0.15f, 3.0f, 20.0f, 0};

float Gauge() {
    return InGameDataManager::Required().ElementValue;
}

float RedSideMax() {
    return PlayerBase::Required().ElementMax[kRed];
}

void ExtraBullet(Red_BasicGun& gun, GunsStatus& status, float angle) {
    gun.BulletInstant(angle);
    EmitGunDust(status, kExtraBulletDust);
}

float RandomExtraAngle(const Red_BasicGun& gun) {
    return gun.GetRad() + engine::Random::Global().Range(-kExtraBulletSpread, kExtraBulletSpread);
}

bool isFullyCharged(const GunsStatus& status) {
    return status.ChargeTimeCount >= status.ChargeTime;
}

void EmitChargeEffect(const GunsStatus& status) {
    if (EffectManager::Instance) {
        EffectManager::Instance->ChargeShotEffect_Emit(PlayerBase::Required().transform().position(),
                                                       kChargeEffectCount, kChargeEffectSize,
                                                       status.GetBulletElement());
    }
}

// What every charged shot has: the second template, its own sound and the higher gauge cost.
void ChargedShot(GunsStatus& status) {
    status.BulletID = kChargedBulletID;
    PlayShotSound(status, kSecondShotSound);
    status.Gimmick_UseElementPoint =
        PlayerBase::HeldByHeroine(kDoubleChargeCostCharm) ? kDoubledChargedCost : kChargedCost;
}

void ApplyCharged(GunsStatus& status, const ChargedValues& values) {
    status.Gimmick_AttackPer = values.attackPer;
    status.Gimmick_ElementDebuffPer = values.elementDebuffPer;
    status.Gimmick_BulletSize = values.bulletSize;
    status.Gimmick_Accuracy = 0.0f;
    status.Gimmick_BulletSpeed = values.bulletSpeed;
    status.Gimmick_BombSize = values.bombSize;
    status.Gimmick_DamageDownDistance = values.damageDownDistance;
    status.Gimmick_PenetrateCount = values.penetrateCount;
}

// Guns 18 and 27: a full charge fires the charged shot, anything less loses the partial charge.
void ChargeGun(GunsStatus& status, const ChargedValues& values) {
    status.GimmickParam_Reset();
    if (!isFullyCharged(status)) {
        status.ChargeTimeCount = 0.0f;
        return;
    }
    ApplyCharged(status, values);
    ChargedShot(status);
    status.Gimmick_isCharge = true;
    EmitChargeEffect(status);
    status.ChargeTimeCount = 0.0f;
}

// Gun 28: a full charge fires a weak bouncing fan of five.
void FanChargeGun(Red_BasicGun& gun, GunsStatus& status) {
    constexpr std::array<float, 4> kFanOffsets = {-10.0f, -5.0f, 0.0f, 5.0f};  // degrees
    status.GimmickParam_Reset();
    if (isFullyCharged(status)) {
        status.Gimmick_AttackPer = 0.3f;
        status.Gimmick_ElementDebuffPer = 0.5f;
        status.Gimmick_BulletSize = 0.5f;
        status.Gimmick_Accuracy = 0.0f;
        status.Gimmick_BoundCount = 4;
        status.Gimmick_isCharge = true;
        ChargedShot(status);
        EmitChargeEffect(status);
        const float rad = gun.GetRad();
        for (float offset : kFanOffsets) {
            ExtraBullet(gun, status, rad + offset);
        }
    }
    status.ChargeTimeCount = 0.0f;
}

// Every third shot fires two more bullets and halves the gun's recast speed.
void TripleGun(Red_BasicGun& gun, GunsStatus& status, int count) {
    if (count != 2) {
        status.Gimmick_ShotRecastSpeed = 1.0f;
        return;
    }
    for (int extra = 0; extra < 2; ++extra) {
        gun.BulletInstant(RandomExtraAngle(gun));
    }
    status.Gimmick_ShotRecastSpeed = 0.5f;
    gun.GimmickCount = 0;
    EmitGunDust(status, kExtraBulletDust);
    PlayGunSound(status, kSecondShotSound, 0.0f, 1.0f);
}

// Plain, slow, slow, plain, then a power shot, and round again.
void PowerFifthGun(Red_BasicGun& gun, GunsStatus& status, int count) {
    if (count == 1 || count == 2) {
        status.Gimmick_ShotRecastSpeed = 0.5f;
        return;
    }
    if (count != 4) {
        status.GimmickParam_Reset();
        return;
    }
    status.Gimmick_ShotRecastSpeed = 0.15f;
    status.Gimmick_AttackPer = 1.5f;
    status.Gimmick_CriticalPer = 100.0f;
    status.Gimmick_ElementDebuffPer = 100.0f;
    status.Gimmick_BulletSize = 2.0f;
    gun.GimmickCount = 0;
}

// Spends the whole red side at once; the room that was left over 50 is the attack factor.
void WholeGaugeGun(GunsStatus& status) {
    status.GimmickParam_Reset();
    const float before = Gauge();
    InGameDataManager::Required().ElementValue = -RedSideMax();
    status.Gimmick_AttackPer = (before + RedSideMax()) / 50.0f;
}

// Misfires two times in three, with its puff and the usual sound.
void MisfireGun(Red_BasicGun& gun, GunsStatus& status) {
    constexpr int kMisfireColour = 3;
    status.GimmickParam_Reset();
    if (engine::Random::Global().Range(0, 3) == 0) {
        return;
    }
    gun.isShotEnable = false;
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(MuzzlePosition(), 3, 0.2f, 0,
                                                      ColorStorage::Element_ColorList_1[kMisfireColour]);
    }
    PlayShotSound(status, 0);
}

// Now and then a few bullets more, each with its own dust.
void ScatterGun(Red_BasicGun& gun, GunsStatus& status) {
    constexpr std::array<int, 6> kExtraBullets = {1, 1, 1, 2, 2, 4};  // by roll 0 to 5 of 0 to 14
    status.GimmickParam_Reset();
    const int roll = engine::Random::Global().Range(0, 15);
    if (roll >= static_cast<int>(kExtraBullets.size())) {
        return;
    }
    for (int extra = 0; extra < kExtraBullets[static_cast<size_t>(roll)]; ++extra) {
        ExtraBullet(gun, status, RandomExtraAngle(gun));
    }
}

}  // namespace

void Red_BasicGun::GimmickParamSet() {
    const int count = GimmickCount;
    isShotEnable = true;
    GimmickCount += 1;
    switch (Status->GunID) {
        case 4:
            TripleGun(*this, *Status, count);
            break;
        case 5:
            PowerFifthGun(*this, *Status, count);
            break;
        case 15:
            WholeGaugeGun(*Status);
            break;
        case 16:
            MisfireGun(*this, *Status);
            break;
        case 18:
            ChargeGun(*Status, kGun18Charged);
            break;
        case 19:
            Status->GimmickParam_Reset();
            Status->Gimmick_Accuracy = 360.0f;
            Status->Gimmick_HomingWaitTime = 0.5f;
            Status->Gimmick_HomingPower = 0.2f;
            break;
        case 21:
            Status->GimmickParam_Reset();
            Status->Gimmick_CameraShakePower = 10.0f;
            Status->Gimmick_CameraShakeCount = 2.0f;
            break;
        case 23:
            Status->Gimmick_BurstShotCount = 9999.0f;
            break;
        case 26:
            ScatterGun(*this, *Status);
            break;
        case 27:
            ChargeGun(*Status, kGun27Charged);
            break;
        case 28:
            FanChargeGun(*this, *Status);
            break;
        case 29:
            Status->GimmickParam_Reset();
            Status->Gimmick_AttackPer = 1.0f + Status->GetBulletSpeed() / 100.0f;
            break;
        default:
            break;
    }
}

}  // namespace game
