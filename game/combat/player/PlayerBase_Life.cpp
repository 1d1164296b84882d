// Changes of the heroine's life, shields and revive shields. Life and shields live in the run record,
// so a save or a continue keeps them; every change is clamped to the maximum of the moment (read after
// the new value is formed, as reading it clamps the record) and shown on the battle HUD when it exists.
// A hit is absorbed in a fixed order: revive shield, shield, then life through the damage formula.
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/RecordLists.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/battle/DamageUI.h"
#include "game/ui/battle/FlyTextCanvas.h"

namespace game {

namespace {

constexpr int kHealStandCharm = 45;
constexpr int kHealStandBonusEntry = 59;
constexpr int kShieldHealCharm = 84;
constexpr int kShieldHealEntry = 107;
constexpr int kNoShieldsCharm = 103;
constexpr int kCurseGuardCharm = 96;
constexpr int kLifeIcon = BattleUI::LifeIcon;

constexpr int kDodgeCharm = 153;
constexpr size_t kDodgeWindowEntry = 181;  // seconds after a dash started
constexpr int kDodgeText = 484;
constexpr engine::Color kDodgeTextColour{1, 0, 1, 1};
constexpr float kFlyTextSeconds = 1.5f;
constexpr int kDodgeSound = 18;
constexpr float kDodgePitch = 1.2f;

constexpr int kShieldBreakSound = 6;
constexpr float kReviveShieldPitch = 1.4f;
constexpr float kShieldPitch = 1.2f;
constexpr engine::Color kReviveShieldFlash{0, 0.5f, 0, 0.3f};
constexpr engine::Color kShieldFlash{1, 0.5f, 0, 0.3f};
constexpr engine::Color kDamageFlash{1, 0, 0, 0.3f};
constexpr float kFlashSeconds = 0.03f;
constexpr int kDamageSound = 11;
constexpr float kShakeCount = 5.0f;
constexpr float kShakeSize = 0.05f;
constexpr int kLastShieldHealCharm = 55;
constexpr size_t kLastShieldHealEntry = 73;

// Lowest value of the summed multiplier; the halving of charm 37, the area's element factor,
// difficulty and depth are applied outside it.
constexpr float kDamageMultiplierFloor = 0.3f;
constexpr int kHalfOnMoveCharm = 37;
constexpr int kFixedDamageCharm = 94;
constexpr size_t kFixedDamageEntry = 116;   // percent of the maximum life
constexpr float kAreaDepthPercent = 0.05f;  // per area reached
constexpr int kAreaHarder = 3;
constexpr int kAreaSofter = 4;
constexpr int kAreaBlueBurst = 16;  // blue hits softer, red harder
constexpr int kAreaRedBurst = 17;   // red hits softer, blue harder
constexpr int kRedElement = 0;
constexpr int kBlueElement = 1;
constexpr int kGunDamageMod = 34;
constexpr size_t kGunDamageModEntry = 47;

constexpr int kShieldRollCharm = 89;
constexpr size_t kShieldRollEntry = 111;  // percent chance, drawn from 0 to 99
constexpr int kSurvivorCharm = 90;

constexpr size_t kDamageCutSkillNode = 6;
constexpr size_t kInvincibilitySkillNode = 7;
constexpr int kLongInvincibilityCharm = 88;
constexpr size_t kLongInvincibilityEntry = 110;

// Damage percents that hold while a condition does: charm, SelkaMods entry, sign.
struct CharmPercent {
    int charm;
    size_t entry;
    float sign;
};
// The table entries are read as plain sizes and the sign gives the direction: 132 and 133 lower
// the damage, 161 raises it.
constexpr CharmPercent kPlainDamagePercents[] = {{132, 150, -1.0f}, {133, 151, -1.0f}, {161, 194, 1.0f}};

float Mod(size_t entry) {
    return SelkaItemStatus::SelkaMods[entry];
}

void RefreshLifeDisplay() {
    if (BattleUI::Instance) {
        BattleUI::Instance->LifeReload();
    }
}

void PlaySound(int id, float pitch) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(id, 0.0f, pitch);
    }
}

void FlashScreen(engine::Color colour) {
    if (ScreenEffectManager::Instance) {
        ScreenEffectManager::Instance->Flash(colour, kFlashSeconds, 0.0f);
    }
}

