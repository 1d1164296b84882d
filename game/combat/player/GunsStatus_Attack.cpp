// The attack of one hit: the heroine's guns (percent from the gun, percent from her charms, the room's
// element rule and the gauge room left on the gun's side), the companion's chips and the companion's
// element explosion. Every sum adds its rows in order, so single-precision results repeat.
#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/RuleTables.h"
#include "game/core/SkillTreeStatus.h"

namespace game {

namespace {

using namespace gun_terms;
using engine::Mathf::Clamp;
using engine::Mathf::Lerp;

// A charm percent of -95 would leave a factor of 0.05, and this raises it to 0.1. It bounds only
// the charm factor, so the gun percent, the room and the gauge can still bring the attack lower.
constexpr float kCharmFactorFloor = 0.1f;  // of the attack, however far the charm percent falls
constexpr float kPercentPerChip = 5.0f;    // with the charm that links the companion to her guns
constexpr int kBurstBoostArea = 16;        // red bullets gain, blue bullets lose
constexpr int kBurstSwapArea = 17;         // the reverse
constexpr int kCompanionAttackArea = 11;
constexpr int kFullAttackRedGun = 15;  // hits at full attack however little gauge is left
constexpr size_t kElementDamageSkill = 2;
constexpr size_t kExplosionDamageSkill = 3;
constexpr int kAttackStatus = 0;

// Picks the base for the bullet's type, so a bomb uses only the blast value and a normal bullet
// only the direct one. Other types give 0, which leaves just the flat charm bonus that
// GetAttack_Selka adds afterwards.
float BaseAttack(BulletBase::BulletType type, int normal, int blast) {
    switch (type) {
        case BulletBase::BulletType::Normal:
            return static_cast<float>(normal);
        case BulletBase::BulletType::Bomb:
            return static_cast<float>(blast);
    }
    return 0.0f;
}

// Counts as 0 while no companion exists, so the per-chip row in GunPercent adds nothing then.
float ChipCount() {
    return ZorizaBase::Instance ? static_cast<float>(ZorizaBase::Instance->GetChipCount()) : 0.0f;
}

float GunPercent(const GunsStatus& gun, BulletBase::BulletType type) {
    float percent =
        GunModsStatus::UpgradeLvAttackPer * static_cast<float>(gun.UpgradeLv) + GunCollectionBonus();
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return percent;
    }
    float shotsSinceMove = static_cast<float>(gun.ShotCount_MoveReset);
    percent += When(type == BulletBase::BulletType::Bomb && gun.HasMod(12), ModParam(15));
    percent += When(gun.HasMod(0), ModParam(0));
    percent -= When(gun.HasMod(6), ModParam(7));
    percent += When(gun.HasMod(7), ModParam(9));
    percent += When(gun.HasMod(10), ModParam(13));
    // The bonus grows with each shot fired since she last moved and stops at ModParam(69). With 2
    // per shot and a cap of 10, the fifth shot reaches the cap and later shots add no more.
    percent += When(gun.HasMod(14), Clamp(ModParam(18) * shotsSinceMove, 0.0f, ModParam(69)));
    percent += When(gun.HasMod(17), ModParam(21));
    percent += When(gun.HasMod(25) && heroine->EnemyDestroyAfterTime <= ModParam(33), ModParam(34));
    percent += When(gun.HasMod(34), ModParam(46));
    percent += When(gun.HasMod(47), [] { return ModParam(66) * CursedCharms(); });
    percent += When(heroine->HasCharm(117), [] { return CharmParam(132) * OverclockCores(); });
    percent += When(heroine->HasCharm(129), LevelPoint(0) * CompanionLevel(kAttackStatus));
    // Four chips give 20 points. This comes on top of the previous row, which lends her guns the
    // same level bonus that GetAttack_Zoriza gives the chips.
    percent += When(heroine->HasCharm(129), kPercentPerChip * ChipCount());
    return percent;
}

// The rows that read the gauge, her life, her counters and the room, up to the charge gimmick.
float CharmPercentUpToCharge(float percent, GunsStatus& gun, PlayerBase& heroine) {
    // The record is only read here; the state this function changes is on the heroine.
    // CharmPercent must run it before CharmPercentFromCharge, because GetMaxLife below can settle
    // the PlayerMaxLife which that function reads.
    const InGameDataManager& record = InGameDataManager::Required();
    float life = static_cast<float>(record.Life);
    // Working out the maximum also settles PlayerMaxLife, so only the rows that need it ask for it.
    float maxLife =
        heroine.HasCharm(8) || heroine.HasCharm(12) ? static_cast<float>(heroine.GetMaxLife()) : 0.0f;
    percent += When(heroine.HasCharm(1), CharmParam(3));
    if (heroine.HasCharm(2)) {
        // The parameter is a percentage and the threshold a share, so 30 is passed as 0.3. The
        // answer is kept on the heroine and is refreshed here only while she holds charm 2.
        heroine.isElementLow = gun.isElementLow(CharmParam(4) / 100.0f);
        percent += When(heroine.isElementLow, CharmParam(5));
    }
    // The sign is dropped, so a gauge at -0.4 counts as 0.4, the same as one at 0.4. Charm 3 then
    // blends from CharmParam(7) at an empty gauge to CharmParam(6) at a full one.
    float gaugeUsed = Clamp(std::fabs(gun.GetElementPer()), 0.0f, 1.0f);
    percent += When(heroine.HasCharm(3), Lerp(CharmParam(7), CharmParam(6), gaugeUsed));
    percent += When(heroine.HasCharm(5), CharmParam(9));
    percent += When(heroine.HasCharm(8) && life == maxLife, CharmParam(12));
    percent +=
        When(heroine.HasCharm(12), Lerp(CharmParam(15), CharmParam(14), Clamp(life / maxLife, 0.0f, 1.0f)));
    // This row and the next need a count of exactly 1; a count of 0 or 2 gives nothing.
    percent += When(heroine.HasCharm(18) && record.Charm18_Count == 1, CharmParam(24));
    percent += When(heroine.HasCharm(19) && record.Charm19_Count == 1, CharmParam(25));
    float count21 = static_cast<float>(record.Charm21_Count);
    percent += When(heroine.HasCharm(21), Clamp(CharmParam(28) * count21, 0.0f, CharmParam(29)));
    float count28 = static_cast<float>(record.Charm28_Count);
    percent += When(heroine.HasCharm(28), Clamp(CharmParam(38) * count28, 0.0f, CharmParam(39)));
    percent += When(heroine.HasCharm(41) && heroine.ElementOverAfterTime <= CharmParam(53), CharmParam(54));
    // Scales charm 43 by the cursed scrap held: half of CharmParam(56) earns half of
    // CharmParam(57), and scrap beyond CharmParam(56) earns no more.
    float scrapShare = Clamp(static_cast<float>(record.Scrap_Cursed) / CharmParam(56), 0.0f, 1.0f);
    percent += When(heroine.HasCharm(43), CharmParam(57) * scrapShare);
    percent += When(heroine.HasCharm(49), CharmParam(65) * static_cast<float>(BulletCalc::FieldEnemyCount));
    percent +=
        When(heroine.HasCharm(58) && heroine.ElementCollapseAfterTime <= CharmParam(77), CharmParam(78));
    percent += When(heroine.HasCharm(62), CharmParam(83) * CharmsHeld());
    percent += When(heroine.HasCharm(64), CharmParam(85) * ChainTowardOwnColour(gun, heroine));
    // The time since her last shot is capped before the division, so the share runs from 0 to 1.
    // With a limit of 4 seconds, waiting 1 second gives a quarter of CharmParam(100) and waiting
    // 10 gives all of it.
    float quietShare = Clamp(heroine.LastShotTimeCount, 0.0f, CharmParam(99)) / CharmParam(99);
    percent += When(heroine.HasCharm(75), CharmParam(100) * quietShare);
    percent += When(heroine.HasCharm(79) && isTeleportAfterAttack(), CharmParam(103));
    percent += When(heroine.HasCharm(122), CharmParam(139));
    return percent;
}

// The charge gimmick, the one-time charm and the rows that read the fight's length and her maximum.
float CharmPercentFromCharge(float percent, const GunsStatus& gun, PlayerBase& heroine) {
    InGameDataManager& record = InGameDataManager::Required();
    if (gun.Gimmick_isCharge) {
        // A charged shot uses up one automatic charge whether or not she holds charm 80, and the
        // count stops at 0. Each attack calculation with the gimmick set takes one, so an extra
        // call made just to display the attack would spend a charge.
        heroine.AutoCharge_Count = std::max(0, heroine.AutoCharge_Count - 1);
        percent += When(heroine.HasCharm(80), CharmParam(104));
    }
    if (heroine.HasCharm(90) && record.Charm90_Count != 0) {
        // Cleared as it is paid out, so only the first attack calculation after the counter is set
        // gets the bonus. The next call already sees 0.
        record.Charm90_Count = 0;
        percent += CharmParam(112);
    }
    float fightTime = heroine.BattleStartAfterTime;
    percent += When(heroine.HasCharm(139) && fightTime <= CharmParam(157), CharmParam(158));
    percent += When(heroine.HasCharm(97), [] { return CharmParam(117) * CursedCharms(); });
    percent += When(heroine.HasCharm(146), CharmParam(166));
    percent += When(heroine.HasCharm(148), Clamp(fightTime * CharmParam(172), 0.0f, CharmParam(173)));
    // Uses the stored maximum rather than calling GetMaxLife, so it sees the value last settled,
    // possibly moments earlier by the rows for charms 8 and 12.
    float lifeShare = Clamp(static_cast<float>(heroine.PlayerMaxLife) / CharmParam(185), 0.0f, 1.0f);
    percent += When(heroine.HasCharm(156), CharmParam(186) * lifeShare);
    percent += When(heroine.HasCharm(115), [] { return CharmParam(130) * OverclockCores(); });
    return percent;
}

float CharmPercent(GunsStatus& gun) {
    // The skill points and collection bonus share one sum with the charms. They still count
    // without a heroine, when the function returns before any charm row.
    float skillPercent = static_cast<float>(SkillTreeStatus::SeSkill_ElementDamageAdd *
                                            SkillTreeStatus::HeroineSkillLevel(kElementDamageSkill));
    float percent = CharmCollectionBonus() + skillPercent;
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return percent;
    }
    percent = CharmPercentUpToCharge(percent, gun, *heroine);
    return CharmPercentFromCharge(percent, gun, *heroine);
}

