// The heroine sent back out of a run to the title's result, and the alarm that ends the prologue's
// calm.
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/RecordSaveGroup.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EffectManager.h"
#include "game/flow/EventManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

namespace {

constexpr int kEraseSteps = 60;
// Share of the remaining colour gap closed per second, not a fixed amount of colour.
constexpr float kEraseRate = 2.0f;
constexpr int kSparkElement = 3;
constexpr float kResultCoverValue = 0.95f;
constexpr int kAlarmSound = 35;
constexpr int kAlarmCount = 3;
constexpr int kAlarmScenario = 221;

// Without a heroine this falls back to a default vector, so callers need no test of their own.
engine::Vector2 HeroinePosition() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    return heroine ? engine::Vector2(heroine->transform().position()) : engine::Vector2();
}

// Null when there is no heroine or she has no renderers; callers must test it. It is looked up
// again at each use because the routine sleeps in between and she may be gone by then.
engine::SpriteRenderer* HeroineSprite() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    return heroine && !heroine->Ren.empty() ? heroine->Ren.front().get() : nullptr;
}

void Emit(int burst, int count, float radius) {
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->SimpleParticle_Emit(burst, HeroinePosition(), count, 0.1f, kSparkElement, radius);
    }
}

// The heroine's departure: the companion comes to the event point, time looks exchanged and she
// sparks away.
void BeginDeparture(engine::Vector2 companionTarget) {
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        companion->TeleportStart(companionTarget);
    }
    if (MainScene_Camera* camera = MainScene_Camera::Instance.get()) {
        camera->TimeExchangeEffect();
    }
    Emit(0, 60, 0.5f);
    for (int sound : {6, 18, 10}) {
        SoundPool::Required().PlaySoundID(sound, 0.0f, 1.2f);
    }
}

void FadeHeroineOneStep() {
    Emit(1, 1, 0.16f);
    if (engine::SpriteRenderer* sprite = HeroineSprite()) {
        // The clamp keeps a long delta from overshooting the target: 0.6 s would give 1.2 and is
        // cut to 1.
        const float step = engine::Mathf::Clamp01(kEraseRate * engine::Time::deltaTime());
        sprite->color = engine::Lerp(sprite->color, ColorStorage::ElaseColor, step);
    }
}

// The pending result and what the story scene unlocked reach the file in one commit.
void SavePendingResult() {
    RecordSaveGroup group;
    GameSetting::Required().DataSave();
    UnlockManager::Required().DataSave();
}

}  // namespace

void EventManager::ReturnToResult() {
    StartCoroutine(ReturnToResultRoutine());
}

void EventManager::Prologue_Emargency() {
    StartCoroutine(EmergencyRoutine());
}

// The waiting mark is set and saved before the departure starts, so a game closed during the
// animation already has the pending result in its file. GameOverResult comes last, behind the
// cover.
engine::Routine EventManager::ReturnToResultRoutine() {
    co_await WaitTime(1.0f);
    GameSetting::Required().isResultWaiting = true;
    SavePendingResult();
    BeginDeparture(transform().position());
    // Counted in physics steps so that the fade lasts the same whatever the frame rate.
    for (int step = 0; step < kEraseSteps; ++step) {
        co_await engine::WaitForFixedUpdate();
        FadeHeroineOneStep();
    }
    if (engine::SpriteRenderer* sprite = HeroineSprite()) {
        // The stepwise blend only approaches the erase colour; this sets it exactly.
        sprite->color = ColorStorage::ElaseColor;
    }
    co_await WaitTime(2.0f);
    // Stopped only after the last timed wait. A wait on scaled seconds added below this line would
    // not end while the scale stays 0.
    engine::Time::SetTimeScale(0.0f);
    ScreenEffectManager::Required().FadeOn(1.0f, ScreenEffectManager::kRandomPattern);
    co_await WaitForCover(kResultCoverValue);
    SceneChanger::Required().GameOverResult();
}

// The music is told to end first and the alarms start after 2 seconds. Three alarms, each followed
// by 1 second, put the scene about 5 seconds after the start, with a pause after the last alarm
// too.
engine::Routine EventManager::EmergencyRoutine() {
    BGMPool::Required().AllBGMEnd(true, 1.0f);
    co_await WaitTime(2.0f);
    for (int alarm = 0; alarm < kAlarmCount; ++alarm) {
        SoundPool::Required().PlaySoundID(kAlarmSound, 0.0f, 1.0f);
        // Fetched anew for every alarm, as a pointer kept across the waits could outlive the
        // camera.
        if (MainScene_Camera* camera = MainScene_Camera::Instance.get()) {
            camera->EmergencyEffect();
        }
        co_await WaitTime(1.0f);
    }
    MainUI_Root::Required().ScenarioWindowOpen(kAlarmScenario, false, true);
}

}  // namespace game
