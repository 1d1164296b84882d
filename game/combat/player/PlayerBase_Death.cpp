// The heroine at life 0: the two one-time revivals in their order, then death. Death keeps what the
// run needs afterwards (the continue or result flag, the final boss's progress) saved before anything
// is shown, switches control off so that no later hit lands, and ends in the continue window or in the
// return to the title.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/combat/bosses/Boss_Rire_B.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EffectManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/battle/ContinueWindow.h"
#include "game/ui/battle/FlyTextCanvas.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

namespace {

constexpr int kRevivalCharm = 11;
constexpr int kRevivalCharmText = 185;
constexpr size_t kRevivalSkillNode = 8;
constexpr int kRevivalSkillText = 186;
constexpr engine::Color kRevivalTextColour{1, 0.92156863f, 0.015686275f, 1};
constexpr float kRevivalTextSeconds = 1.5f;

constexpr int kFreeContinueCharm = 61;
constexpr int kFinalBossSecondForm = 2;
constexpr int kPrideEmergency = 3;  // the Pride boss's emergency encounter: she cannot die there
constexpr int kPrideEmergencyScene = 206;

constexpr float kMusicFadeSeconds = 1.0f;
constexpr int kBurstParticles = 0;
constexpr int kBurstCount = 60;
constexpr int kTrailParticles = 1;
constexpr float kParticleSize = 0.1f;
constexpr int kParticleElement = 3;
constexpr float kBurstRadius = 0.5f;
constexpr float kTrailRadius = 0.16f;
constexpr float kDriftOffset = 0.2f;  // up and backward
constexpr int kDriftSteps = 60;       // physics steps
constexpr float kDriftSpeed = 0.1f;   // units per second
constexpr float kLingerSeconds = 2.0f;
constexpr float kCoverSpeed = 1.0f;
constexpr float kCovered = SceneChanger::kCoveredFadeParam;

// The log line is written even when there is no canvas; the text lookup runs just when there is
// one to show it on.
void RevivalText(int textId, const char* logLine) {
    engine::Log::Info(logLine);
    if (FlyTextCanvas::Instance) {
        FlyTextCanvas::Instance->FlyTextPop(ExcelSheetManager::Required().LanguageTextSearch(textId, false),
                                            kRevivalTextColour, kRevivalTextSeconds);
    }
}

void EmitDeathParticles(int system, engine::Vector2 position, int count, float radius) {
    if (EffectManager::Instance) {
        EffectManager::Instance->SimpleParticle_Emit(system, position, count, kParticleSize, kParticleElement,
                                                     radius);
    }
}

// The final boss's remaining life and gauges, so that the next attempt (or the title's record of the
// rush) starts from where she fell.
void KeepFinalBossProgress() {
    GameSetting& progress = GameSetting::Required();
    const InGameDataManager& record = InGameDataManager::Required();
    // Boss rush is tested first, so a rush run writes the BR_ fields whatever Rire_InBattle holds.
    // Other modes write their own pair while that flag is set, and a death anywhere else leaves
    // both pairs as they were.
    if (record.gamemode == InGameDataManager::GameMode::BossRush) {
        progress.BR_Rire_LifePer = Boss_Rire_B::Rire_LifePer;
        progress.BR_Rire_ExtraLifeCount = Boss_Rire_B::Rire_ExtraLifeCount;
    } else if (record.Rire_InBattle) {
        progress.Rire_LifePer = Boss_Rire_B::Rire_LifePer;
        progress.Rire_ExtraLifeCount = Boss_Rire_B::Rire_ExtraLifeCount;
    }
}

// A missing effect manager counts as covered, because GameOverCotourine waits on this test and
// would otherwise have no fade that could end the wait.
bool isCovered() {
    return !ScreenEffectManager::Instance || ScreenEffectManager::Instance->FadeParam >= kCovered;
}

}  // namespace

void PlayerBase::ReviveOrGameOver() {
    InGameDataManager& record = InGameDataManager::Required();
    // The charm is tried before the skill, so a heroine with both spends the charm on the first
    // fatal hit and keeps the skill for the second. Each revival marks its own counter, and
    // DamageHit, which called this with Life at 0, tests Life again afterwards and treats her as a
    // survivor.
    if (HasCharm(kRevivalCharm) && record.Charm11_Count == 0) {
        record.Charm11_Count = 1;
        record.Life = 1;
        RevivalText(kRevivalCharmText, "ゼリーのハートを使用");
        return;
    }
    // The node has to stand at exactly level 1, and a KiaiUseCount above 0 means the revival is
    // spent.
    if (SkillTreeStatus::HeroineSkillLevel(kRevivalSkillNode) == 1 && record.KiaiUseCount == 0) {
        record.Life = 1;
        ++record.KiaiUseCount;
        RevivalText(kRevivalSkillText, "気合い発動");
        return;
    }
    GameOver();
}

void PlayerBase::GameOver() {
    InGameDataManager& record = InGameDataManager::Required();
    // Putting Life back to 1 makes the caller see a survived hit; no coroutine starts, no flag is
    // saved, and control stays on while the scene is queued.
    if (record.BossResumeID == kPrideEmergency) {
        record.Life = 1;
        if (MainUI_Root::Instance) {
            MainUI_Root::Instance->WaitNobelAdd(kPrideEmergencyScene);
        }
        return;
    }
    StartCoroutine(GameOverCotourine());
}