void PopNumber(int count, engine::Vector2 position, DamageUI::PopType type) {
    if (DamageUI::Instance) {
        DamageUI::Instance->DamagePopUp(count, position, type);
    }
}

// An empty list falls back to -1, which matches none of the kArea constants, so the area then
// changes neither the percent nor the element factor.
int FirstAreaElement() {
    return EntryOr(InGameDataManager::Required().AreaElement_List, 0, -1);
}

bool isHitIgnored(const PlayerBase& heroine) {
    const MainManager& manager = MainManager::Required();
    bool isDebugShielded = manager.buildmode == MainManager::BuildMode::Develop && heroine.Debug_Invinsible;
    // The counter runs down in Timers_Update without a clamp. A value of exactly 0 still blocks
    // the hit, so she can be hit again once it has gone below zero.
    return heroine.InvinsibleTimeCount >= 0.0f || !manager.isPlayerControllEnabled || isDebugShielded;
}

bool DodgeHit(const PlayerBase& heroine) {
    // The window includes its last moment. A dodge starts no invincibility and spends nothing, so
    // every further hit inside the same window is dodged as well.
    if (!heroine.HasCharm(kDodgeCharm) || heroine.MoveAfterTimeCount > Mod(kDodgeWindowEntry)) {
        return false;
    }
    if (FlyTextCanvas::Instance) {
        FlyTextCanvas::Instance->FlyTextPop(
            ExcelSheetManager::Required().LanguageTextSearch(kDodgeText, false), kDodgeTextColour,
            kFlyTextSeconds);
    }
    PlaySound(kDodgeSound, kDodgePitch);
    return true;
}

// Revive shield first, then shield; true when one of them took the hit.
bool BreakShield(PlayerBase& heroine) {
    // One shield takes the whole hit however large it is, and nothing carries over to the next
    // shield or to life.
    if (heroine.ReviveShieldCount >= 1) {
        --heroine.ReviveShieldCount;
        PlaySound(kShieldBreakSound, kReviveShieldPitch);
        FlashScreen(kReviveShieldFlash);
        return true;
    }
    int& shields = InGameDataManager::Required().ShieldCount;
    if (shields >= 1) {
        shields = std::max(shields - 1, 0);
        PlaySound(kShieldBreakSound, kShieldPitch);
        FlashScreen(kShieldFlash);
        return true;
    }
    return false;
}

int EquippedGunsWithMod(const PlayerBase& heroine, int mod) {
    int count = 0;
    // Each gun that carries the mod counts, so two such guns apply its percent twice in
    // DamagePercent.
    for (const engine::Ref<::game::GunsStatus>& gun : heroine.GunsStatus) {
        if (gun && gun->HasMod(mod)) {
            ++count;
        }
    }
    return count;
}

bool isCompanionAttackingAfterTeleport() {
    return ZorizaBase::Instance && ZorizaBase::Instance->isTeleportAfterAttack;
}

// The percents of charms that hold only in a state of hers: moving, charging, just after a shot.
float StateDamagePercent(const PlayerBase& heroine) {
    auto held = [&heroine](int charm) { return heroine.HasCharm(charm); };
    float percent = 0.0f;
    // Charm 0 cuts both ways: moving adds entry 0 to the damage taken, standing still takes entry
    // 1 off it.
    if (held(0)) {
        percent += heroine.isMoving ? Mod(0) : -Mod(1);
    }
    // This is the standing half of charm 37. Its moving half is the halving in ScaledDamage, so
    // the two cannot apply to the same hit.
    if (held(kHalfOnMoveCharm) && !heroine.isMoving) {
        percent += Mod(48);
    }
    if (held(38) && heroine.isMoving) {
        percent -= Mod(49);
    }
    if (held(78) && isCompanionAttackingAfterTeleport()) {
        percent -= Mod(102);
    }
    if (held(81) && heroine.isChargeng) {
        percent -= Mod(105);
    }
    if (held(149) && heroine.LastShotTimeCount <= Mod(174)) {
        percent -= Mod(175);
    }
    return percent;
}

float AreaDamagePercent() {
    switch (FirstAreaElement()) {
        case kAreaHarder:
            return MainManager::AreaElement_AddDamagePer;
        case kAreaSofter:
            return -MainManager::AreaElement_AddDamagePer;
        default:
            return 0.0f;
    }
}

