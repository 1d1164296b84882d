/*
 * Checks an orthographic camera's conversions between world, viewport and screen, the choice of
 * the main camera, and what depends on it. MakeMainCamera gives the tests one known view, and the
 * expected numbers are worked out from its position, size and aspect. Sprite visibility is asked
 * of the sprite but decided by the main camera's view, so the sprite test needs a camera first.
 * The runtime is stepped only where a destroyed object has to be gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // A 1080 x 1920 portrait screen showing 6.4 units of height around (1, 2).
    Camera* MakeMainCamera() {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform().SetPosition({1.0f, 2.0f, -10.0f});
        auto* camera = object->AddComponent<Camera>();
        // This is half the visible height, so the view reaches 3.2 units up and down. Width
        // follows from the aspect: 3.2 * 1080 / 1920 = 1.8 units to each side.
        camera->orthographicSize = 3.2f;
        return camera;
    }

    Runtime runtime;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, ConversionsMapTheViewAndRoundTrip) {
    Camera* camera = MakeMainCamera();
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
    // The resulting z is the distance in front of the camera: 0 - (-10) = 10. Converting back
    // needs that distance, which is why the viewport point below carries z = 10 to land on world z
    // = 0.
    ExpectNear(camera->WorldToViewportPoint({1.0f, 2.0f, 0.0f}), {0.5f, 0.5f, 10.0f});
    ExpectNear(camera->ViewportToWorldPoint({0.0f, 1.0f, 10.0f}), {1.0f - 1.8f, 2.0f + 3.2f, 0.0f});
    // Screen y grows upwards from the bottom edge, so the view's lower right corner is (1080, 0).
    ExpectNear(camera->WorldToScreenPoint({1.0f + 1.8f, 2.0f - 3.2f, 0.0f}), {1080.0f, 0.0f, 10.0f});

    const Vector3 worldPoints[] = {
        {0.0f, 0.0f, 0.0f}, {-3.5f, 7.25f, 0.0f}, {1.0f, 2.0f, 5.0f}, {100.0f, -40.0f, 0.0f}};
    for (Vector3 world : worldPoints) {
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world);
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
    }
    // Turning the screen to landscape keeps the half height of 3.2 and widens the half width to
    // 3.2 * 16 / 9, about 5.69.
    camera->pixelWidth = 1920;
    camera->pixelHeight = 1080;
    ExpectNear(camera->ScreenToWorldPoint({1920.0f, 1080.0f, 10.0f}),
               {1.0f + 3.2f * 16.0f / 9.0f, 5.2f, 0.0f});
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never main";
    Camera* first = MakeMainCamera();
    Camera* second = MakeMainCamera();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Destroy alone is not relied on here: the step lets it take effect. The result is then null
    // although the first camera still exists, because it is disabled.
    Destroy(&second->gameObject());
    runtime.Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, VolumesApplyOnlyWhileActiveAndTheLayerIsOn) {
    Camera* camera = MakeMainCamera();
    GameObject* timeStop = GameObject::Create("TimeStop");
    timeStop->AddComponent<PostProcessVolume>()->profile = "TimeStop";
    GameObject* warp = GameObject::Create("TimeWarp");
    warp->AddComponent<PostProcessVolume>()->profile = "TimeWarp";
    warp->SetActive(false);
    // TimeStop is already active, yet the list stays empty until the camera's own post-processing
    // switch is on.
    EXPECT_TRUE(camera->ActiveVolumeProfiles().empty());
    camera->postProcessingEnabled = true;
    EXPECT_EQ(camera->ActiveVolumeProfiles(), (std::vector<std::string>{"TimeStop"}));
    warp->SetActive(true);
    EXPECT_EQ(camera->ActiveVolumeProfiles(), (std::vector<std::string>{"TimeStop", "TimeWarp"}));
}

TEST_F(CameraTest, SpriteIsVisibleWhileItsBoundsOverlapTheMainView) {
    GameObject* object = GameObject::Create("Sprite");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->size = {1.0f, 0.2f};
    EXPECT_FALSE(sprite->isVisible()) << "no main camera";
    MakeMainCamera();  // sees x in [-0.8, 2.8], y in [-1.2, 5.2]

    struct Case {
        Vector3 position;
        float rotation;
        bool visible;
    };
    // At x = 3.2 the sprite's left edge is 2.7, inside the view's 2.8; at 3.4 it is 2.9, outside.
    // At y = 5.35 the lower edge is 5.25, above the view's 5.2, but turned by 90 degrees the long
    // side hangs down to 4.85.
    const Case cases[] = {
        {{1.0f, 2.0f, 0.0f}, 0.0f, true},   {{3.2f, 2.0f, 0.0f}, 0.0f, true},  // half a unit reaches in
        {{3.4f, 2.0f, 0.0f}, 0.0f, false},  {{1.0f, 5.35f, 0.0f}, 0.0f, false},
        {{1.0f, 5.35f, 0.0f}, 90.0f, true},  // turned upright, it reaches down into the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.y << " @" << c.rotation);
        object->transform().SetPosition(c.position);
        object->transform().SetRotation(c.rotation);
        EXPECT_EQ(sprite->isVisible(), c.visible);
    }
    // Back in the middle of the view, so that only the disabled component can make it invisible.
    object->transform().SetPosition({1.0f, 2.0f, 0.0f});
    object->transform().SetRotation(0.0f);
    sprite->SetEnabled(false);
    EXPECT_FALSE(sprite->isVisible());
}

}  // namespace
}  // namespace engine
