// The enabling sequence of the enemy core: the template's own values are put back first, then life,
// speeds and timers are scaled by area, enemy level, difficulty and boss rush, so however often an
// enemy is enabled it is scaled once. Stored values that pick a table entry are checked before use.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/combat/bosses/Boss_Humanoid_Common.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EventManager.h"
#include "game/ui/battle/ScenarioWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

namespace {

using GameMode = InGameDataManager::GameMode;

constexpr std::array<float, 6> kAreaLifeFactor = {1.0f, 1.0f, 1.0f, 1.0f, 1.8f, 2.5f};  // by AreaCount
constexpr float kSearchOffset = 0.001f;
constexpr float kAvoidanceScale = 100.0f;
constexpr float kEnemyLvLifeStep = 0.1f;
constexpr float kResumedRushLife = 1.5f;
constexpr float kSingleFightLife = 2.0f;
constexpr int kRireFullExtraLife = 7;
constexpr int kSpeedUpAreaElement = 9;
constexpr int kSlowDownAreaElement = 10;
constexpr int kSlowingCharm = 48;
constexpr int kSlowingMod = 64;
constexpr int kHasteCharm = 106;
constexpr int kCancellingCharm = 96;
constexpr float kHasteFactor = 0.9f;
constexpr int kBossIntroScenario = 103;

// An index outside 0 to 5 is logged and leaves the life unscaled by this table, instead of
// stopping the enabling.
float AreaLifeFactor(int AreaCount) {
    if (AreaCount < 0 || AreaCount >= static_cast<int>(kAreaLifeFactor.size())) {
        engine::Log::Warning("EnemyBase: AreaCount " + std::to_string(AreaCount) +
                             " has no area life factor; 1 is used");
        return 1.0f;
    }
    return kAreaLifeFactor[static_cast<size_t>(AreaCount)];
}

// The table belongs to MainManager, so the check uses its actual size and keeps working if levels
// are added there.
float CausalityLifeFactor(int CausalityLv) {
    if (CausalityLv < 0 || CausalityLv >= static_cast<int>(MainManager::LifeMaxToCausality.size())) {
        engine::Log::Warning("EnemyBase: CausalityLv " + std::to_string(CausalityLv) +
                             " has no life factor; 1 is used");
        return 1.0f;
    }
    return MainManager::LifeMaxToCausality[static_cast<size_t>(CausalityLv)];
}

// Chosen by the selected extra content: 1.5 where it has an active resume, otherwise 2. DifFixLife
// applies it only in the boss rush.
float BossRushLifeFactor() {
    return MainManager::GetIsResumeActiveExtraContents(GameSetting::Required().ExtraContents_SelectID)
               ? kResumedRushLife
               : kSingleFightLife;
}

// The saved state of the final boss's second form for one game mode.
struct RireResume {
    float lifePer;
    int extraLifeCount;
    const char* resetLog;
    const char* loadLog;
};

// Picks the values and the matching log texts together, so ApplyRireResume needs no second branch
// on the mode. Any mode but the boss rush gets the story's state, so the caller rules out other
// modes first.
RireResume SavedRireResume(const GameSetting& setting, GameMode mode) {
    if (mode == GameMode::BossRush) {
        return {setting.BR_Rire_LifePer, setting.BR_Rire_ExtraLifeCount, "RireLife -> Reset(BR)",
                "RireLife -> Load(BR)"};
    }
    return {setting.Rire_LifePer, setting.Rire_ExtraLifeCount, "RireLife -> Reset", "RireLife -> Load"};
}

// A life share of zero or less means there is nothing to resume and is not logged. A count outside
// the list is logged, since the caller uses it as an index into ExtraLife.
bool isGaugeSaved(const RireResume& saved, const std::vector<int>& ExtraLife) {
    if (saved.lifePer <= 0.0f) {
        return false;
    }
    if (saved.extraLifeCount < 0 || saved.extraLifeCount >= static_cast<int>(ExtraLife.size())) {
        engine::Log::Warning("EnemyBase: saved gauge count " + std::to_string(saved.extraLifeCount) +
                             " has no ExtraLife entry; the fight starts afresh");
        return false;
    }
    return true;
}

// Scales in place, so repeated calls compound. That is wanted within one enabling, where
// difficulty, area and charm factors stack, and RestoreContentValues undoes it before the next.
void MultiplySpeeds(EnemyBase& enemy, float factor) {
    enemy.SearchMoveSpeed *= factor;
    enemy.NavMoveSpeed *= factor;
}

void MultiplyWaits(EnemyBase& enemy, float factor) {
    enemy.ModeChangeTime *= factor;
    enemy.AttackRecast *= factor;
    enemy.TeleportDelay *= factor;
    enemy.EvadeDelay *= factor;
}

// The row holds, in order, the factors for speeds, for activation and mode change, for attack
// recast, for the lost-target time, and for teleport and evade delays.
void ApplyCausalityRow(EnemyBase& enemy, const std::array<float, 5>& row) {
    // The activation delay never ends below 1: a delay of 1.5 with a factor of 0.5 gives 0.75 and
    // is raised to 1.
    enemy.ActiveDelay = std::max(1.0f, enemy.ActiveDelay * row[1]);
    MultiplySpeeds(enemy, row[0]);
    enemy.ModeChangeTime *= row[1];
    enemy.AttackRecast *= row[2];
    enemy.ModeChangeLostTime *= row[3];
    enemy.TeleportDelay *= row[4];
    enemy.EvadeDelay *= row[4];
}

// Only the first element of the list counts, so speeding up and slowing down cannot both apply. An
// empty list must return early, because front() needs an entry.
void ApplyAreaElement(EnemyBase& enemy) {
    const std::vector<int>& elements = InGameDataManager::Required().AreaElement_List;
    if (elements.empty()) {
        return;
    }
    if (elements.front() == kSpeedUpAreaElement) {
        MultiplySpeeds(enemy, MainManager::AreaElement_EnemyMoveSpeedAdd);
    } else if (elements.front() == kSlowDownAreaElement) {
        MultiplySpeeds(enemy, MainManager::AreaElement_EnemyMoveSpeedDown);
    }
}

void ApplyHeroineCharms(EnemyBase& enemy) {
    // The modifier is a percentage to take off: 20 leaves the speeds at 0.8 of their value.
    if (PlayerBase::HeldByHeroine(kSlowingCharm)) {
        MultiplySpeeds(enemy, 1.0f - SelkaItemStatus::SelkaMods[kSlowingMod] / 100.0f);
    }
    // Holding charm 96 switches this effect off. The 0.9 factor shortens the waits, so it makes
    // the enemy act more often.
    if (PlayerBase::HeldByHeroine(kHasteCharm) && !PlayerBase::HeldByHeroine(kCancellingCharm)) {
        MultiplyWaits(enemy, kHasteFactor);
    }
}

// Gives a lone rotating part a random direction; enemies with several parts keep the directions of
// their template.
void FlipSingleSpin(EnemyBase& enemy) {
    if (enemy.RotateObject_Speed.size() == 1) {
        enemy.RotateObject_Speed.front() *= engine::Random::Global().Range(0, 2) == 0 ? 1.0f : -1.0f;
    }
}

// Puts the first search point almost on the enemy itself, at most 0.001 away on each axis,
// measured from the navigation object when there is one.
void PickSearchPos(EnemyBase& enemy) {
    engine::Random& random = engine::Random::Global();
    engine::Vector3 origin =
        enemy.NavObj ? enemy.NavObj->transform().position() : enemy.transform().position();
    origin.x += random.Range(-kSearchOffset, kSearchOffset);
    origin.y += random.Range(-kSearchOffset, kSearchOffset);
    enemy.SearchPos = origin;
    if (enemy.UseNavMesh && enemy.NavAgent) {
        enemy.NavAgent->SetDestination(enemy.SearchPos);
    }
}

// A seeded draw, so enabling an enemy always advances the run's item stream by one.
void TurnSpriteRoot(EnemyBase& enemy) {
    if (enemy.RandomRotate.empty() || !ItemManager::Instance) {
        return;
    }
    // Drawn before the SpriteRoot check, so an enemy without a sprite root still uses up its draw.
    // Enemies with an empty RandomRotate list return above and draw nothing.
    const int pick = ItemManager::Instance->GetItemRand(0, static_cast<int>(enemy.RandomRotate.size()));
    if (enemy.SpriteRoot) {
        engine::Transform& sprite = enemy.SpriteRoot->transform();
        sprite.SetLocalRotation(sprite.localRotation() +
                                static_cast<float>(enemy.RandomRotate[static_cast<size_t>(pick)]));
    }
}

// Runs before NavStatusSet, so it works with the template's speed. For small enemies the frame
// step later replaces the value, using the scaled speed.
void SetAvoidancePriority(EnemyBase& enemy) {
    if (!enemy.NavAgent) {
        return;
    }
    const bool isSmall = enemy.enemysize == EnemyBase::EnemySize::Small;
    enemy.NavAgent->SetAvoidancePriority(
        isSmall ? static_cast<int>(std::floor(enemy.NavMoveSpeed * kAvoidanceScale)) : 0);
}

// Gives the unscaled life that DifFixLife starts from. A boss takes its first gauge, and without
// any gauge it falls back to MaxLife so that front() is not called on an empty list.
int BaseLife(const EnemyBase& enemy) {
    if (!enemy.isBoss) {
        return enemy.MaxLife;
    }
    if (enemy.ExtraLife.empty()) {
        engine::Log::Warning("EnemyBase: boss " + std::to_string(enemy.BossID) +
                             " has no ExtraLife gauge; its MaxLife is used");
        return enemy.MaxLife;
    }
    return enemy.ExtraLife.front();
}

void PreloadBossMusic(const EnemyBase& enemy) {
    if (!BGMPool::Instance) {
        return;
    }
    BGMPool& music = *BGMPool::Instance;
    music.PreLoadAudio(enemy.BattleBGM_Main, 0);
    if (!enemy.BattleBGM_Intro.empty()) {
        music.PreLoadAudio(enemy.BattleBGM_Intro, 0);
    }
    if (enemy.bosstype == EnemyBase::BossType::Pride_B) {
        music.PreLoadAudio(std::string(BGMPool::kSpecialClipName), 0);
    }
}

bool isScenarioWindowOpen() {
    return MainUI_Root::Instance && MainUI_Root::Instance->scenariowindow;
}

// The story's way into a boss fight, by how far the run got before: its scene, the intro scenario, or
// straight into the fight.
void ResumeStoryBoss(EnemyBase& enemy) {
    const InGameDataManager& record = InGameDataManager::Required();
    // Progress 0 plays the scene, 1 opens the intro scenario, and 2 or 3 start the fight. Any
    // other value starts nothing.
    switch (record.BossResumeID) {
        case 0:
            // Used without a check here because BossSetUp returns before this call when there is
            // no EventManager.
            EventManager::Instance->BossEventStart(record.StageID, 0, false);
            break;
        case 1:
            if (MainUI_Root::Instance && !isScenarioWindowOpen()) {
                MainUI_Root::Instance->ScenarioWindowOpen(kBossIntroScenario, true, false);
            }
            break;
        case 2:
        case 3:
            // An open scenario window holds the fight back.
            if (!isScenarioWindowOpen()) {
                enemy.BossBattleStart();
            }
            break;
        default:
            break;
    }
}

}  // namespace