// Positive raises the damage, negative lowers it.
float DamagePercent(const PlayerBase& heroine) {
    // All sources are added up as percents before they become one multiplier, so they do not
    // compound: a cut of 10 and a rise of 25 give +15, not 0.9 * 1.25.
    float percent = -static_cast<float>(SkillTreeStatus::SeSkill_DamageCut *
                                        SkillTreeStatus::HeroineSkillLevel(kDamageCutSkillNode));
    percent += GunModsStatus::WeaponMods[kGunDamageModEntry] *
               static_cast<float>(EquippedGunsWithMod(heroine, kGunDamageMod));
    percent += StateDamagePercent(heroine);
    // Charm 96 cancels the penalty of charm 101 here, as it does that of charm 103 in ShieldAdd.
    if (heroine.HasCharm(101) && !heroine.HasCharm(kCurseGuardCharm)) {
        percent += Mod(121);
    }
    for (const CharmPercent& plain : kPlainDamagePercents) {
        if (heroine.HasCharm(plain.charm)) {
            percent += plain.sign * Mod(plain.entry);
        }
    }
    return percent + AreaDamagePercent();
}

// Hits whose element is neither red nor blue, such as the 999 sent by the development key, keep a
// factor of 1 in both burst areas.
float AreaElementFactor(int element) {
    int area = FirstAreaElement();
    bool isBlue = element == kBlueElement;
    bool isRed = element == kRedElement;
    if ((area == kAreaBlueBurst && isBlue) || (area == kAreaRedBurst && isRed)) {
        return MainManager::AreaElement_ElementBurstDownPer;
    }
    if ((area == kAreaBlueBurst && isRed) || (area == kAreaRedBurst && isBlue)) {
        return MainManager::AreaElement_ElementBurstAddPer;
    }
    return 1.0f;
}

// The charm-, skill- and area-scaled damage before difficulty and depth (steps 6 to 9).
float ScaledDamage(const PlayerBase& heroine, float SetPoint, int SetDamageElement) {
    float percent = DamagePercent(heroine);
    // The halving acts on the points and not on the percent, so the floor below does not limit it:
    // a hit of 10 at the lowest multiplier becomes 5 * 0.3 = 1.5.
    if (heroine.HasCharm(kHalfOnMoveCharm) && heroine.isMoving) {
        SetPoint *= 0.5f;
    }
    float overclock =
        static_cast<float>(SelkaItemStatus::OC_defDown * SelkaItemStatus::GetOverClockCoreCount());
    // A percent of -50 with an overclock share of 20 gives 0.7; a sum of -90 would give 0.1 and is
    // raised to 0.3.
    float multiplier = std::max(kDamageMultiplierFloor, 1.0f + (percent + overclock) / 100.0f);
    return multiplier * SetPoint * AreaElementFactor(SetDamageElement);
}

float DifficultyAndDepth(float damage) {
    const InGameDataManager& record = InGameDataManager::Required();
    const auto& table = MainManager::CausalityToDamage;
    // A level outside the table uses its nearest end, so the index below stays within the table.
    int level = std::clamp(GameSetting::Required().CausalityLv, 0, static_cast<int>(table.size()) - 1);
    // The depth grows in a straight line: at AreaCount 4 it is 1.2, and with an unlock bonus of 10
    // a damage of 10 becomes 10 * 1.2 * 0.9 = 10.8 before the table's factor.
    float depth = 1.0f + kAreaDepthPercent * static_cast<float>(record.AreaCount);
    return damage * table[static_cast<size_t>(level)] * depth *
           (100.0f - UnlockManager::Required().UnlockBonus_Log) / 100.0f;
}

void SurvivedHitCharms(PlayerBase& heroine) {
    if (heroine.HasCharm(kShieldRollCharm) &&
        static_cast<float>(engine::Random::Global().Range(0, 100)) <= Mod(kShieldRollEntry)) {
        heroine.ShieldAdd(1, false, false);
    }
    // Written on each hit that cost life and left her alive, a revival included: 1 with the charm,
    // 0 without. It is a mark and does not add up over several hits.
    InGameDataManager::Required().Charm90_Count = heroine.HasCharm(kSurvivorCharm) ? 1 : 0;
}

}  // namespace

void PlayerBase::RefreshShieldDisplay() const {
    if (BattleUI::Instance) {
        BattleUI::Instance->ShieldReload();
    }
}

