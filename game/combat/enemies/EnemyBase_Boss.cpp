// The boss routines of the enemy core: the battle start, the hand-off when the last gauge breaks, and the
// removal of a defeated boss, with the destruction show and closing scene of the story or the next stage
// and the end of a boss rush. Every wait counts scaled game seconds, so a paused game holds a sequence
// where it stands.
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/combat/bosses/Boss_Humanoid_Common.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyBreakFlourish.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EventManager.h"
#include "game/flow/RunStartSteps.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/BattleUI.h"

namespace game {
namespace {

using BossType = EnemyBase::BossType;
using GameMode = InGameDataManager::GameMode;

// The one boss-rush content that plays the Pride boss's fight from its own intro and fanfare.
constexpr int kPrideIntroContent = 10;
// Contents 0 to this one are full rushes, whose first forms change into their second forms.
constexpr int kLastFullRushContent = 2;
// A full rush ends once more bosses than this have fallen, by difficulty 1, 2 and 3.
constexpr std::array<int, 3> kRushBossesBeforeEnd = {5, 7, 9};
// The room holder's form swaps.
constexpr int kPrideFormSwap = 0;
constexpr int kRireFormSwap = 1;

constexpr int kMusicChannel = 0;

constexpr const char* kPrideBattleIntro = "12_Emergency_Intro";
constexpr const char* kPrideBattleLoop = "12_Emergency_MainLoop";
constexpr const char* kFanfareIntro = "11_Fanfare_Intro";
constexpr const char* kFanfareLoop = "11_Fanfare_MainLoop";
constexpr const char* kEraseEffectPath = "EventObj/HumanoidBossElaseEffect";

// The final boss's second form plays its long entrance once per run.
constexpr float kRireEntranceSeconds = 13.15f;
constexpr float kBeforeIntroSeconds = 1.0f;
constexpr float kAfterGaugeSeconds = 1.0f;
constexpr float kBeforeTeleportSeconds = 1.0f;
constexpr float kBeforeEffectSeconds = 1.0f;
constexpr float kEffectSeconds = 5.0f;
constexpr float kBodyGoneSeconds = 2.0f;
constexpr float kBurstSeconds = 3.0f;
constexpr float kBeforeRushRemovalSeconds = 0.3f;
constexpr float kBeforeRushFadeSeconds = 1.0f;
constexpr float kRushFadeSpeed = 1.0f;

bool IsBossRush() {
    return InGameDataManager::Required().gamemode == GameMode::BossRush;
}

int SelectedContent() {
    return GameSetting::Required().ExtraContents_SelectID;
}

bool IsFirstForm(BossType type) {
    return type == BossType::Pride_A || type == BossType::Rire_A;
}

// Forms whose object outlives a boss-rush removal: a second form takes over from them, or the final
// boss's own end sequence keeps it.
bool IsKeptAfterRushRemoval(BossType type) {
    return type == BossType::Rire_B || IsFirstForm(type);
}

// The Pride boss's first form hands over to its second form without a pause in a boss rush, unless the
// content plays its whole fight.
bool IsSeamlessPrideHandOver(const EnemyBase& boss) {
    return IsBossRush() && boss.bosstype == BossType::Pride_A && SelectedContent() != kPrideIntroContent;
}

Boss_Humanoid_Common* Driver(const EnemyBase& boss) {
    return boss.isHumanoidBoss ? boss.BossHumanoidCommon.get() : nullptr;
}

void SetPlayerControl(bool enabled) {
    MainManager::Required().isPlayerControllEnabled = enabled;
}

void SetHudView(bool shown) {
    if (BattleUI* hud = BattleUI::Instance.get()) {
        hud->isViewUI = shown;
    }
}

bool IsGaugeAnimating() {
    return BattleUI::Instance && BattleUI::Instance->isAnimationWait;
}

void ResetHeroineBattleStartTimer() {
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->BattleStartAfterTime = 0.0f;
    }
}

void StartDriver(const EnemyBase& boss) {
    if (Boss_Humanoid_Common* driver = Driver(boss)) {
        driver->BattleStart();
    }
}

// The Pride boss's emergency theme comes in over whatever plays; every other boss brings its own.
void StartBattleMusic(EnemyBase& boss) {
    BGMPool* music = BGMPool::Instance.get();
    if (!music) {
        return;
    }
    if (boss.bosstype == BossType::Pride_A) {
        music->BGMStart(kPrideBattleLoop, kMusicChannel, false, 0.0f, kPrideBattleIntro, true,
                        BossType::None);
        return;
    }
    music->AllBGMEnd(false, 1.0f);
    boss.BGM_Start();
}

// The end of the battle-start sequence: the HUD and control come back and the driver takes over.
void OpenFight(const EnemyBase& boss) {
    if (BattleUI* hud = BattleUI::Instance.get()) {
        hud->isViewUI = true;
        if (hud->canvasgroup) {
            hud->canvasgroup->SetAlpha(1.0f);
        }
    }
    SetPlayerControl(true);
    FlourishFlash();
    if (boss.bosstype != BossType::Rire_B) {
        FlourishSound();
    }
    StartDriver(boss);
    ResetHeroineBattleStartTimer();
    engine::Log::Info("BattleStart");
}

// The story scene that follows the last gauge: the form-ending scene for a second form.
void OpenAfterFightScene(const EnemyBase& boss) {
    EventManager* events = EventManager::Instance.get();
    if (!events) {
        return;
    }
    const bool isSecondForm = boss.bosstype == BossType::Pride_B || boss.bosstype == BossType::Rire_B;
    events->BossEventStart(InGameDataManager::Required().StageID,
                           isSecondForm ? EventManager::kSecondFormLifeZero : EventManager::kBossLifeZero,
                           false);
}

void PreloadFanfare() {
    if (BGMPool* music = BGMPool::Instance.get()) {
        music->PreLoadAudio(kFanfareIntro, 0);
        music->PreLoadAudio(kFanfareLoop, 0);
    }
}

// The defeat in a boss rush: a full rush's first form changes into its second form, anything else goes.
void RushDefeat(EnemyBase& boss) {
    ++InGameDataManager::Required().BossDestroyCount;
    const bool changesForm = IsFirstForm(boss.bosstype) && SelectedContent() <= kLastFullRushContent;
    if (!changesForm) {
        boss.BossDestroy();
        return;
    }
    if (MapManager* holder = MapManager::Instance.get()) {
        holder->BossRushEventEnemySwap(boss.bosstype == BossType::Pride_A ? kPrideFormSwap : kRireFormSwap);
    }
}

// Started on the boss, so it ends with the boss's object; a form swap destroys it on the spot.
engine::Routine DefeatHandOff(engine::Ref<EnemyBase> boss) {
    if (!IsSeamlessPrideHandOver(*boss)) {
        PreloadFanfare();
        SetPlayerControl(false);
        if (BattleUI* hud = BattleUI::Instance.get()) {
            hud->BossGage_Elase();
            hud->isViewUI = false;
        }
        co_await boss->WaitTime(kBeforeTeleportSeconds);
        if (PlayerBase* heroine = PlayerBase::Instance.get()) {
            heroine->MakerTeleport();
        }
    }
    switch (InGameDataManager::Required().gamemode) {
        case GameMode::BossRush:
            RushDefeat(*boss);
            break;
        case GameMode::MainStory:
            OpenAfterFightScene(*boss);
            break;
        case GameMode::TimeOfSea:  // no after-fight scene: its removal does nothing either
            break;
    }
}

// The body goes; a boss whose body is its own object keeps the object, so that its show runs on, and
// loses its drawn sprites instead.
void HideBody(EnemyBase& boss) {
    engine::GameObject* body = boss.BaseObj.get();
    if (!body || body == &boss.gameObject()) {
        body = boss.SpriteRoot.get();
    }
    if (body && body != &boss.gameObject()) {
        body->SetActive(false);
    }
}

engine::Vector3 SpriteRootPosition(const EnemyBase& boss) {
    return boss.SpriteRoot ? boss.SpriteRoot->transform().position() : boss.transform().position();
}

void PlaceEraseEffect(const EnemyBase& boss) {
    std::shared_ptr<const engine::Template> effect = run_start::FindTemplate(kEraseEffectPath);
    if (!effect) {
        engine::Log::Warning(std::string(kEraseEffectPath) +
                             " is not registered; the boss vanishes without it");
        return;
    }
    MapManager* holder = MapManager::Instance.get();
    engine::Instantiate(*effect, engine::Vector3(boss.AimCentre()), 0.0f,
                        holder ? holder->MapObjRoot.get() : nullptr);
}

}  // namespace