// The order matters: template values come back first, the search point and life are set next, and
// the movement scaling follows. A boss is set up last, since that may start the fight at once and
// needs life, speeds and widgets ready.
void EnemyBase::OnEnable() {
    // The steps below multiply fields in place. Without this, a speed factor of 1.2 would have
    // become 1.44 by the second enabling.
    RestoreContentValues();
    if (isHumanoidBoss) {
        BossHumanoidCommon = GetComponent<Boss_Humanoid_Common>();
    }
    if (isBuffer) {
        GlobalBuffID = BuffTypeID;
    }
    FlipSingleSpin(*this);
    PickSearchPos(*this);
    TurnSpriteRoot(*this);
    SetAvoidancePriority(*this);
    MaxLife = DifFixLife(BaseLife(*this));
    // This boss may continue from a saved gauge, so its life is set there and MaxLife may be
    // replaced as well.
    if (bosstype == BossType::Rire_B) {
        ApplyRireResume();
    } else {
        Life = MaxLife;
    }
    ModeChangeTimeCount = ModeChangeTime;
    // Enemies that do not use the nav mesh skip this whole step, so difficulty, area element and
    // charms leave their speeds and timers alone.
    if (UseNavMesh) {
        NavStatusSet();
    }
    if (NavAgent) {
        NavAgent->SetEnabled(UseNavMesh);
    }
    // Lets an enemy that is enabled again be destroyed again, as EnemyDestroy ignores calls while
    // this is set.
    isDestroy = false;
    HideWidgets();
    if (isBoss) {
        BossSetUp();
    }
}

