// The bullet stats a shot copies besides attack and critical: debuff chance, speed, sizes, distances,
// bounces, pass-throughs, spread, recast, burst and element, each with its floor or clamp, and the
// per-shot gimmick reset.
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"

namespace game {

namespace {

using namespace gun_terms;

// The floors below keep a stat above zero when penalties add up to 100 percent or more, since
// Percent then yields zero or a negative factor.
constexpr float kMinimumBulletSpeed = 0.1f;
constexpr float kMinimumBulletSize = 0.01f;
constexpr float kMinimumBombSize = 0.05f;
constexpr float kMinimumShotRecast = 0.01f;
constexpr float kMaximumAccuracy = 100.0f;
constexpr int kSlowBulletArea = 12;
constexpr float kSlowBulletFactor = 0.1f;
constexpr int kSinglePassCharm = 150;
// Used as a divisor step on a green chip's spread: each combo point adds half of the starting
// divisor of 1.
constexpr float kFocusPerCombo = 0.5f;
constexpr float kRecastPercentPerSpeedLevel = 20.0f;
constexpr int kSpeedStatus = 2;
constexpr int kGreenElement = 2;

bool isChip(const GunsStatus& gun) {
    return gun.guntype == GunsStatus::GunType::Green;
}

// The flag is passed as a pointer to member so that one null check serves every companion gimmick.
// Without a companion each flag reads as false.
bool CompanionGimmick(bool ZorizaBase::*flag) {
    return ZorizaBase::Instance && (*ZorizaBase::Instance).*flag;
}

// Rounds down rather than toward zero: 1.9 gives 1, while -0.5 gives -1.
int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

// Turns a sum of percentage points into a factor: 25 gives 1.25, -40 gives 0.6 and -100 gives 0.
// Nothing is clamped here, so each getter has to apply its own limit.
float Percent(float percent) {
    return 1.0f + percent / 100.0f;
}

// Bonuses and penalties are summed before they become a factor, so +30 and -10 give 1.2 and not
// 1.3 times 0.9. Mod 30 grows with the shots counted in ShotCount_MoveReset, and charm 96 cancels
// the penalty of charm 100.
float HeroineGunDebuffPercent(const GunsStatus& gun) {
    float shotsSinceMove = static_cast<float>(gun.ShotCount_MoveReset);
    float percent = -When(gun.HasMod(17), ModParam(22));
    percent += When(gun.HasMod(21), ModParam(26));
    percent += When(gun.HasMod(30), ModParam(40) * shotsSinceMove);
    percent -= When(gun.HasMod(31), ModParam(41));
    percent += When(gun.HasMod(33), ModParam(44));
    percent += When(Charm(4), CharmParam(8));
    percent += When(Charm(126), CharmParam(143));
    percent -= When(Charm(100) && !Charm(96), CharmParam(120));
    return percent;
}

float ChipDebuffPercent() {
    float percent = When(Passive(4), ChipParam(8) * ComboCount());
    return percent + When(CompanionGimmick(&ZorizaBase::Gimmick_NextElement), ChipParam(2));
}

// Heroine guns and chips draw on separate sets of terms, and a gun that is neither gets 0, which
// leaves its speed unscaled.
float BulletSpeedPercent(const GunsStatus& gun) {
    if (IsHeroineGun(gun)) {
        float percent = When(gun.HasMod(4), ModParam(4));
        percent -= When(gun.HasMod(33), ModParam(45));
        percent += When(Charm(130), CharmParam(147));
        percent += When(Charm(131), CharmParam(148));
        percent -= When(Charm(146), CharmParam(168));
        return percent + When(Charm(147), CharmParam(169));
    }
    if (isChip(gun)) {
        float percent = When(Passive(1), ChipParam(6) * ComboCount());
        return percent + When(CompanionGimmick(&ZorizaBase::Gimmick_NextBulletSpeed), ChipParam(21));
    }
    return 0.0f;
}

float BombSizePercent(const GunsStatus& gun) {
    if (IsHeroineGun(gun)) {
        // The final element is used, after reversals and charm 129. A reversed gun therefore meets
        // the penalty of its new element, and under charm 129 neither the element 0 nor the
        // element 1 penalty applies.
        int element = gun.GetBulletElement();
        float percent = -When(gun.HasMod(12), ModParam(16));
        percent += When(gun.HasMod(13), ModParam(17));
        percent += When(Charm(69), CharmParam(93));
        percent += When(Charm(127), CharmParam(144));
        percent -= When(Charm(109) && !Charm(96), CharmParam(126));
        percent -= When(Charm(144) && element == 0, CharmParam(164));
        percent -= When(Charm(145) && element == 1, CharmParam(165));
        percent += When(Charm(146), CharmParam(167));
        return percent - When(Charm(147), CharmParam(170));
    }
    if (isChip(gun)) {
        float percent = When(Passive(7), ChipParam(11) * ComboCount());
        // This scales the combo bonus, not the blast itself: a combo bonus of 20 with ChipParam(3)
        // at 50 becomes 30, a size factor of 1.3.
        if (CompanionGimmick(&ZorizaBase::Gimmick_NextBomber)) {
            percent *= Percent(ChipParam(3));
        }
        return percent;
    }
    return 0.0f;
}

// Both distance getters share this sum, so a range bonus moves the damage falloff and the end of
// flight by the same proportion.
float DistancePercent(const GunsStatus& gun) {
    if (IsHeroineGun(gun)) {
        return When(gun.HasMod(9), ModParam(11)) + When(Charm(135), CharmParam(153));
    }
    return When(isChip(gun) && CompanionGimmick(&ZorizaBase::Gimmick_NextRangeUp), ChipParam(22));
}

bool isBlast(const BulletBase& bullet) {
    return bullet.bullettype == BulletBase::BulletType::Bomb;
}

float AccuracyPercent(const GunsStatus& gun) {
    if (!IsHeroineGun(gun)) {
        return 0.0f;
    }
    return -When(gun.HasMod(3), ModParam(3)) - When(gun.HasMod(26), ModParam(35));
}

// With Accuracy 20 and a combo of 6 the divisor is 1 + 0.5 * 6 = 4, which leaves a spread of 5.
// The focus gimmick comes first and removes the spread whatever the combo.
float ChipAccuracyBase(const GunsStatus& gun) {
    if (CompanionGimmick(&ZorizaBase::Gimmick_NextFocus)) {
        return 0.0f;
    }
    return Passive(2) ? gun.Accuracy / (1.0f + kFocusPerCombo * ComboCount()) : gun.Accuracy;
}

// A positive result means faster fire, because GetShotRecast divides by it.
float ShotRecastPercent(const GunsStatus& gun) {
    float percent = 0.0f;
    if (IsHeroineGun(gun)) {
        const PlayerBase* heroine = PlayerBase::Instance.get();
        // Without a heroine the kill bonus is off. Otherwise it lasts while the time since the
        // last kill is within ModParam(29).
        bool isAfterKill = heroine && heroine->EnemyDestroyAfterTime <= ModParam(29);
        percent += When(gun.HasMod(8), ModParam(10));
        percent -= When(gun.HasMod(10), ModParam(12));
        percent -= When(gun.HasMod(22), ModParam(28));
        percent += When(gun.HasMod(23) && isAfterKill, ModParam(30));
        percent += When(gun.HasMod(26), ModParam(36));
        percent += When(gun.HasMod(35), ModParam(48));
        percent += When(gun.HasMod(40), ModParam(59));
        percent += When(Charm(36), CharmParam(47));
    }
    // Outside the heroine branch on purpose of scope: charm 129 speeds up chips and other guns as
    // well.
    float speedLevel = CompanionLevel(kSpeedStatus);
    return percent + When(Charm(129), LevelPoint(2) * speedLevel * kRecastPercentPerSpeedLevel);
}

}  // namespace

// Bullet types other than Bomb and Normal keep a base of 0 and so have no debuff chance. Charm 5
// and passive 8 return early, so no later bonus can bring the chance back.
float GunsStatus::GetElementDebuffPer(BulletBase::BulletType type) const {
    float base = 0.0f;
    if (type == BulletBase::BulletType::Bomb) {
        base = ElementDebuffPer_Bomb;
    } else if (type == BulletBase::BulletType::Normal) {
        base = ElementDebuffPer;
    }
    float percent = 0.0f;
    if (IsHeroineGun(*this)) {
        if (Charm(5)) {
            return 0.0f;
        }
        percent = HeroineGunDebuffPercent(*this);
    } else if (isChip(*this)) {
        if (Passive(8)) {
            return 0.0f;
        }
        percent = ChipDebuffPercent();
    }
    percent += When(Charm(118), [] { return CharmParam(133) * OverclockCores(); });
    return base * Gimmick_ElementDebuffPer * Percent(percent);
}

// The random part is added after the percentage, so bonuses do not widen it, but the slow area
// scales both. Speed 10 with +50 percent and a random part of 2 gives 13 to 17, or 1.3 to 1.7 in
// that area. Each call rolls again, so read it once per bullet.
float GunsStatus::GetBulletSpeed() const {
    float speed = engine::Random::Global().Range(-BulletSpeed_Random, BulletSpeed_Random) +
                  Gimmick_BulletSpeed * BulletSpeed * Percent(BulletSpeedPercent(*this));
    if (CurrentAreaElement() == kSlowBulletArea) {
        speed *= kSlowBulletFactor;
    }
    return std::max(kMinimumBulletSpeed, speed);
}

float GunsStatus::GetBulletSize() const {
    float percent = 0.0f;
    if (IsHeroineGun(*this)) {
        percent = When(Charm(70), CharmParam(94)) - When(Charm(131), CharmParam(149));
    }
    return std::max(kMinimumBulletSize, Gimmick_BulletSize * BulletSize * Percent(percent));
}

float GunsStatus::GetBombSize() const {
    return std::max(kMinimumBombSize, Gimmick_BombSize * BombSize * Percent(BombSizePercent(*this)));
}

float GunsStatus::GetElaseDistance() const {
    return ElaseDistance * Percent(DistancePercent(*this));
}

float GunsStatus::GetDamageDownDistance() const {
    return Gimmick_DamageDownDistance * DamageDownDistance * Percent(DistancePercent(*this));
}

// Parameters are floored one at a time before being added, so two values of 1.5 add 2 bounces and
// not 3.
int GunsStatus::GetBoundCount(const BulletBase& bullet) const {
    int count = BoundCount + Gimmick_BoundCount;
    if (IsHeroineGun(*this)) {
        count += HasMod(44) ? FloorToInt(ModParam(63)) : 0;
        bool isRedBlast = Charm(144) && GetBulletElement() == 0 && isBlast(bullet);
        count += isRedBlast ? FloorToInt(CharmParam(192)) : 0;
    } else if (isChip(*this)) {
        count += CompanionGimmick(&ZorizaBase::Gimmick_NextBound) ? FloorToInt(ChipParam(4)) : 0;
        count += Passive(18) ? 1 : 0;
    }
    return count;
}

int GunsStatus::GetPenetrateCount(const BulletBase& bullet) const {
    int count = PenetrateCount + Gimmick_PenetrateCount;
    if (IsHeroineGun(*this)) {
        // Returns before the other terms, so this charm replaces the gun's own count and the
        // gimmick's, and the luck roll is not made.
        if (Charm(kSinglePassCharm)) {
            return 1;
        }
        count += HasMod(5) ? FloorToInt(ModParam(5)) : 0;
        count += Charm(14) ? FloorToInt(CharmParam(18)) : 0;
        // CharmParam(146) acts as a percent chance: at 25, a roll below 25 succeeds. The roll is
        // made per call, so two calls for one bullet may differ.
        bool isLucky =
            Charm(128) && static_cast<float>(engine::Random::Global().Range(0, 100)) < CharmParam(146);
        count += isLucky ? FloorToInt(CharmParam(145)) : 0;
        bool isBlueBlast = Charm(145) && GetBulletElement() == 1 && isBlast(bullet);
        count += isBlueBlast ? FloorToInt(CharmParam(193)) : 0;
    } else if (isChip(*this)) {
        count += CompanionGimmick(&ZorizaBase::Gimmick_NextPenetrate) ? FloorToInt(ChipParam(1)) : 0;
    }
    return count;
}

float GunsStatus::GetAccuracy() const {
    if (IsHeroineGun(*this) && Charm(47)) {
        return 0.0f;
    }
    // The stored element is compared here, not the result of GetBulletElement, so a chip turned
    // green by charm 129 does not take this branch.
    float base = isChip(*this) && BulletElement == kGreenElement ? ChipAccuracyBase(*this) : Accuracy;
    return std::clamp(Gimmick_Accuracy * base * Percent(AccuracyPercent(*this)), 0.0f, kMaximumAccuracy);
}

// The offset is symmetric around zero and is added to the firing angle in FireGunBullet. An
// accuracy of 0 shoots straight, so larger values mean wider spread.
float GunsStatus::AccuracyRange() const {
    return engine::Random::Global().Range(-GetAccuracy(), GetAccuracy());
}

// The percentage is a firing rate, hence the division: +100 halves a recast of 0.5 to 0.25, and
// -50 doubles it to 1.0.
float GunsStatus::GetShotRecast(bool isBurst) const {
    float base = isBurst ? BurstShotRecast : ShotRecast;
    return std::max(kMinimumShotRecast, Gimmick_ShotRecast * base / Percent(ShotRecastPercent(*this)));
}

// Not const: charm 95 overwrites the gimmick factor, and the 1 stays stored after the call. A
// fractional product loses its remainder, so 1.5 times 3 gives 4 shots.
int GunsStatus::GetBurstShotCount() {
    if (Charm(95)) {
        Gimmick_BurstShotCount = 1.0f;
    }
    return FloorToInt(Gimmick_BurstShotCount * static_cast<float>(BurstShotCount));
}

// When this is false, FireBurstShot resets the gimmick values instead of asking the gun for new
// ones.
bool GunsStatus::GetGimmickEnabled() const {
    return GimmickEnabled && !(IsHeroineGun(*this) && Charm(95));
}

float GunsStatus::GetChargeSpeed() const {
    return Charm(82) ? Percent(CharmParam(106)) : 1.0f;
}

int GunsStatus::ElementReverse(int element) {
    if (element == 0 || element == 1) {
        return 1 - element;
    }
    return element;
}

// The two reversals are applied in turn and cancel each other: 0 becomes 1 and then 0 again. Charm
// 129 is tested last, so it overrides both.
int GunsStatus::GetBulletElement() const {
    int element = BulletElement;
    if (Charm(27)) {
        element = ElementReverse(element);
    }
    if (Gimmick_Change_BulletElement) {
        element = ElementReverse(element);
    }
    return Charm(129) ? kGreenElement : element;
}

// Factors rest at 1 and added counts at 0, the values that leave a stat unchanged. FireBurstShot
// calls this when gimmicks are off, so that values set for an earlier shot do not carry over.
void GunsStatus::GimmickParam_Reset() {
    Gimmick_Change_BulletElement = false;
    Gimmick_ShotRecastSpeed = 1.0f;
    Gimmick_AttackPer = 1.0f;
    Gimmick_BombSize = 1.0f;
    Gimmick_CriticalPer = 1.0f;
    Gimmick_ElementDebuffPer = 1.0f;
    Gimmick_BulletSize = 1.0f;
    Gimmick_UseElementPoint = 1.0f;
    Gimmick_Accuracy = 1.0f;
    Gimmick_BulletSpeed = 1.0f;
    Gimmick_DamageDownDistance = 1.0f;
    Gimmick_PenetrateCount = 0;
    Gimmick_isHoming = false;
    Gimmick_HomingWaitTime = 0.0f;
    Gimmick_HomingPower = 1.0f;
    Gimmick_CameraShakePower = 1.0f;
    Gimmick_CameraShakeCount = 1.0f;
    Gimmick_BurstShotCount = 1.0f;
    Gimmick_BurstShotRecast = 1.0f;
    Gimmick_BoundCount = 0;
    Gimmick_isCharge = false;
    BulletID = 0;
}

}  // namespace game