// Answers from the record alone and spends nothing, so GameOverCotourine can ask twice. The tests
// go from the narrowest case to the general one, and the first that applies decides.
bool PlayerBase::isContinueEnabled() const {
    const InGameDataManager& record = InGameDataManager::Required();
    bool isFinalBossSecondForm = record.BossResumeID == kFinalBossSecondForm;
    // The second form has an allowance of its own: with ContinueRimit_Rire at 0 the answer is no,
    // even if ContinueCount is 3 or the free continue charm is held.
    if (isFinalBossSecondForm) {
        return record.ContinueRimit_Rire > 0;
    }
    // A rush lost before its first boss is destroyed goes straight to the result, whatever
    // continues are left.
    if (record.gamemode == InGameDataManager::GameMode::BossRush && record.BossDestroyCount == 0) {
        return false;
    }
    return (HasCharm(kFreeContinueCharm) && record.Charm61_Count == 0) || record.ContinueCount >= 1;
}

engine::Routine PlayerBase::GameOverCotourine() {
    GameSetting& progress = GameSetting::Required();
    InGameDataManager& record = InGameDataManager::Required();
    bool canContinue = isContinueEnabled();
    if (canContinue) {
        progress.isContinueWaiting = true;
    } else {
        progress.isResultWaiting = true;
    }
    // Has to come before Rire_InBattle is cleared below, since outside boss rush that flag decides
    // whether the boss's state is copied at all, and before DataSave, which would otherwise store
    // the old values.
    KeepFinalBossProgress();
    if (!canContinue) {
        record.Rire_InBattle = false;
    }
    progress.DataSave();

    isMoving = false;
    if (BattleUI::Instance) {
        BattleUI::Instance->isViewUI = false;
    }
    // From here isHitIgnored turns away everything sent through DamageHit, and Update stops adding
    // to the boss rush time, so the death scene is not counted.
    MainManager::Required().isPlayerControllEnabled = false;
    if (ZorizaBase::Instance) {
        ZorizaBase::Instance->TeleportStart(position2D());
    }
    if (MainScene_Camera::Instance) {
        MainScene_Camera::Instance->TimeExchangeEffect();
    }
    // The flag was cleared above when no continue is left, so the music fades then even in the
    // final boss's battle. It plays on just when that battle can still be continued.
    if (!record.Rire_InBattle && BGMPool::Instance) {
        BGMPool::Instance->AllBGMEnd(true, kMusicFadeSeconds);
    }
    EmitDeathParticles(kBurstParticles, position2D(), kBurstCount, kBurstRadius);
    co_await DeathDrift();
    co_await engine::WaitForSeconds(kLingerSeconds);

    // The clock stops after the drift and the linger have run their course, as the drift advances
    // by physics steps. The wait that follows depends on the fade's progress and not on a number
    // of seconds.
    engine::Time::SetTimeScale(0.0f);
    if (ScreenEffectManager::Instance) {
        ScreenEffectManager::Instance->FadeOn(kCoverSpeed, ScreenEffectManager::kRandomPattern, false);
    }
    co_await engine::WaitUntil(isCovered);

    // Asked again once the screen is covered. The answer does not depend on Rire_InBattle, so
    // clearing that flag earlier cannot turn it round.
    if (!isContinueEnabled()) {
        ResultStart();
        co_return;
    }
    // The routine ends with the time scale still at 0, so the window opens over a stopped game
    // behind the cover.
    if (ContinueWindow* window =
            MainUI_Root::Instance ? MainUI_Root::Instance->continuewindow_p() : nullptr) {
        window->gameObject().SetActive(true);
    }
}

// She rises a little and drifts back from the way she faces, trailing particles, one physics step at a
// time.
engine::Routine PlayerBase::DeathDrift() {
    // The sprite's flip is her facing here; with no renderer in the first slot she counts as
    // unflipped, facing along the transform's right.
    bool isFlipped = !Ren.empty() && Ren[0] && Ren[0]->flipX;
    engine::Vector2 facing = isFlipped ? -transform().right() : transform().right();
    engine::Vector2 target = position2D() + kDriftOffset * transform().up() - kDriftOffset * facing;
    if (PlayerAnim) {
        PlayerAnim->Play("Return");
    }
    // The step count ends the drift, not arrival. The target is about 0.28 units away; with a
    // physics step of 0.02 seconds she covers 60 * 0.1 * 0.02 = 0.12 units and stops short of it.
    for (int step = 0; step < kDriftSteps; ++step) {
        co_await engine::WaitForFixedUpdate();
        // The trail is emitted at the target, so the particles appear ahead of her on the path she
        // is drifting along.
        EmitDeathParticles(kTrailParticles, target, 1, kTrailRadius);
        engine::Vector2 next =
            engine::MoveTowards(position2D(), target, kDriftSpeed * engine::Time::fixedDeltaTime());
        transform().SetPosition({next.x, next.y, 0.0f});
    }
}

void PlayerBase::ResultStart() {
    SceneChanger::Required().GameOverResult();
}

}  // namespace game
