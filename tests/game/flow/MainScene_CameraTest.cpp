// The long-lived camera: its aspect fit and zoom rate, its follow modes, its shake with the limit on
// concurrent starts, and the looks that switch post-processing volumes on by name.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/MainScene_Camera.h"
#include "tests/game/flow/ScreenObjects.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Frames of a shake step at 60 frames per second: each 0.03-second wait ends on the second frame after
// it begins (1/60 < 0.03 <= 2/60), and a step waits twice.
constexpr int kFramesPerShakeStep = 4;

// Both overlays get this controller, which is why the time warp's overlay is also checked through
// the parameter TimeStopActive.
std::shared_ptr<engine::AnimatorController> LookController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Idle", 1.0f, true, 60.0f, {}}, {"EffectActive", 1.0f, true, 60.0f, {}}};
    controller->parameters = {{"TimeStopActive", engine::AnimatorParameterType::Bool, 0.0f}};
    return controller;
}

// Builds the main camera in a bare runtime, with real time driven frame by frame. The tests read
// the results from the camera's transform, its lens and the public ShakeCount.
class MainScene_CameraTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the runtime first, then the camera object,
    // then the lens looked up on it. Reordering the fields would read camera before it is set.
    MainScene_CameraTest()
        : camera(&testing::BuildMainCamera()), lens(camera->GetComponent<engine::Camera>()) {}

    Vector3 Position() const { return camera->transform().position(); }
    // The tolerance covers float rounding on the two axes that move; z must be exactly -10.
    void ExpectAtRest() const {
        EXPECT_NEAR(Position().x, 0.0f, 1e-5f);
        EXPECT_NEAR(Position().y, 0.0f, 1e-5f);
        EXPECT_EQ(Position().z, -10.0f);
    }
    // Frames until ShakeCount is 0 again, or -1 when it stays up for the given frames.
    int FramesUntilShakeEnds(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.Step();
            if (camera->ShakeCount == 0) {
                return frame;
            }
        }
        return -1;
    }

    engine::Runtime runtime;
    MainScene_Camera* camera;
    engine::Camera* lens;
};

TEST_F(MainScene_CameraTest, TheFirstCameraIsKeptAndTakesItsOwnLensForBloomAndLooks) {
    EXPECT_EQ(MainScene_Camera::Instance.get(), camera);
    EXPECT_EQ(MainScene_Camera::Camera_s.get(), lens);
    EXPECT_EQ(camera->bloom.get(), lens);
    EXPECT_EQ(camera->PPS_Layer.get(), lens);

    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<GameObject> later = GameObject::Create("Scene Camera");
    later->AddComponent<engine::Camera>();
    later->AddComponent<MainScene_Camera>();
    runtime.Step();
    EXPECT_FALSE(later) << "a later camera destroys its own object";
    EXPECT_EQ(MainScene_Camera::Instance.get(), camera);
}

// In portrait, size times w / h stays constant: 3.2 x 0.5625 and 3.9 x 0.4615 are both 1.8, so a
// taller screen gets a larger size.
TEST_F(MainScene_CameraTest, TheFitShowsTheReferenceWidthOnEveryScreen) {
    struct Case {
        int width;
        int height;
        float size;
    };
    // Portrait: 3.2 x 0.5625 / (w / h); landscape: 3.2 / 2 x (16/9) / (16/9).
    for (Case c : {Case{1080, 1920, 3.2f}, Case{1080, 2340, 3.9f}, Case{1920, 1080, 1.6f}}) {
        // The screen size has to be set first, since the fit is worked out from it when
        // AspectFixed is called.
        engine::Application::SetScreenSize(c.width, c.height);
        camera->AspectFixed(3.2f, true);
        EXPECT_NEAR(lens->orthographicSize, c.size, 1e-5f) << c.width << " x " << c.height;
    }
}

TEST_F(MainScene_CameraTest, ZoomMovesByItsRateAlsoWithTimeStopped) {
    // This screen has the ratio 0.5625, so the fit leaves the size at 3.2 and the zoom has exactly
    // 3.2 units to go.
    engine::Application::SetScreenSize(1080, 1920);
    camera->AspectFixed(3.2f, true);
    engine::Time::SetTimeScale(0.0f);
    camera->MaxZoomSize = 6.4f;
    // 3.2 units at 2.5 per second: 1.28 seconds, reached on frame 77 (76.8 frames).
    runtime.RunFrames(76);
    // 76 frames at 2.5 per second add 3.167, which makes 6.367 and explains the lower bound of
    // 6.3.
    EXPECT_LT(lens->orthographicSize, 6.4f);
    EXPECT_GT(lens->orthographicSize, 6.3f);
    runtime.Step();
    // Exact equality holds only if the last step is cut off at the target: a full step would end
    // at 6.408.
    EXPECT_EQ(lens->orthographicSize, 6.4f);
}

