// The camera's per-frame fit and follow, its shake routine and its looks.
#include "game/flow/MainScene_Camera.h"

#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Application.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/SoundPool.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPortraitRatio = 9.0f / 16.0f;
constexpr float kLandscapeRatio = 16.0f / 9.0f;

// One of 0, size and -size, drawn from the unseeded generator.
float ShakeOffset(float size) {
    constexpr float kChoices[] = {0.0f, 1.0f, -1.0f};
    // Relies on an exclusive upper bound: the indexes drawn are 0, 1 and 2.
    return kChoices[Random::Global().Range(0, 3)] * size;
}

}  // namespace

// The shared camera is assigned only after registration succeeds, so a second instance returns
// without replacing the first one's Camera_s.
void MainScene_Camera::Awake() {
    ClearWithEachRuntime<Camera_s>();
    if (!RegisterInstance(*this)) {
        return;
    }
    DontDestroyOnLoad(&gameObject());
    camera = GetComponent<Camera>();
    Camera_s = camera;
    bloom = camera;
    PPS_Layer = camera;
}

void MainScene_Camera::Update() {
    UpdateOrthographicSize();
    CameraMode_Update();
}

// Keeps the visible width constant by making the size inversely proportional to the screen's
// ratio. For size 10, a 1920x1080 screen gives 5, and 1440x1080 gives 5 * 1.778 / 1.333, about
// 6.67. A square screen counts as portrait.
void MainScene_Camera::AspectFixed(float SetTargetOrthgraphicSize, bool SetQuick) {
    if (!camera) {
        return;
    }
    float width = static_cast<float>(Application::screenWidth());
    float height = static_cast<float>(Application::screenHeight());
    bool landscape = width > height;
    float baseSize = landscape ? SetTargetOrthgraphicSize / 2.0f : SetTargetOrthgraphicSize;
    float referenceRatio = landscape ? kLandscapeRatio : kPortraitRatio;
    float targetSize = baseSize * referenceRatio / (width / height);
    // Unscaled time lets the zoom go on while game time is stopped.
    camera->orthographicSize = SetQuick ? targetSize
                                        : Mathf::MoveTowards(camera->orthographicSize, targetSize,
                                                             kZoomUnitsPerSecond * Time::unscaledDeltaTime());
}

// Runs each frame, so a size set through AspectFixed from elsewhere is drawn back toward the fit
// for MaxZoomSize.
void MainScene_Camera::UpdateOrthographicSize() {
    AspectFixed(MaxZoomSize, false);
}

// The follow uses scaled time and halts when game time stops, unlike the zoom and the shake.
void MainScene_Camera::CameraMode_Update() {
    Transform& place = transform();
    float reach = kFollowUnitsPerSecond * Time::deltaTime();
    switch (cameramode) {
        case CameraMode::Default:
            place.SetPosition(engine::MoveTowards(place.position(), {0.0f, 0.0f, kCameraDepth}, reach));
            return;
        case CameraMode::Greed: {
            // The limits are rewritten every frame in this mode, so values set from outside do not
            // last.
            CameraClamp_Min = {-kGreedClamp, 0.0f};
            CameraClamp_Max = {kGreedClamp, 0.0f};
            Vector3 position = place.position();
            // Without a player the camera follows its own x, staying where it is unless the clamp
            // pulls it in.
            float followed =
                PlayerBase::Instance ? PlayerBase::Instance->transform().position().x : position.x;
            Vector2 target{Mathf::Clamp(followed, CameraClamp_Min.x, CameraClamp_Max.x), 0.0f};
            Vector2 moved = engine::MoveTowards(Vector2(position), target, reach);
            place.SetPosition({moved.x, moved.y, kCameraDepth});
            return;
        }
    }
}

void MainScene_Camera::CameraShake(float count, float size) {
    // Also protects the draw in Shake: with size 0 both offsets would stay 0 and its loop would
    // never end, so kMinShakeSize must stay above 0.
    if (count < 1.0f || size < kMinShakeSize) {
        return;
    }
    StartCoroutine(Shake(static_cast<int>(std::floor(count)), size));
}