void EnemyBase::BossBattleStart() {
    if (IsBossRush() && bosstype == BossType::Pride_B && SelectedContent() != kPrideIntroContent) {
        BossLifeGagePop(false, 1.0f);
        StartDriver(*this);
        ResetHeroineBattleStartTimer();
        return;
    }
    StartCoroutine(BossBattleStart_Coroutine());
}

engine::Routine EnemyBase::BossBattleStart_Coroutine() {
    SetPlayerControl(false);
    if (EventManager* events = EventManager::Instance.get()) {
        events->EventTargetEnemy = this;
    }
    co_await WaitTime(kBeforeIntroSeconds);
    if (Boss_Humanoid_Common* driver = Driver(*this)) {
        driver->BattleStartAction();
    }
    if (!MainManager::Required().Rire_InBattle) {
        StartBattleMusic(*this);
    }
    if (bosstype == BossType::Rire_B) {
        SetHudView(false);
        if (!MainManager::Required().Rire_InBattle) {
            co_await WaitTime(kRireEntranceSeconds);
            MainManager::Required().Rire_InBattle = true;
        }
    } else {
        BossLifeGagePop(true, 1.0f);
        while (IsGaugeAnimating()) {
            co_await engine::NextFrame();
        }
        co_await WaitTime(kAfterGaugeSeconds);
    }
    OpenFight(*this);
}