TEST_F(MainScene_CameraTest, DefaultModeReturnsToTheOriginAndGreedModeFollowsTheHeroineWithinItsBounds) {
    GameObject* heroine = GameObject::Create("Player");
    // With the component disabled, the heroine's own frame code cannot move her away from the
    // position set below.
    heroine->AddComponent<PlayerBase>()->SetEnabled(false);
    // Beyond the bounds on both axes, so the camera must stop at x = 2 and stay at y = 0.
    heroine->transform().SetPosition({5.0f, 3.0f, 0.0f});

    camera->cameramode = MainScene_Camera::CameraMode::Greed;
    // 10 units per second: half way to x = 2 after 6 frames, there after 12 or 13 (float steps).
    runtime.RunFrames(6);
    EXPECT_NEAR(Position().x, 1.0f, 1e-5f);
    runtime.RunFrames(7);
    EXPECT_EQ(Position(), (Vector3{2.0f, 0.0f, -10.0f}));
    EXPECT_EQ(camera->CameraClamp_Min, (engine::Vector2{-2.0f, 0.0f}));
    EXPECT_EQ(camera->CameraClamp_Max, (engine::Vector2{2.0f, 0.0f}));

    camera->cameramode = MainScene_Camera::CameraMode::Default;
    // The way back is 2 units, 12 frames at 10 per second, plus one frame for float rounding.
    runtime.RunFrames(13);
    EXPECT_EQ(Position(), (Vector3{0.0f, 0.0f, -10.0f}));
}

TEST_F(MainScene_CameraTest, AShakeRunsWholeStepsOnlyFromOneStepAndASizeOfOneHundredth) {
    // The shake's waits have to run in real time, or none of the counts below would be reached.
    engine::Time::SetTimeScale(0.0f);
    struct Case {
        float count;
        float size;
        int steps;
    };
    // The count is cut to whole steps, so 3.7 gives 3 and 0.9 gives none. The size limit is
    // inclusive: 0.01 shakes, 0.005 does not.
    for (Case c : {Case{0.9f, 1.0f, 0}, Case{1.0f, 0.005f, 0}, Case{1.0f, 0.01f, 1}, Case{3.7f, 0.5f, 3}}) {
        SCOPED_TRACE(::testing::Message() << "count " << c.count << ", size " << c.size);
        camera->CameraShake(c.count, c.size);
        if (c.steps == 0) {
            // A start refused for its count or size leaves the counter alone, unlike one dropped
            // for the limit on running shakes.
            EXPECT_EQ(camera->ShakeCount, 0);
            runtime.Step();
            ExpectAtRest();
            continue;
        }
        // The counter holds shakes, not steps: it is 1 for the three-step case too.
        EXPECT_EQ(camera->ShakeCount, 1);
        EXPECT_NE(Position(), (Vector3{0.0f, 0.0f, -10.0f})) << "the first offset applies at once";
        // Three steps take 3 x 4 = 12 frames.
        EXPECT_EQ(FramesUntilShakeEnds(100), c.steps * kFramesPerShakeStep);
        ExpectAtRest();
    }
}

TEST_F(MainScene_CameraTest, AShakeBeyondThreeRunningIsDroppedUntilOneOfThemEnds) {
    engine::Time::SetTimeScale(0.0f);
    for (int shake = 0; shake < 3; ++shake) {
        camera->CameraShake(1.0f, 0.5f);
    }
    // Ten steps make this shake far longer than the others, so it could not go unnoticed if it
    // ran.
    camera->CameraShake(10.0f, 0.5f);
    EXPECT_EQ(camera->ShakeCount, 4) << "the dropped start keeps its increment";

    // The limit is one step's length, so the counter must be back at 0 on frame 4, including the
    // increment of the dropped start; a leftover 1 would give -1.
    EXPECT_EQ(FramesUntilShakeEnds(kFramesPerShakeStep), kFramesPerShakeStep);
    ExpectAtRest();
    // The ten-step shake would move the camera for 40 frames had it run.
    for (int frame = 0; frame < 10 * kFramesPerShakeStep; ++frame) {
        runtime.Step();
        ExpectAtRest();
    }

    // Shows that the drop left nothing behind: the next start counts from 0 and moves the camera
    // at once.
    camera->CameraShake(1.0f, 0.5f);
    EXPECT_EQ(camera->ShakeCount, 1);
    EXPECT_NE(Position(), (Vector3{0.0f, 0.0f, -10.0f}));
}

