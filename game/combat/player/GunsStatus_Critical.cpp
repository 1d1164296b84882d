// Critical chance and critical damage: the heroine's guns add their mods and her charms, a chip its
// companion's status level and combo passives; every type ends with the overclock-core charm.
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/InGameDataManager.h"

namespace game {

namespace {

using namespace gun_terms;
using engine::Mathf::Clamp;
using engine::Mathf::Lerp;

// Chances here are in percentage points, so 100 means certain. As a bonus it is added to the rest,
// and the total may pass 100 because GetCriticalPer does not cap it.
constexpr float kSureCritical = 100.0f;
constexpr int kCriticalStatus = 1;
constexpr float kMoveDistanceScale = 3.0f;

// Each row adds points to the chance directly rather than scaling the gun's own CriticalPer.
float CriticalModSum(const GunsStatus& gun, PlayerBase& heroine) {
    float shotsSinceMove = static_cast<float>(gun.ShotCount_MoveReset);
    float sum = When(gun.HasMod(1), ModParam(1));
    // This row has no upper limit, unlike the matching one in CriticalDamageModSum, so the chance
    // keeps rising until she moves.
    sum += When(gun.HasMod(15), ModParam(19) * shotsSinceMove);
    sum += When(gun.HasMod(24) && heroine.EnemyDestroyAfterTime <= ModParam(31), ModParam(32));
    // A nearest enemy at exactly 1 meets both this condition and the next, so a gun with both mods
    // gets both bonuses at that distance.
    sum += When(gun.HasMod(27) && heroine.NearEnemyDistance >= 1.0f, ModParam(37));
    sum += When(gun.HasMod(28) && heroine.NearEnemyDistance <= 1.0f, ModParam(38));
    sum += When(gun.HasMod(31), ModParam(42));
    sum -= When(gun.HasMod(35), ModParam(49));
    sum += When(gun.HasMod(36), ModParam(51));
    // Life is compared as a share and the parameter is a percentage, so 80 is tested as 0.8. The
    // limit itself counts, here and in the next row.
    sum += When(gun.HasMod(38) && heroine.GetLifePer() >= ModParam(54) / 100.0f, ModParam(55));
    sum += When(gun.HasMod(39) && heroine.GetLifePer() <= ModParam(56) / 100.0f, ModParam(57));
    sum += When(gun.HasMod(43) && heroine.MoveAfterShotCount == 0, ModParam(62));
    sum += When(gun.HasMod(45) && heroine.GetLifePer() == 1.0f, ModParam(64));
    sum += When(gun.HasMod(48), [] { return ModParam(67) * CursedCharms(); });
    return sum;
}

// Reading the third-hit charm's counter clears it, whether it matched or not.
bool TakeThirdHit() {
    InGameDataManager& record = InGameDataManager::Required();
    // Compared before the reset below, since the match would otherwise be lost. Only an exact
    // match counts, so a counter that has gone past the parameter gives false and is cleared as
    // well.
    bool isThird = static_cast<float>(record.Charm33_Count) == CharmParam(46);
    record.Charm33_Count = 0;
    return isThird;
}

float CriticalCharmSum(float sum, const GunsStatus& gun, const PlayerBase& heroine) {
    const InGameDataManager& record = InGameDataManager::Required();
    sum += When(heroine.HasCharm(29), CharmParam(41) * static_cast<float>(record.Charm29_Count));
    // The charm is tested first so that the counter is left alone when she does not hold it. With
    // the charm, every chance calculation clears the counter, so a second call for the same shot
    // loses the sure critical.
    if (heroine.HasCharm(33) && TakeThirdHit()) {
        sum += kSureCritical;
    }
    bool isShielded = record.ShieldCount > 0 || heroine.ReviveShieldCount > 0;
    sum += When(heroine.HasCharm(44) && isShielded, CharmParam(58));
    sum += When(heroine.HasCharm(46), CharmParam(61));
    // Draws a new random number on each call, so two calls for the same gun can return different
    // chances. Without the charm nothing is drawn and the generator's sequence does not move.
    if (heroine.HasCharm(51)) {
        sum += Lerp(CharmParam(67), CharmParam(68), engine::Random::Global().value());
    }
    sum -= When(heroine.HasCharm(54), CharmParam(72));
    sum += When(heroine.HasCharm(57) && heroine.ElementCollapseAfterTime <= CharmParam(75), CharmParam(76));
    sum += When(heroine.HasCharm(63), CharmParam(84) * CharmsHeld());
    sum += When(heroine.HasCharm(65), CharmParam(87) * ChainTowardOwnColour(gun, heroine));
    sum += When(heroine.HasCharm(77) && isTeleportAfterAttack(), CharmParam(101));
    sum += When(heroine.HasCharm(98), [] { return CharmParam(118) * CursedCharms(); });
    // Charm 96 cancels the penalty of charm 104 and has no other effect in this sum.
    sum -= When(heroine.HasCharm(104) && !heroine.HasCharm(96), CharmParam(123));
    sum += When(heroine.HasCharm(125), CharmParam(142));
    float lifeShare = Clamp(static_cast<float>(heroine.PlayerMaxLife) / CharmParam(183), 0.0f, 1.0f);
    sum += When(heroine.HasCharm(155), CharmParam(184) * lifeShare);
    // Charm 129 gives her guns the same level bonus that a chip receives in GetCriticalPer.
    sum += When(heroine.HasCharm(129), LevelPoint(1) * CompanionLevel(kCriticalStatus));
    return sum;
}

float HeroineGunCriticalBonus(const GunsStatus& gun) {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return 0.0f;
    }
    float sum = CriticalModSum(gun, *heroine);
    // Adds the gun's own chance a second time, outside the gimmick multiplier. With CriticalPer 5
    // and a multiplier of 2 the two parts are 5 and 10, which makes 15.
    sum += When(heroine->HasCharm(15), gun.CriticalPer);
    return CriticalCharmSum(sum, gun, *heroine);
}

// The last chip of a combo of more than one shot.
bool isComboFinisher() {
    const ZorizaBase* companion = ZorizaBase::Instance.get();
    int combo = companion ? companion->ShotComboCount : 0;
    // With three shot chips, a combo count of 2 passes because 2 + 1 equals 3. Without a companion
    // the count is 0 and the test fails.
    return companion && combo > 1 && combo + 1 == companion->GetShotChipCount();
}

bool isFirstChip() {
    return ZorizaBase::Instance && ZorizaBase::Instance->UseGunID == 0;
}

// These values are added to a multiplier, so 0.5 here turns a critical damage of 1.5 into 2.0.
float CriticalDamageModSum(const GunsStatus& gun, PlayerBase& heroine) {
    float shotsSinceMove = static_cast<float>(gun.ShotCount_MoveReset);
    bool isFirstShotAfterMove = heroine.MoveAfterShotCount == 0;
    float sum = When(gun.HasMod(2), ModParam(2));
    // Grows with each shot since she last moved and is held at ModParam(70).
    sum += When(gun.HasMod(16), Clamp(ModParam(20) * shotsSinceMove, 0.0f, ModParam(70)));
    sum += When(gun.HasMod(22), ModParam(27));
    sum += When(gun.HasMod(32), ModParam(43));
    sum += When(gun.HasMod(37), ModParam(53));
    sum += When(gun.HasMod(42) && isFirstShotAfterMove, ModParam(61));
    sum += When(gun.HasMod(46) && heroine.GetLifePer() == 1.0f, ModParam(65));
    sum += When(gun.HasMod(49), [] { return ModParam(68) * CursedCharms(); });
    return sum;
}

float CriticalDamageCharmSum(float sum, const GunsStatus& gun, const PlayerBase& heroine) {
    const InGameDataManager& record = InGameDataManager::Required();
    float count30 = static_cast<float>(record.Charm30_Count);
    sum += When(heroine.HasCharm(30), Clamp(CharmParam(43) * count30, 0.0f, CharmParam(44)));
    float movesSinceShot = static_cast<float>(heroine.MoveCount_AttackReset);
    // The more moves counted since her last attack, the larger the bonus, up to CharmParam(51).
    sum += When(heroine.HasCharm(39), Clamp(CharmParam(50) * movesSinceShot, 0.0f, CharmParam(51)));
    sum += When(heroine.HasCharm(46), CharmParam(62));
    sum += When(heroine.HasCharm(54), CharmParam(71));
    float moveShare = Clamp(
        Clamp(heroine.LastMoveDistancce / kMoveDistanceScale, CharmParam(79), CharmParam(80)), 0.0f, 1.0f);
    sum += When(heroine.HasCharm(59) && heroine.MoveAfterShotCount == 0,
                Lerp(CharmParam(79), CharmParam(80), moveShare));
    sum += When(heroine.HasCharm(66), CharmParam(89) * ChainTowardOwnColour(gun, heroine));
    sum += When(heroine.HasCharm(99), [] { return CharmParam(119) * CursedCharms(); });
    sum += When(heroine.HasCharm(124), CharmParam(141));
    return sum;
}

float HeroineGunCriticalDamageBonus(const GunsStatus& gun) {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return 0.0f;
    }
    // The mod sum is passed in as the starting value, so the charm rows continue one running total
    // in a fixed order.
    return CriticalDamageCharmSum(CriticalDamageModSum(gun, *heroine), gun, *heroine);
}

