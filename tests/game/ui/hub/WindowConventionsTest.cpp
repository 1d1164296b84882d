// Opening and closing are guarded by isOpen, a closing window stops taking input at once, and the end
// of its close animation hides or destroys it.
#include "game/ui/hub/WindowConventions.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/flow/MainScene_Camera.h"
#include "game/ui/hub/MiniPopUp.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

using WindowConventionsTest = HubFixture;

// The members are initialised in this order, and group needs root to exist. parts() returns a
// temporary, yet the tests see isOpen change after a call, so the parts refer to this window's
// flag and must not outlive it. The third part stays null, so the steps have to work without it.
struct TestWindow {
    engine::GameObject* root = engine::GameObject::Create("Window");
    engine::CanvasGroup* group = root->AddComponent<engine::CanvasGroup>();
    bool isOpen = false;
    WindowParts parts() { return {isOpen, group, nullptr}; }
};

TEST_F(WindowConventionsTest, SecondOpenAndSecondCloseChangeNothing) {
    TestWindow window;
    EXPECT_TRUE(OpenWindowSteps(window.parts()));
    EXPECT_TRUE(window.isOpen);
    EXPECT_TRUE(window.group->interactable);
    EXPECT_TRUE(window.group->blocksRaycasts);
    // The false result is how a caller learns that the window was already open and nothing was
    // done.
    EXPECT_FALSE(OpenWindowSteps(window.parts()));

    EXPECT_TRUE(CloseWindowSteps(window.parts()));
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(window.group->interactable);
    EXPECT_FALSE(window.group->blocksRaycasts);
    // A close during the close animation leaves the window as the first close did.
    window.group->interactable = true;
    // The flag was set to true by hand as a marker: a second close that ran its steps again would
    // have put it back to false.
    EXPECT_FALSE(CloseWindowSteps(window.parts()));
    EXPECT_TRUE(window.group->interactable);
}

TEST_F(WindowConventionsTest, TheCloseAnimationsEndHidesOrDestroysItsTarget) {
    struct Case {
        WindowAnimDisabler::CloseType closetype;
        bool kept;
    };
    for (Case c : {Case{WindowAnimDisabler::CloseType::Disable, true},
                   Case{WindowAnimDisabler::CloseType::Destroy, false}}) {
        SCOPED_TRACE(static_cast<int>(c.closetype));
        // A Ref turns false once its object is destroyed, so it can be tested afterwards where a
        // plain pointer would dangle.
        engine::Ref<engine::GameObject> window = engine::GameObject::Create("Window");
        auto* disabler =
            engine::GameObject::Create("Frame", window.get())->AddComponent<WindowAnimDisabler>();
        // The component sits on a child frame but acts on its target, here the whole window above
        // it.
        disabler->TargetObj = window;
        disabler->closetype = c.closetype;
        // The method is found by its name in a string, so renaming it would go unnoticed until
        // this runs.
        disabler->gameObject().SendMessage("ObjectDisable");
        // Destruction is checked one frame later, which leaves room for it to be carried out at
        // the end of the frame.
        Frames(1);
        EXPECT_EQ(static_cast<bool>(window), c.kept);
        if (window) {
            EXPECT_FALSE(window->activeSelf());
        }
    }
}

TEST_F(WindowConventionsTest, PostProcessingGoesOffWithTheWindowAlsoWhenDestroyed) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* layer = cameraObject->AddComponent<engine::Camera>();
    // The disabler is never handed this camera, so it has to reach the layer through
    // MainScene_Camera, and PPS_Layer must be set before the window closes.
    cameraObject->AddComponent<MainScene_Camera>()->PPS_Layer = layer;
    for (auto command : {WindowAnimDisabler::Command::None, WindowAnimDisabler::Command::PPS_off}) {
        // Each round starts with the effect on, so a false at the end can only come from that
        // round's command.
        layer->postProcessingEnabled = true;
        engine::GameObject* window = engine::GameObject::Create("Window");
        auto* disabler = window->AddComponent<WindowAnimDisabler>();
        // Here the target is the disabler's own object, so destroying it takes the component
        // along. The command still has to take effect.
        disabler->TargetObj = window;
        disabler->closetype = WindowAnimDisabler::CloseType::Destroy;
        disabler->command = command;
        disabler->ObjectDisable();
        Frames(1);
        EXPECT_EQ(layer->postProcessingEnabled, command == WindowAnimDisabler::Command::None);
    }
}

}  // namespace
}  // namespace game
