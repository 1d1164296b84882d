// The boot's loading screen and its one routine. The bar aims at a hundred times the load's percentage,
// so it runs to its top as soon as the load has moved and the completion test, which needs the bar at
// 100, does not wait on a held load that never reports more than 0.9.
#include "game/flow/FirstLoader.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/core/GameSetting.h"
#include "game/flow/SceneChanger.h"

namespace game {

namespace {

constexpr float kBarTargetScale = 100.0f;  // the target is floor(progress x 100) x this
constexpr float kBarUnitsPerSecond = 200.0f;
constexpr float kScreenFadeInPerSecond = 2.0f;
constexpr float kScreenFadeOutPerSecond = 1.0f;
// Scaled seconds: before the bar runs, with the effects shown, and while the screen fades out.
constexpr float kFirstWaitSeconds = 0.5f;
constexpr float kEffectSeconds = 1.0f;
constexpr float kFadeOutSeconds = 2.0f;

std::string PercentLabel(float value) {
    return std::to_string(static_cast<int>(std::floor(value))) + "%";
}

}  // namespace

const std::string& FirstLoader::FirstSceneName(int PrologueFrag) {
    return PrologueFrag > kLastPrologueStep ? SceneChanger::kTitleScene : SceneChanger::kMainScene;
}

void FirstLoader::Start() {
    isFirstLoadOut = true;
    StartCoroutine(FirstSceneLoading());
    if (canvasgroup) {
        canvasgroup->SetAlpha(0.0f);
    }
}

void FirstLoader::Update() {
    const float deltaTime = engine::Time::deltaTime();
    if (canvasgroup) {
        const float target = isLoadingComplete ? 0.0f : 1.0f;
        const float rate = isLoadingComplete ? kScreenFadeOutPerSecond : kScreenFadeInPerSecond;
        canvasgroup->SetAlpha(engine::Mathf::MoveTowards(canvasgroup->alpha(), target, rate * deltaTime));
    }
    if (PerSlider) {
        PerSlider->SetValue(
            engine::Mathf::MoveTowards(PerSlider->value(), ProgressPer, kBarUnitsPerSecond * deltaTime));
    }
}

// A screen without its bar counts as full, so that it still loads.
float FirstLoader::BarValue() const {
    return PerSlider ? PerSlider->value() : kBarMaximum;
}

void FirstLoader::ShowBar() {
    if (PerText) {
        PerText->SetText(PercentLabel(BarValue()));
    }
}

void FirstLoader::ShowComplete() {
    if (canvasgroup) {
        canvasgroup->SetAlpha(1.0f);
    }
    for (engine::GameObject* effect : {CoreEffectObj.get(), TimeEffectObj.get()}) {
        if (effect) {
            effect->SetActive(true);
        }
    }
    ProgressPer = kBarMaximum;
    if (PerText) {
        PerText->SetText(PercentLabel(kBarMaximum));
    }
}

engine::Routine FirstLoader::FirstSceneLoading() {
    std::shared_ptr<engine::AsyncOperation> load = engine::Runtime::Current().scenes().LoadSceneAsync(
        FirstSceneName(GameSetting::Required().PrologueFrag));
    load->allowSceneActivation = false;
    co_await engine::WaitForSeconds(kFirstWaitSeconds);
    while (load->progress() < SceneChanger::kLoadHeldProgress || BarValue() < kBarMaximum) {
        ShowBar();
        ProgressPer = std::floor(load->progress() * 100.0f) * kBarTargetScale;
        co_await engine::NextFrame();
    }
    ShowComplete();
    co_await engine::WaitForSeconds(kEffectSeconds);
    isLoadingComplete = true;
    co_await engine::WaitForSeconds(kFadeOutSeconds);
    load->allowSceneActivation = true;
}

}  // namespace game