// Returns a factor to multiply by, not a percentage. In area 16 a red bullet takes the add value
// and a blue one the down value; area 17 swaps them. Green bullets, and all bullets in other
// areas, keep 1.
float AreaElementFactor(int bulletElement) {
    int area = CurrentAreaElement();
    bool isRedFavoured = area == kBurstBoostArea;
    bool isBlueFavoured = area == kBurstSwapArea;
    if ((isRedFavoured && bulletElement == 0) || (isBlueFavoured && bulletElement == 1)) {
        return RuleTables::AreaElement_ElementBurstAddPer;
    }
    if ((isRedFavoured && bulletElement == 1) || (isBlueFavoured && bulletElement == 0)) {
        return RuleTables::AreaElement_ElementBurstDownPer;
    }
    return 1.0f;
}

// A shot fired with less gauge room than it costs hits in proportion to the room.
float GaugeShortfallFactor(const GunsStatus& gun) {
    // The type is tested along with the id because ids are counted within each type, so gun 15 of
    // another type is not exempt.
    bool isRedExempt = gun.guntype == GunsStatus::GunType::Red && gun.GunID == kFullAttackRedGun;
    if (Charm(76) || isRedExempt) {
        return 1.0f;
    }
    float room = GaugeRoom(gun);
    float cost = gun.GetUseElementPoint();
    // With room for 4 and a cost of 10 the shot hits at 0.4. Room equal to the cost already gives
    // full attack, and a cost of 0 with no room left returns 1 without dividing.
    return room < cost ? room / cost : 1.0f;
}

