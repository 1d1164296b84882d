// The blue guns' per-id gimmicks, applied before each shot; the count is the shots tried since the
// heroine last moved or turned red, this one included.
#include <algorithm>

#include "engine/core/Random.h"
#include "game/combat/player/Blue_0_BlueStandard.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/HeroineGunShot.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"

namespace game {

namespace {

constexpr int kRed = 0;
constexpr int kBlue = 1;
constexpr size_t kSecondShotSound = 1;
constexpr int kSpecialBulletID = 1;

float CountFactor(int count, float perShot, float highest) {
    return std::clamp(1.0f + perShot * static_cast<float>(count), 1.0f, highest);
}

// Stronger and faster the further the gauge leans to red. The recast speed stops at 0: below that
// the recast would grow instead of running out and the gun would jam until the next reset.
void LeaningGun(GunsStatus& status) {
    const PlayerBase& heroine = PlayerBase::Required();
    const float room =
        heroine.ElementMax[kRed] + heroine.ElementMax[kBlue] - InGameDataManager::Required().ElementValue;
    status.Gimmick_AttackPer = room * 0.33f / 100.0f;
    status.Gimmick_ShotRecastSpeed = std::max(0.0f, (room - 75.0f) / 100.0f);
}

void Jackpot(GunsStatus& status) {
    status.Gimmick_AttackPer = 10.0f;
    status.Gimmick_BulletSpeed = 0.1f;
    status.Gimmick_UseElementPoint = 1000.0f;
    status.Gimmick_Change_BulletElement = true;
    status.Gimmick_ElementDebuffPer = 100.0f;
    status.Gimmick_BulletSize = 5.0f;
}

void SpecialShotKind(GunsStatus& status, int kind) {
    switch (kind) {
        case 1:
            status.Gimmick_BulletSpeed = 0.3f;
            break;
        case 2:
            status.Gimmick_UseElementPoint = -100.0f;
            break;
        case 3:
            status.Gimmick_PenetrateCount = 10;
            break;
        case 4:
            status.Gimmick_CriticalPer = 100.0f;
            break;
        default:
            break;
    }
}

// A random recast speed, and nine times in ten a special shot of the second template that ends the
// burst; one special shot in a hundred is the jackpot before its own kind applies.
void LotteryGun(Blue_0_BlueStandard& gun, GunsStatus& status) {
    engine::Random& random = engine::Random::Global();
    status.GimmickParam_Reset();
    status.Gimmick_ShotRecastSpeed = random.Range(0.5f, 1.5f);
    const int kind = random.Range(0, 10);
    if (kind == 0) {
        return;
    }
    if (random.Range(0, 100) == 1) {
        Jackpot(status);
    }
    SpecialShotKind(status, kind);
    FireGunBullet(status, kSpecialBulletID, gun.GetRad());
    gun.ShotSet();
    gun.isShotEnable = false;
}

// Six silent tries after every reset before it fires; each try makes its sound.
void WarmUpGun(Blue_0_BlueStandard& gun, GunsStatus& status, int count) {
    constexpr int kSilentTries = 6;
    if (count <= kSilentTries) {
        gun.isShotEnable = false;
    }
    PlayGunSound(status, kSecondShotSound, 0.0f, 1.0f);
}

}  // namespace

void Blue_0_BlueStandard::GimmickParamSet() {
    isShotEnable = true;
    GimmickCount += 1;
    const int count = GimmickCount;
    switch (Status->GunID) {
        case 8:
            Status->Gimmick_Accuracy = std::clamp(1.0f - 0.025f * static_cast<float>(count), 0.0f, 1.0f);
            break;
        case 9:
            Status->Gimmick_ShotRecastSpeed = CountFactor(count, 0.2f, 10.0f);
            break;
        case 10:
            LeaningGun(*Status);
            break;
        case 13:
            Status->Gimmick_ShotRecastSpeed = CountFactor(count, 0.2f, 5.0f);
            break;
        case 14:
            LotteryGun(*this, *Status);
            break;
        case 15:
            WarmUpGun(*this, *Status, count);
            break;
        default:
            break;
    }
}

}  // namespace game
