// A canvas kept across a camera change finds the new main camera the next frame.
#include "game/ui/hub/CanvasCameraSetter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

// Follows one canvas through the loss of its main camera and the arrival of another. The setter
// takes its canvas and the tagged camera as soon as it is added, before a frame has run; after
// that a frame has to pass for a change to show. The camera must therefore exist before the setter
// is added for the first check to hold.
engine::Camera* MakeMainCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag(std::string(engine::Camera::kMainCameraTag));
    return object->AddComponent<engine::Camera>();
}

TEST(CanvasCameraSetter, TakesTheMainCameraAndTheNextOneWhenItGoes) {
    engine::Runtime runtime;
    engine::Camera* first = MakeMainCamera();
    engine::GameObject* object = engine::GameObject::Create("Canvas");
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    auto* setter = object->AddComponent<CanvasCameraSetter>();
    EXPECT_EQ(setter->canvas.get(), canvas);
    EXPECT_EQ(canvas->worldCamera.get(), first);
    runtime.Step();
    engine::Destroy(&first->gameObject());
    // One frame after the destroy the canvas holds null, not the old camera, and the setter keeps
    // looking: the next camera is taken without a call from outside.
    runtime.Step();
    EXPECT_EQ(canvas->worldCamera, nullptr) << "no main camera to take";
    engine::Camera* second = MakeMainCamera();
    runtime.Step();
    EXPECT_EQ(canvas->worldCamera.get(), second);
}

}  // namespace
}  // namespace game
