// The game's one camera, kept across scene changes: it fits its zoom to the screen's aspect ratio and
// follows its camera mode every frame, shakes on request, and switches on the special looks, which are
// post-processing volumes with animated overlays. Zoom and shake run in unscaled time; the mode step in
// game time. A shake puts back exactly the offsets it added, so concurrent shakes never drift the camera.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class MainScene_Camera : public engine::Behaviour, public engine::Singleton<MainScene_Camera> {
public:
    enum class CameraMode { Default = 0, Greed = 1 };
    // The look volumes in PPSvolumeObject, by look.
    enum LookVolume { TimeExchange = 0, TimeStop = 1, Emergency = 2, TimeWarp = 3 };

    static constexpr float kDefaultZoomSize = 3.2f;  // orthographic size on a 9:16 portrait screen
    static constexpr float kZoomUnitsPerSecond = 2.5f;
    static constexpr float kFollowUnitsPerSecond = 10.0f;
    static constexpr float kCameraDepth = -10.0f;
    static constexpr float kGreedClamp = 2.0f;
    // Shakes started beyond this many while others run are dropped.
    static constexpr int kShakeLimit = 3;
    static constexpr float kShakeHalfStepSeconds = 0.03f;
    static constexpr float kShakeDecay = 0.7f;
    static constexpr float kMinShakeSize = 0.01f;
    static constexpr int kTimeWarpSound = 6;
    static constexpr float kTimeWarpParticleSeconds = 10.0f;
    static constexpr const char* kEffectActiveState = "EffectActive";
    static constexpr const char* kTimeStopActiveParameter = "TimeStopActive";

    // For interface components that test whether an element is on screen.
    static inline engine::Ref<engine::Camera> Camera_s;
    engine::Ref<engine::Camera> camera;
    // The camera whose bloom switch the options set.
    engine::Ref<engine::Camera> bloom;
    // The camera whose post-processing layer every look switches on; content switches it off.
    engine::Ref<engine::Camera> PPS_Layer;
    std::array<engine::Ref<engine::GameObject>, 4> PPSvolumeObject;
    engine::Ref<engine::Animator> TimeStopAnim;
    engine::Ref<engine::Animator> TimeWarpAnim;
    engine::Ref<engine::ParticleSystem> TimeWarpParticle;
    // Switched by scenario commands and the title visuals; the camera never touches it.
    engine::Ref<engine::ParticleSystem> TimeBreakParticle;

    float MaxZoomSize = kDefaultZoomSize;
    CameraMode cameramode = CameraMode::Default;
    engine::Vector2 CameraClamp_Min;
    engine::Vector2 CameraClamp_Max;
    int ShakeCount = 0;

    SELKA_FIELDS(MaxZoomSize)

    // Moves the orthographic size toward the size that shows the reference width of
    // SetTargetOrthgraphicSize on this screen; SetQuick takes it at once.
    void AspectFixed(float SetTargetOrthgraphicSize, bool SetQuick);
    void UpdateOrthographicSize();
    // Nothing below 1 step or a size of 0.01; fractions of a step are dropped.
    void CameraShake(float count, float size);

    void TimeExchangeEffect();
    void EmergencyEffect();
    // Switches its volume on either way; plays the overlay and switches the layer on only when active.
    void TimeStopEffectActive(bool SetActive);
    void TimeWarpEffect_Active();
    void TimeWarpEffect_End();

protected:
    void Awake() override;
    void Update() override;

private:
    void CameraMode_Update();
    void SwitchVolumeOn(LookVolume look);
    void SwitchLayerOn();
    engine::Routine Shake(int steps, float size);
    engine::Routine TimeWarpEnd();
};

}  // namespace game