// Adds what the looks act on: four volumes, two overlays and the warp's particles. Volumes and
// particles start inactive, so whatever is on later was switched on by a look.
class MainScene_CameraLookTest : public MainScene_CameraTest {
protected:
    MainScene_CameraLookTest() {
        // The order matters, because each volume is stored at its own position in PPSvolumeObject
        // and a test reads it back through MainScene_Camera::TimeStop, which has to be the index
        // of "TimeStop", 1.
        const std::array<const char*, 4> profiles = {"TimeExchange", "TimeStop", "Emergency", "TimeWarp"};
        for (size_t look = 0; look < profiles.size(); ++look) {
            GameObject* volume = GameObject::Create(std::string("PPS_") + profiles[look]);
            volume->AddComponent<engine::PostProcessVolume>()->profile = profiles[look];
            volume->SetActive(false);
            camera->PPSvolumeObject[look] = volume;
        }
        camera->TimeStopAnim = MakeOverlay("TimeStopOverlay");
        camera->TimeWarpAnim = MakeOverlay("TimeWarpOverlay");
        GameObject* particles = GameObject::Create("TimeWarpParticle");
        camera->TimeWarpParticle = particles->AddComponent<engine::ParticleSystem>();
        particles->SetActive(false);
    }

    static engine::Animator* MakeOverlay(const char* name) {
        auto* animator = GameObject::Create(name)->AddComponent<engine::Animator>();
        animator->SetController(LookController());
        return animator;
    }
    std::vector<std::string> Shown() const { return lens->ActiveVolumeProfiles(); }
};

TEST_F(MainScene_CameraLookTest, EachLookSwitchesOnTheVolumeOfItsNameAndTheLayer) {
    struct Case {
        // Lambdas without captures convert to this plain function pointer, so a table row can name
        // the method to call.
        void (*look)(MainScene_Camera&);
        const char* profile;
    };
    for (Case c : {Case{[](MainScene_Camera& look) { look.TimeExchangeEffect(); }, "TimeExchange"},
                   Case{[](MainScene_Camera& look) { look.EmergencyEffect(); }, "Emergency"},
                   Case{[](MainScene_Camera& look) { look.TimeWarpEffect_Active(); }, "TimeWarp"}}) {
        // A look leaves its volume on, so without this reset the second case would list two
        // profiles. The layer is switched off as well, so that each look has to enable it itself.
        for (const auto& volume : camera->PPSvolumeObject) {
            volume->SetActive(false);
        }
        lens->postProcessingEnabled = false;
        c.look(*camera);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.profile});
    }
}

TEST_F(MainScene_CameraLookTest, TimeStopOffSwitchesItsVolumeOnButNeitherPlaysNorSwitchesTheLayer) {
    // Passing false is not an undo: it still activates the volume, but leaves the layer and the
    // overlay untouched.
    camera->TimeStopEffectActive(false);
    EXPECT_TRUE(camera->PPSvolumeObject[MainScene_Camera::TimeStop]->activeSelf());
    EXPECT_FALSE(lens->postProcessingEnabled);
    EXPECT_EQ(camera->TimeStopAnim->currentStateName(), "Idle");
    EXPECT_FALSE(camera->TimeStopAnim->GetBool("TimeStopActive"));

    // The volume is already active from the first call; what this one adds is the layer, the
    // overlay's state and its parameter.
    camera->TimeStopEffectActive(true);
    EXPECT_EQ(Shown(), std::vector<std::string>{"TimeStop"});
    EXPECT_EQ(camera->TimeStopAnim->currentStateName(), "EffectActive");
    EXPECT_TRUE(camera->TimeStopAnim->GetBool("TimeStopActive"));
}

TEST_F(MainScene_CameraLookTest, TheTimeWarpEndsItsEmissionAtOnceAndItsParticlesTenRealSecondsLater) {
    // Stopped game time proves that the ten seconds are counted in real time.
    engine::Time::SetTimeScale(0.0f);
    camera->TimeWarpEffect_Active();
    engine::ParticleSystem& particles = *camera->TimeWarpParticle;
    ASSERT_TRUE(particles.gameObject().activeSelf());
    EXPECT_TRUE(particles.emission.enabled);
    EXPECT_TRUE(camera->TimeWarpAnim->GetBool("TimeStopActive"));

    // Only the emission and the overlay's flag end here; the particle object stays active, so
    // particles already in the air can live on.
    camera->TimeWarpEffect_End();
    EXPECT_FALSE(particles.emission.enabled);
    EXPECT_FALSE(camera->TimeWarpAnim->GetBool("TimeStopActive"));
    // 599 frames are 9.98 s, one frame short of the end.
    runtime.RunFrames(599);
    EXPECT_TRUE(particles.gameObject().activeSelf());
    runtime.Step();
    EXPECT_FALSE(particles.gameObject().activeSelf()) << "600 frames are 10 seconds";
    EXPECT_EQ(Shown(), std::vector<std::string>{"TimeWarp"}) << "the look ends through its own content";
}

}  // namespace
}  // namespace game