Routine MainScene_Camera::Shake(int steps, float size) {
    ++ShakeCount;
    // A start beyond the limit gives up here, but has already raised the counter.
    if (ShakeCount > kShakeLimit) {
        co_return;
    }
    float x = 0.0f;
    float y = 0.0f;
    // One draw in nine gives 0 on both axes; drawing again ensures that an accepted shake moves
    // the camera.
    while (x == 0.0f && y == 0.0f) {
        x = ShakeOffset(size);
        y = ShakeOffset(size);
    }
    for (int step = 0; step < steps; ++step) {
        // Relative moves, each taken back half a step later, let the shake ride on the follow,
        // which may move the camera in between. Storing and restoring a position would undo that
        // movement.
        transform().Translate({x, y, 0.0f});
        co_await WaitForSecondsRealtime(kShakeHalfStepSeconds);
        transform().Translate({-x, -y, 0.0f});
        co_await WaitForSecondsRealtime(kShakeHalfStepSeconds);
        x *= kShakeDecay;
        y *= kShakeDecay;
    }
    // Reset to 0, not lowered by one, because refused starts raised the counter and never lower
    // it.
    ShakeCount = 0;
}

// Only switches on; a look without an assigned volume is skipped.
void MainScene_Camera::SwitchVolumeOn(LookVolume look) {
    if (const Ref<GameObject>& volume = PPSvolumeObject[look]) {
        volume->SetActive(true);
    }
}

void MainScene_Camera::SwitchLayerOn() {
    if (PPS_Layer) {
        PPS_Layer->postProcessingEnabled = true;
    }
}

void MainScene_Camera::TimeExchangeEffect() {
    SwitchVolumeOn(TimeExchange);
    SwitchLayerOn();
}

void MainScene_Camera::EmergencyEffect() {
    SwitchVolumeOn(Emergency);
    SwitchLayerOn();
}

// The volume is switched on for both values. Ending the effect only clears the animator's
// parameter, which leaves the way out to the animation.
void MainScene_Camera::TimeStopEffectActive(bool SetActive) {
    SwitchVolumeOn(TimeStop);
    if (SetActive) {
        if (TimeStopAnim) {
            TimeStopAnim->Play(kEffectActiveState);
        }
        SwitchLayerOn();
    }
    if (TimeStopAnim) {
        TimeStopAnim->SetBool(kTimeStopActiveParameter, SetActive);
    }
}

void MainScene_Camera::TimeWarpEffect_Active() {
    SwitchVolumeOn(TimeWarp);
    SwitchLayerOn();
    if (TimeWarpAnim) {
        TimeWarpAnim->Play(kEffectActiveState);
        TimeWarpAnim->SetBool(kTimeStopActiveParameter, true);
    }
    if (TimeWarpParticle) {
        TimeWarpParticle->gameObject().SetActive(true);
        TimeWarpParticle->emission.enabled = true;
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kTimeWarpSound, 0.0f, 1.0f);
    }
}

void MainScene_Camera::TimeWarpEffect_End() {
    StartCoroutine(TimeWarpEnd());
}

// Emission stops first and the object stays active for a while, so particles already in the air
// can finish. Real time keeps this wait running while game time is stopped.
Routine MainScene_Camera::TimeWarpEnd() {
    if (TimeWarpAnim) {
        TimeWarpAnim->SetBool(kTimeStopActiveParameter, false);
    }
    if (TimeWarpParticle) {
        TimeWarpParticle->emission.enabled = false;
    }
    co_await WaitForSecondsRealtime(kTimeWarpParticleSeconds);
    // Tested again because the particle object may have gone during the wait.
    if (TimeWarpParticle) {
        TimeWarpParticle->gameObject().SetActive(false);
    }
}

}  // namespace game