// Covers the fields that enabling changes in place. A new field scaled by NavStatusSet or its
// helpers must be added to the content copy and to this list, or it will compound.
void EnemyBase::RestoreContentValues() {
    // With no copy taken yet, the fields still hold the template's values and there is nothing to
    // put back.
    if (!isContentTaken) {
        return;
    }
    MaxLife = content.MaxLife;
    ActiveDelay = content.ActiveDelay;
    SearchMoveSpeed = content.SearchMoveSpeed;
    NavMoveSpeed = content.NavMoveSpeed;
    ModeChangeTime = content.ModeChangeTime;
    AttackRecast = content.AttackRecast;
    ModeChangeLostTime = content.ModeChangeLostTime;
    TeleportDelay = content.TeleportDelay;
    EvadeDelay = content.EvadeDelay;
    RotateObject_Speed = content.RotateObject_Speed;
}

// A saved gauge count without its ExtraLife entry starts the fight afresh rather than reading past the
// list. Outside the story and the boss rush the life stays as the template has it.
void EnemyBase::ApplyRireResume() {
    const GameMode mode = InGameDataManager::Required().gamemode;
    if (mode != GameMode::MainStory && mode != GameMode::BossRush) {
        return;
    }
    const RireResume saved = SavedRireResume(GameSetting::Required(), mode);
    // MaxLife already holds the scaled first gauge from OnEnable, so a fresh start only fills Life
    // and sets the gauge count.
    if (!isGaugeSaved(saved, ExtraLife)) {
        engine::Log::Info(saved.resetLog);
        Life = MaxLife;
        ExtraLifeCount = kRireFullExtraLife;
        return;
    }
    engine::Log::Info(saved.loadLog);
    ExtraLifeCount = saved.extraLifeCount;
    // Replaces the first gauge's maximum with that of the saved gauge, scaled the same way. The
    // saved share is then taken of this new maximum: 0.5 of 1001 gives 500 after rounding down.
    MaxLife = DifFixLife(ExtraLife[static_cast<size_t>(ExtraLifeCount)]);
    Life = static_cast<int>(std::floor(saved.lifePer * static_cast<float>(MaxLife)));
}