float ChipCriticalDamageBonus() {
    float bonus = LevelPoint(2) * CompanionLevel(kCriticalStatus);
    // The combo part is a percentage and is turned into a multiplier share: 10 per combo step at a
    // combo of 3 adds 0.3. GetCriticalPer uses the same ChipParam(9) for passive 6 and divides it
    // later.
    return bonus + When(Passive(5), ChipParam(9) * ComboCount() / 100.0f);
}

}  // namespace

// Not a pure read: for her guns it can clear the charm 33 counter and draw a random number, so
// call it once per shot and keep the result.
float GunsStatus::GetCriticalPer() {
    float bonus = 0.0f;
    float comboFactor = 0.0f;
    switch (guntype) {
        case GunType::Red:
        case GunType::Blue:
            bonus = HeroineGunCriticalBonus(*this);
            break;
        case GunType::Green:
            comboFactor = When(Passive(6), ChipParam(9) * ComboCount());
            // An element explosion rides on the chip that set it off but is never critical itself,
            // not even under the passives that make a chip always critical.
            if (shottype == ShotType::ElementExplosion) {
                // This test has to stay ahead of the next one, which would otherwise return 100
                // for an explosion set off by a first or finishing chip. Both returns also skip
                // the charm 116 row below.
                return 0.0f;
            }
            if ((Passive(12) && isFirstChip()) || (Passive(13) && isComboFinisher())) {
                return kSureCritical;
            }
            bonus = LevelPoint(1) * CompanionLevel(kCriticalStatus);
            break;
        case GunType::Extra:
            break;
    }
    bonus += When(Charm(116), [] { return CharmParam(131) * OverclockCores(); });
    // The combo and gimmick factors scale only the weapon's own chance. With a bonus of 10, a
    // combo factor of 30, CriticalPer 5 and a gimmick of 2, the result is 10 + 1.3 * 5 * 2 = 23.
    return bonus + (1.0f + comboFactor / 100.0f) * CriticalPer * Gimmick_CriticalPer;
}

float GunsStatus::GetCriticalDamage() const {
    float bonus = 0.0f;
    switch (guntype) {
        case GunType::Red:
        case GunType::Blue:
            bonus = HeroineGunCriticalDamageBonus(*this);
            break;
        case GunType::Green:
            bonus = ChipCriticalDamageBonus();
            break;
        case GunType::Extra:
            break;
    }
    bonus += When(Charm(119), [] { return CharmParam(134) * OverclockCores(); });
    // Here the gimmick multiplies the bonus too, unlike in GetCriticalPer: 1.5 with a bonus of 0.5
    // and a gimmick of 2 gives 4.
    return (CriticalDamage + bonus) * Gimmick_CriticalDamage;
}

}  // namespace game