// Runs a hit from the refusals through the shields to life, and hands over to ReviveOrGameOver
// when life runs out. The damage type does not affect the result.
void PlayerBase::DamageHit(float SetPoint, DamageType /*SetDamageType*/, int SetDamageElement) {
    if (isHitIgnored(*this) || DodgeHit(*this)) {
        return;
    }
    InGameDataManager& record = InGameDataManager::Required();
    // Counts the hits a shield absorbs as well as those that cost life; ignored and dodged hits
    // have already returned.
    ++record.PlayerDamageCount;
    if (BreakShield(*this)) {
        ShieldDown_Common();
        return;
    }
    float damage = ScaledDamage(*this, SetPoint, SetDamageElement);
    // Set before life is settled, so a heroine brought back at life 1 by ReviveOrGameOver is
    // already covered against the next hit.
    InvinsibleTimeCount = GetInvinsibleTime();
    damage = DifficultyAndDepth(damage);
    // Replaces the whole result, difficulty and depth included: an entry of 20 with a maximum life
    // of 150 gives 30 points whatever the hit was.
    if (HasCharm(kFixedDamageCharm)) {
        damage = Mod(kFixedDamageEntry) / 100.0f * static_cast<float>(GetMaxLife());
    }
    DamageEffect();
    int points = GetDamagePoint(damage);
    // Reached by hits that go through to life; one absorbed by a shield returned earlier and
    // leaves the flag as it was.
    AchieveManager::Required().isNoDamageFrag = false;
    if (BattleUI::Instance) {
        BattleUI::Instance->IconEffect(kLifeIcon);
    }
    int life = record.Life - points;
    record.Life = std::clamp(life, 0, GetMaxLife());
    PopNumber(points, position2D(), DamageUI::PopType::Player);
    if (record.Life < 1) {
        ReviveOrGameOver();
    }
    // A fresh test and not an else, because ReviveOrGameOver may have put Life back to 1. The
    // display is refreshed after both, so it shows the life she ends up with.
    if (record.Life >= 1) {
        SurvivedHitCharms(*this);
    }
    RefreshLifeDisplay();
}

// The minimum is applied before rounding down, so any hit that gets this far costs at least one
// point: 0.4 becomes 1, while 2.9 becomes 2.
int PlayerBase::GetDamagePoint(float SetDamage) {
    return static_cast<int>(std::floor(std::max(SetDamage, 1.0f)));
}

void PlayerBase::DamageEffect() {
    if (MainScene_Camera::Instance) {
        MainScene_Camera::Instance->CameraShake(kShakeCount, kShakeSize);
    }
    FlashScreen(kDamageFlash);
    PlaySound(kDamageSound, 1.0f);
}

void PlayerBase::ShieldDown_Common() {
    RefreshShieldDisplay();
    // An absorbed hit gives the same invincibility as one that costs life; without it the next
    // contact could break another shield at once.
    InvinsibleTimeCount = GetInvinsibleTime();
    // BreakShield has already taken its shield off, so two zeros mean that the one just broken was
    // the last of both kinds.
    if (HasCharm(kLastShieldHealCharm) && InGameDataManager::Required().ShieldCount == 0 &&
        ReviveShieldCount == 0) {
        LifeHealing_LifePer(Mod(kLastShieldHealEntry), false, false);
    }
}

// The skill adds a fixed amount per level and the charm a flat one on top: a base of 1 second, two
// levels of 0.1 and a charm entry of 0.5 would give 1.7 seconds.
float PlayerBase::GetInvinsibleTime() {
    float seconds =
        InvinsibleTime + SkillTreeStatus::SeSkill_DamageInvisible *
                             static_cast<float>(SkillTreeStatus::HeroineSkillLevel(kInvincibilitySkillNode));
    if (HasCharm(kLongInvincibilityCharm)) {
        seconds += Mod(kLongInvincibilityEntry);
    }
    return seconds;
}

// Takes life directly, past the shields, the damage formula and the invincibility check, and
// starts no invincibility of its own.
void PlayerBase::TrueDamage(float SetPoint) {
    InGameDataManager& record = InGameDataManager::Required();
    int points = static_cast<int>(std::floor(SetPoint));
    int life = record.Life - points;
    // The lower bound of 1 means this damage cannot kill. The number shown is still the full
    // amount: at life 3 a damage of 10 pops up as 10 and leaves 1.
    record.Life = std::clamp(life, 1, GetMaxLife());
    PopNumber(points, position2D(), DamageUI::PopType::Player);
    DamageEffect();
    RefreshLifeDisplay();
}