// In the boss rush the fight starts at once, even without an EventManager. Elsewhere both an
// EventManager and a non-empty ScenarioFragList are needed, otherwise the boss is only loaded with
// its music and waits.
void EnemyBase::BossSetUp() {
    PreloadBossMusic(*this);
    if (InGameDataManager::Required().gamemode == GameMode::BossRush) {
        if (EventManager::Instance) {
            EventManager::Instance->EventTargetEnemy = this;
        }
        BossBattleStart();
        return;
    }
    if (!EventManager::Instance || UnlockManager::Required().ScenarioFragList.empty()) {
        return;
    }
    EventManager::Instance->EventTargetEnemy = this;
    ResumeStoryBoss(*this);
}

void EnemyBase::HideWidgets() {
    for (const engine::Ref<engine::GameObject>& icon : DebuffIcons) {
        if (icon) {
            icon->SetActive(false);
        }
    }
    if (LifeBar) {
        LifeBar->SetActive(false);
    }
    if (StatusIcon) {
        // Hidden through zero alpha instead of deactivation, so the icon's object stays as it was.
        StatusIcon->color = {1.0f, 1.0f, 1.0f, 0.0f};
    }
}

// Multiplies all life factors as floating point and rounds down once at the end, so small
// fractions are not lost between steps. It must be given an unscaled life, since a result passed
// in again would be scaled twice.
int EnemyBase::DifFixLife(int SetLife) const {
    const InGameDataManager& record = InGameDataManager::Required();
    const int area = record.AreaCount;
    float value = AreaLifeFactor(area) * static_cast<float>(SetLife) * MainManager::EnemyLifeBasePer;
    // The factor grows with the area count, so area 0 needs its own case: multiplying by 0 would
    // leave the enemy with no life.
    value *= area == 0 ? 1.0f : MainManager::LifeMaxToAreaCount * static_cast<float>(area);
    // Each enemy level adds a tenth of the base instead of compounding: level 3 gives 1.3.
    value *= 1.0f + kEnemyLvLifeStep * static_cast<float>(record.EnemyLv);
    value *= CausalityLifeFactor(GameSetting::Required().CausalityLv);
    if (record.gamemode == GameMode::BossRush) {
        value *= BossRushLifeFactor();
    }
    return static_cast<int>(std::floor(value));
}

// Applies difficulty, then area element, then charms to the restored values. The agent receives
// its speed only after all three, because it is handed the finished number.
void EnemyBase::NavStatusSet() {
    const int level = GameSetting::Required().CausalityLv;
    const auto row = NavStatusToCausality.find(level);
    // The level is looked up as a key, so a missing one skips only the difficulty row; area
    // element and charms still apply.
    if (row == NavStatusToCausality.end()) {
        engine::Log::Warning("EnemyBase: CausalityLv " + std::to_string(level) +
                             " has no movement row; the difficulty leaves speeds and timers");
    } else {
        ApplyCausalityRow(*this, row->second);
    }
    ApplyAreaElement(*this);
    ApplyHeroineCharms(*this);
    if (NavAgent) {
        NavAgent->SetSpeed(SearchMoveSpeed);
    }
}

}  // namespace game
