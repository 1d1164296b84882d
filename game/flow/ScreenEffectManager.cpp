// The fade, loading mark and flash steps, in that order every frame, each in unscaled time.
#include "game/flow/ScreenEffectManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/ShaderTimeParamSetter.h"

namespace game {

using namespace engine;

namespace {

// Moves one cover value toward 1 or 0 at FadeSpeed and copies it to FadeParam, to the static value
// the shader setter holds and to the alpha of the pattern images. FadeOn and FadeOff set the goal
// and the rate, and the later Update calls do the moving, except for a quick cover. The loading
// mark takes its visibility from the first pattern's object, so it steps after the fade has
// settled that object's state. The flash keeps a countdown of its own.
constexpr float kBasicFlashSeconds = 1.0f;
constexpr float kBasicFlashFactor = 3.0f;
constexpr const char* kFadePatterns[] = {"Fade_0", "Fade_1"};
// Above every other canvas: the fade and the flash cover the whole screen, interface included.
constexpr int kScreenEffectSortingOrder = 1000;

Image* AddScreenCover(const char* name, GameObject& layer) {
    GameObject* cover = GameObject::Create(name, &layer);
    RectTransform& rect = RectTransform::Of(*cover);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return cover->AddComponent<Image>();
}

}  // namespace

ScreenEffectManager& ScreenEffectManager::CreateLayer() {
    GameObject* layer = GameObject::Create("ScreenEffect");
    layer->AddComponent<Canvas>()->sortingOrder = kScreenEffectSortingOrder;
    auto* effects = layer->AddComponent<ScreenEffectManager>();
    // The order of the names becomes the pattern number that FadeOn takes, and LoadMark_Update
    // looks at the first one.
    for (const char* name : kFadePatterns) {
        Image* fade = AddScreenCover(name, *layer);
        fade->color = {0.0f, 0.0f, 0.0f, 0.0f};
        fade->gameObject().SetActive(false);
        effects->Fade_Obj.emplace_back(&fade->gameObject());
    }
    GameObject* mark = GameObject::Create("LoadMark", layer);
    effects->LoadMarkRect = &RectTransform::Of(*mark);
    effects->LoadMarkImage = mark->AddComponent<Image>();
    effects->LoadMarkImage->color = {1.0f, 1.0f, 1.0f, 0.0f};
    effects->FlashImage = AddScreenCover("Flash", *layer);
    effects->FlashImage->SetEnabled(false);
    return *effects;
}

void ScreenEffectManager::Awake() {
    // An instance that fails to register stops here, so only the registered one is kept across
    // scene loads.
    if (!RegisterInstance(*this)) {
        return;
    }
    DontDestroyOnLoad(&gameObject());
}

void ScreenEffectManager::Update() {
    float deltaTime = Time::unscaledDeltaTime();
    FadeUpdate(deltaTime);
    LoadMark_Update(deltaTime);
    FlashUpdate(deltaTime);
}

void ScreenEffectManager::FadeOn(float SetFadeSpeed, int SetFadePattern, bool isQuick) {
    // cover is left alone: a FadeOn during an uncover at 0.4 goes on from 0.4, while a poller
    // can't take a leftover 1 for a finished cover.
    FadeParam = 0.0f;
    isObjActive = true;
    isFade = true;
    FadeSpeed = SetFadeSpeed;
    if (SetFadePattern == kRandomPattern && !Fade_Obj.empty()) {
        SetFadePattern = Random::Global().Range(0, static_cast<int>(Fade_Obj.size()));
    }
    UsedActiveFadeID = SetFadePattern;
    // With no usable pattern the value still rises, so a scene change waiting on it goes on, only
    // without a picture. An empty list leaves kRandomPattern unreplaced and ends here too.
    if (SetFadePattern < 0 || static_cast<size_t>(SetFadePattern) >= Fade_Obj.size()) {
        Log::Warning("FadeOn: no fade pattern " + std::to_string(SetFadePattern));
    } else if (const Ref<GameObject>& fade = Fade_Obj[static_cast<size_t>(SetFadePattern)]) {
        fade->SetActive(true);
    }
    // Has to follow the reset of FadeParam above, which would otherwise wipe out the 1 written
    // here.
    if (isQuick) {
        SetSharedCover(1.0);
    }
}

void ScreenEffectManager::FadeOff(float SetFadeSpeed) {
    isFade = false;
    FadeSpeed = SetFadeSpeed;
}

void ScreenEffectManager::Flash(Color SetColor, float SetActiveTime, float SetFadedTime) {
    FadeTime = SetFadedTime;
    EffectColor = SetColor;
    // Same colour with alpha 0, so the blend in FlashUpdate changes only the opacity.
    ElaseColor = SetColor.WithAlpha(0.0f);
    ElaseTimeCount = SetActiveTime;
    flashTimeLeft = SetActiveTime;
    if (FlashImage) {
        FlashImage->color = SetColor;
        FlashImage->SetEnabled(true);
    }
}

void ScreenEffectManager::BasicFlash() {
    if (Instance) {
        Instance->Flash(kBasicFlashColor, kBasicFlashSeconds, kBasicFlashFactor);
    }
}

void ScreenEffectManager::FadeUpdate(float deltaTime) {
    double target = isFade ? 1.0 : 0.0;
    double step = static_cast<double>(deltaTime) * static_cast<double>(FadeSpeed);
    // Within one step of the target the value lands on it exactly instead of overshooting: at 0.95
    // with a step of 0.1 it becomes 1, not 1.05. At rest the distance is 0, so the shared value is
    // written again each frame.
    if (std::fabs(target - cover) <= step) {
        SetSharedCover(target);
    } else {
        SetSharedCover(cover + (target > cover ? step : -step));
    }
    // isObjActive lets this run once per FadeOn. The value itself goes on down to 0 after the
    // objects are off.
    if (isObjActive && !isFade && FadeParam <= kFadeObjectsOffValue) {
        SetFadeObjectsActive(false);
        isObjActive = false;
    }
}

void ScreenEffectManager::LoadMark_Update(float deltaTime) {
    if (!LoadMarkRect || Fade_Obj.empty() || !Fade_Obj.front()) {
        return;
    }
    // A fade with pattern 1 leaves the first object inactive, so the mark stays hidden.
    bool shown = Fade_Obj.front()->activeSelf();
    LoadMarkRect->gameObject().SetActive(shown);
    if (!shown || !LoadMarkImage) {
        return;
    }
    // The share of the remaining distance covered this frame: 2% at 0.02 seconds. The clamp makes
    // a frame longer than a second land on the target, not beyond it.
    float blend = Mathf::Clamp01(deltaTime);
    if (isFade) {
        LoadMarkImage->color = Lerp(LoadMarkImage->color, Color::White(), blend);
        Transform& mark = LoadMarkRect->transform();
        mark.SetLocalRotation(mark.localRotation() + kLoadMarkDegreesPerSecond * deltaTime);
    } else {
        LoadMarkImage->color = Lerp(LoadMarkImage->color, ColorStorage::ElaseColor, blend);
    }
}

void ScreenEffectManager::FlashUpdate(float deltaTime) {
    // Between flashes the count runs on below zero and the image is just disabled again, until
    // Flash sets a new time.
    flashTimeLeft -= static_cast<double>(deltaTime);
    ElaseTimeCount = static_cast<float>(flashTimeLeft);
    if (!FlashImage) {
        return;
    }
    if (flashTimeLeft > 0.0) {
        // With factor 3 and a 0.02 second frame, 6% of the remaining alpha goes, so 0.6 becomes
        // 0.564. The steps shrink as alpha falls, so it is the countdown that ends the flash.
        FlashImage->color = Lerp(FlashImage->color, ElaseColor, Mathf::Clamp01(FadeTime * deltaTime));
    } else {
        FlashImage->SetEnabled(false);
    }
}

void ScreenEffectManager::SetFadeObjectsActive(bool active) {
    for (const Ref<GameObject>& fade : Fade_Obj) {
        if (fade) {
            fade->SetActive(active);
        }
    }
}

void ScreenEffectManager::SetSharedCover(double value) {
    cover = value;
    FadeParam = static_cast<float>(value);
    ShaderTimeParamSetter::SceneChangeEffectValue = FadeParam;
    ShowCover();
}

// The patterns' dissolve reads the shared value; drawn plainly, the cover's opacity is that value.
void ScreenEffectManager::ShowCover() const {
    // Inactive patterns are written too, so one that FadeOn switches on already has the current
    // opacity.
    for (const Ref<GameObject>& fade : Fade_Obj) {
        if (Image* image = fade ? fade->GetComponent<Image>() : nullptr) {
            image->color.a = FadeParam;
        }
    }
}

}  // namespace game