void EnemyBase::BossLife0() {
    StartCoroutine(DefeatHandOff(this));
}

void EnemyBase::BossDestroy() {
    switch (InGameDataManager::Required().gamemode) {
        case GameMode::MainStory:
            StartCoroutine(BossDestroyCoroutine());
            break;
        case GameMode::BossRush:
            StartCoroutine(BossRush_Destroy());
            break;
        case GameMode::TimeOfSea:
            break;
    }
}

engine::Routine EnemyBase::BossDestroyCoroutine() {
    co_await WaitTime(kBeforeEffectSeconds);
    if (DestroyEffect) {
        engine::Instantiate(*DestroyEffect, SpriteRootPosition(*this), 0.0f);
    }
    co_await WaitTime(kEffectSeconds);
    HideBody(*this);
    co_await WaitTime(kBodyGoneSeconds);
    DestroyObjExplosion();
    co_await WaitTime(kBurstSeconds);
    if (EventManager* events = EventManager::Instance.get()) {
        events->BossEventStart(InGameDataManager::Required().StageID, EventManager::kBossDestroyed, true);
    }
    engine::Destroy(&gameObject());
}

engine::Routine EnemyBase::BossRush_Destroy() {
    SetPlayerControl(false);
    co_await WaitTime(kBeforeRushRemovalSeconds);
    const bool isEnd = isBossRushEnd();
    if (!isEnd || bosstype != BossType::Rire_B) {
        co_await BossRush_DestroyComon();
    }
    if (EventManager* events = EventManager::Instance.get()) {
        if (isEnd) {
            events->BossRushEnd();
        } else {
            events->BossResultPop();
        }
    }
    if (!IsKeptAfterRushRemoval(bosstype)) {
        engine::Destroy(&gameObject());
    }
}

engine::Routine EnemyBase::BossRush_DestroyComon() {
    if (!IsKeptAfterRushRemoval(bosstype)) {
        PlaceEraseEffect(*this);
    }
    co_await WaitTime(kBeforeRushFadeSeconds);
    if (ScreenEffectManager* effects = ScreenEffectManager::Instance.get()) {
        effects->FadeOn(kRushFadeSpeed, ScreenEffectManager::kRandomPattern, false);
    }
}

bool EnemyBase::isBossRushEnd() const {
    const GameSetting& progress = GameSetting::Required();
    if (!MainManager::GetIsResumeActiveExtraContents(progress.ExtraContents_SelectID)) {
        return true;
    }
    const size_t difficulty = static_cast<size_t>(progress.BR_Difficulty - 1);
    return difficulty < kRushBossesBeforeEnd.size() &&
           InGameDataManager::Required().BossDestroyCount > kRushBossesBeforeEnd[difficulty];
}

void EnemyBase::BossLifeGagePop(bool SetIsSound, float SetLifePer) {
    if (BattleUI* hud = BattleUI::Instance.get()) {
        hud->BossGagePop(ExtraLifeCount, SetIsSound, SetLifePer);
    }
}

void EnemyBase::BGM_Start() {
    if (BGMPool* music = BGMPool::Instance.get()) {
        music->BGMStart(BattleBGM_Main, kMusicChannel, false, 0.0f, BattleBGM_Intro, true, bosstype);
    }
}

engine::Routine EnemyBase::WaitTime(float SetTime) {
    co_await engine::WaitForSeconds(SetTime);
}

}  // namespace game