// Rounds toward negative infinity where a plain cast would round toward zero: -0.5 becomes -1.
int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

// The flat charm bonus joins the base before any percentage, and the result is rounded down once,
// at the end. The call changes state through CharmPercent, so asking twice for the same hit can
// give two different answers.
int GunsStatus::GetAttack_Selka(BulletBase::BulletType type) {
    float base = BaseAttack(type, Attack, BombAttack) + When(Charm(40), CharmParam(52));
    float gunPercent = GunPercent(*this, type);
    float charmPercent = CharmPercent(*this);
    // The gun and charm sums multiply each other: a base of 100 with 20 and 50 percent gives about
    // 180, where one shared sum would give 170.
    float value = Gimmick_AttackPer * base * (1.0f + gunPercent / 100.0f) *
                  std::max(kCharmFactorFloor, 1.0f + charmPercent / 100.0f);
    value *= AreaElementFactor(BulletElement);
    value *= GaugeShortfallFactor(*this);
    return FloorToInt(value);
}

// A chip uses neither the gun's mods, its upgrade level nor the gauge. Its percentages form one
// sum, which is multiplied by the companion's own base attack, or by 1 when there is no companion.
int GunsStatus::GetAttack_Zoriza(BulletBase::BulletType type) {
    float base = BaseAttack(type, Attack, BombAttack);
    float percent = GunCollectionBonus() + LevelPoint(0) * CompanionLevel(kAttackStatus);
    percent += When(Charm(117), [] { return CharmParam(132) * OverclockCores(); });
    float companionFactor = ZorizaBase::Instance ? ZorizaBase::Instance->GetBaseAttack() : 1.0f;
    float value = base * (1.0f + percent / 100.0f) * companionFactor * Gimmick_AttackPer;
    if (CurrentAreaElement() == kCompanionAttackArea) {
        // This room value is a percentage, so 20 means a factor of 1.2, unlike the values
        // AreaElementFactor returns as they are.
        value *= 1.0f + RuleTables::AreaElement_ZorizaAttackPer / 100.0f;
    }
    return FloorToInt(value);
}

// Starts from Attack alone and ignores BombAttack, the gimmick multiplier and the room. The
// passive and the skill are added before they are applied, so 10 and 20 percent give 1.3.
int GunsStatus::GetTrueAttack_Zoriza() const {
    float passivePercent = When(Passive(16), ChipParam(19));
    float skillPercent =
        static_cast<float>(SkillTreeStatus::NeSkill_ElementExplosion_Damage *
                           SkillTreeStatus::Required().ZorizaSkillTree[kExplosionDamageSkill]);
    return FloorToInt(static_cast<float>(Attack) * (1.0f + (passivePercent + skillPercent) / 100.0f));
}

}  // namespace game