void PlayerBase::AddReviveShield() {
    // Gains beyond the maximum are dropped, so a call at full count changes nothing.
    ReviveShieldCount = std::clamp(ReviveShieldCount + 1, 0, GetMaxReviveShield());
    RefreshShieldDisplay();
}

void PlayerBase::ShieldAdd(int SetCount, bool isItem, bool /*isShop*/) {
    InGameDataManager& record = InGameDataManager::Required();
    int shields = record.ShieldCount + SetCount;
    record.ShieldCount = std::clamp(shields, 0, GetMaxShield());
    // The heal depends on the pickup and not on the gain, so an item taken at full shields still
    // heals. The shield won in SurvivedHitCharms passes false and does not.
    if (isItem && HasCharm(kShieldHealCharm)) {
        LifeHealing_LifePer(Mod(kShieldHealEntry), false, false);
    }
    // Comes last so that it also wipes what was just added; the item's heal above is kept.
    if (HasCharm(kNoShieldsCharm) && !HasCharm(kCurseGuardCharm)) {
        record.ShieldCount = 0;
    }
    RefreshShieldDisplay();
}

void PlayerBase::LifeHealing(float SetPoint, bool /*isItem*/, bool isHealStand) {
    // The bonus needs both the stand and the charm. With an entry of 50, a heal of 25 becomes 37.5
    // and is rounded down to 37.
    float factor =
        isHealStand && HasCharm(kHealStandCharm) ? 1.0f + Mod(kHealStandBonusEntry) / 100.0f : 1.0f;
    int healed = static_cast<int>(std::floor(factor * SetPoint));
    // Shows the heal before the clamp, so near full life the number can be larger than the life
    // gained.
    PopNumber(healed, position2D(), DamageUI::PopType::Heal);
    InGameDataManager& record = InGameDataManager::Required();
    int life = record.Life + healed;
    record.Life = std::clamp(life, 0, GetMaxLife());
    RefreshLifeDisplay();
    if (BattleUI::Instance) {
        BattleUI::Instance->IconEffect(kLifeIcon);
    }
}

void PlayerBase::LifeHealing_LifePer(float SetPer, bool /*isItem*/, bool isHealStand) {
    // SetPer is a percent from 0 to 100, unlike the fraction GetLifePer returns: 10 with a maximum
    // of 125 is 12.5, which LifeHealing rounds down to 12.
    LifeHealing(SetPer / 100.0f * static_cast<float>(GetMaxLife()), false, isHealStand);
}

void PlayerBase::FullRecovery() {
    InGameDataManager& record = InGameDataManager::Required();
    record.Life = GetMaxLife();
    record.ShieldCount = GetMaxShield();
    // Also refreshes the shield display, which is why the shields are filled first and just the
    // life display is left to do.
    AddReviveShield();
    RefreshLifeDisplay();
}

void PlayerBase::GetAddMaxLife() {
    // The level goes up before the heal so that the clamp in LifeHealing works with the raised
    // maximum; the other way round, a heroine at full life would gain nothing from it.
    ++InGameDataManager::Required().AddLv_MaxLife;
    LifeHealing(static_cast<float>(LvUP_MaxLife), false, false);
    GetMaxLife();
}

void PlayerBase::MaxLifeDown(int SetCount) {
    InGameDataManager::Required().AddLv_MaxLife -= SetCount;
    // The result is dropped on purpose: the read itself pulls the recorded life down to the
    // lowered maximum.
    GetMaxLife();
}

void PlayerBase::AddMaxShield(int SetCount) {
    // A negative count lowers the maximum, and the read that follows brings the recorded shields
    // into line with it.
    InGameDataManager::Required().AddLv_MaxShieldCount += SetCount;
    GetMaxShield();
}

float PlayerBase::GetLifePer() {
    // Read first, so that a life above the maximum is clamped before the division. The result is a
    // fraction: 30 of 120 gives 0.25.
    int maximum = GetMaxLife();
    return static_cast<float>(InGameDataManager::Required().Life) / static_cast<float>(maximum);
}

}  // namespace game
