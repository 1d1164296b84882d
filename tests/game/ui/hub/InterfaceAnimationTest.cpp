// The interface animation components in unscaled time: the tap effect's hold on its tenth frame, a
// looping frame animation, pop-ins and fades reaching their end values on the frame worked out for
// 1/60 s steps, the random pop-in, and the reroll dissolves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/PixelDissolve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/ui/hub/ImageAnim.h"
#include "game/ui/hub/ImageRotater.h"
#include "game/ui/hub/RerollEffectAnim.h"
#include "game/ui/hub/RerollEffectObj.h"
#include "game/ui/hub/UI_Anim_DelayController.h"
#include "game/ui/hub/UI_Anim_ImageAlphaLerp.h"
#include "game/ui/hub/UI_Anim_ImageSizeLerp.h"
#include "game/ui/hub/UI_Anim_RandomPopRect.h"

namespace game {
namespace {

using engine::GameObject;

// Steps the interface animation components frame by frame and checks on which frame each reaches
// its end state. Each test gets its own runtime, sets a component's fields, starts it by a call,
// by enabling its object or simply by stepping, and then counts frames. The counts come from
// speeds, steps of 1/60 s and single precision rounding, so a change to any of these moves the
// expected frame. Several tests set the time scale to zero first, which shows that the component
// runs on unscaled time.
class InterfaceAnimationTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

// The names carry their index, so a sprite check reads as a position in the list: Frames(12) gives
// Tap_0 to Tap_11.
std::vector<std::string> Frames(int count) {
    std::vector<std::string> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back("Tap_" + std::to_string(i));
    }
    return frames;
}

// Holds a twelve-frame tap effect and the touch manager whose isTouch flag stands in for the
// finger. The effect is given no pointer to the manager; the tests steer it through that flag
// alone.
class TapEffectTest : public InterfaceAnimationTest {
protected:
    TapEffectTest() {
        touch = GameObject::Create("TouchInputManager")->AddComponent<TouchInputManager>();
        GameObject* object = GameObject::Create("TapEffect");
        image = object->AddComponent<engine::Image>();
        tap = object->AddComponent<ImageAnim>();
        tap->SpriteList = Frames(12);
        tap->AnimFrameCount = 0.01f;  // one frame of the list per display frame
        // One frame passes before any test body, so the hidden image checked first is the state
        // after the effect's first update.
        runtime.Step();
    }

    TouchInputManager* touch = nullptr;
    engine::Image* image = nullptr;
    ImageAnim* tap = nullptr;
};

TEST_F(TapEffectTest, StartsHiddenAndHoldsItsTenthFrameWhileTheFingerIsDown) {
    EXPECT_FALSE(image->enabled());
    touch->isTouch = true;
    tap->EffectPlay();
    EXPECT_TRUE(image->enabled());

    // One sprite per frame: Tap_0 on the first frame, Tap_9 on the tenth, where the held finger
    // stops it.
    runtime.RunFrames(10);
    EXPECT_EQ(image->sprite, "Tap_9");
    EXPECT_LT(image->color.a, 1.0f);
    // Without the hold, twenty more frames would run well past the twelve entries and hide the
    // image.
    runtime.RunFrames(20);
    EXPECT_EQ(image->sprite, "Tap_9");

    // Letting go resumes from the held frame, so the very next step shows Tap_10 and nothing is
    // skipped or replayed.
    touch->isTouch = false;
    runtime.Step();
    EXPECT_EQ(image->sprite, "Tap_10");
    runtime.Step();
    EXPECT_EQ(image->sprite, "Tap_11");
    EXPECT_TRUE(image->enabled());
    runtime.Step();  // the end of the list takes a frame of its own
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(tap->OnEffecting);
}

// The finger is down as in the hold test, but at time scale zero the tenth frame does not stop the
// effect: twelve frames reach Tap_11 and the thirteenth hides the image.
TEST_F(TapEffectTest, DoesNotHoldWhileTheGameIsPaused) {
    touch->isTouch = true;
    engine::Time::SetTimeScale(0.0f);
    tap->EffectPlay();
    runtime.RunFrames(12);
    EXPECT_EQ(image->sprite, "Tap_11");
    runtime.Step();
    EXPECT_FALSE(image->enabled());
}

TEST_F(InterfaceAnimationTest, ALoopingAnimationShowsItsFirstFrameForTwoPeriodsAndStartsOver) {
    GameObject* object = GameObject::Create("Sparkle");
    engine::Image* image = object->AddComponent<engine::Image>();
    ImageAnim* anim = object->AddComponent<ImageAnim>();
    anim->animmode = ImageAnim::AnimMode::NormalAnimation;
    anim->SpriteList = Frames(2);
    anim->AnimFrameCount = 0.02f;  // more than one display frame, less than two

    std::vector<std::string> shown;
    for (int frame = 0; frame < 8; ++frame) {
        runtime.Step();
        shown.push_back(image->sprite);
    }
    // Frame 1 starts it on Tap_0; 2 shows Tap_0 again; 4 Tap_1; 5 ends the pass; 7 Tap_0.
    EXPECT_EQ(shown, (std::vector<std::string>{"Tap_0", "Tap_0", "Tap_0", "Tap_1", "Tap_1", "Tap_1", "Tap_0",
                                               "Tap_0"}));
    // Unlike the tap effect, which disables its image at the end of the list, a looping animation
    // keeps it enabled.
    EXPECT_TRUE(image->enabled());
}

TEST_F(InterfaceAnimationTest, ASizePopInFadesInOnTimeAndItsAutoCloseHidesTheTargetAtAlpha01) {
    GameObject* window = GameObject::Create("GetPopUp");
    GameObject* object = GameObject::Create("Panel", window);
    engine::RectTransform::Of(*object).SetSize({200.0f, 100.0f});
    engine::CanvasGroup* group = object->AddComponent<engine::CanvasGroup>();
    auto* pop = object->AddComponent<UI_Anim_ImageSizeLerp>();
    // The object hidden at the end is the parent, not the panel that carries the animation.
    pop->DisableTarget = window;
    pop->isAutoElase = true;
    // Switching off and on starts the pop-in with the fields set above. The opening state, alpha 0
    // and a size of 0 x 1000, is in place at once, before a frame has run.
    object->SetActive(false);
    object->SetActive(true);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(rect.size(), (engine::Vector2{0.0f, 1000.0f}));

    // The distance runs from 0 x 1000 to 200 x 100, the root of 200² + 900², about 922. At 83.3
    // units per frame eleven frames cover 917, so the twelfth lands on the target.
    runtime.RunFrames(11);  // 922 units at 5000 per second: 12 frames
    EXPECT_NE(rect.size(), (engine::Vector2{200.0f, 100.0f}));
    runtime.Step();
    EXPECT_EQ(rect.size(), (engine::Vector2{200.0f, 100.0f}));
    // 11 + 1 + 17 frames make 29, where alpha is 29/30; the next frame completes it.
    runtime.RunFrames(17);  // alpha 2 per second: 1 on frame 30
    EXPECT_LT(group->alpha(), 1.0f);
    runtime.Step();
    EXPECT_EQ(group->alpha(), 1.0f);

    // 5 s of 1/60 s run out on frame 300, which already fades by 1/12; 11 such steps reach 0.0833.
    runtime.RunFrames(269);
    EXPECT_FALSE(pop->isElase);
    runtime.Step();
    EXPECT_TRUE(pop->isElase);
    // Ten fading steps have now run, counting the one on frame 300, and leave an alpha of 2/12 or
    // 0.167, still above 0.1. The eleventh drops below it and hides the window.
    runtime.RunFrames(9);
    EXPECT_TRUE(window->activeSelf());
    runtime.Step();
    EXPECT_FALSE(window->activeSelf());
}

// The image's own alpha, 0.8, is the upper end of the fade and DefaultAlpha the lower. Enabling
// sets the lower one at once and leaves red, green and blue alone.
TEST_F(InterfaceAnimationTest, AnAlphaFadeLerpsToTheImagesOwnColourAndBackAfterCloseStart) {
    GameObject* object = GameObject::Create("Glow");
    engine::Image* image = object->AddComponent<engine::Image>();
    image->color = {0.5f, 0.25f, 1.0f, 0.8f};
    auto* fade = object->AddComponent<UI_Anim_ImageAlphaLerp>();
    fade->DefaultAlpha = 0.2f;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(image->color, (engine::Color{0.5f, 0.25f, 1.0f, 0.2f}));

    engine::Time::SetTimeScale(0.0f);
    runtime.Step();  // lerp by 5/60
    EXPECT_NEAR(image->color.a, 0.2f + 0.6f / 12.0f, 1e-6f);
    // Each frame closes a twelfth of the remaining gap, so the value approaches its end without a
    // fixed arrival frame. After 300 frames the rest is far below the tolerance.
    runtime.RunFrames(300);
    EXPECT_NEAR(image->color.a, 0.8f, 1e-5f);
    fade->CloseStart();
    runtime.RunFrames(300);
    EXPECT_NEAR(image->color.a, 0.2f, 1e-5f);
}

// The chosen axes drop to zero at once and the others keep their scale, so X leaves the 3 of the y
// axis. The scale set before the call is the one it must grow back to.
TEST_F(InterfaceAnimationTest, ARandomPopInCollapsesItsAxesAndGrowsBackWithinItsDelayAndGrowth) {
    struct Case {
        UI_Anim_RandomPopRect::OpenType type;
        engine::Vector3 collapsed;
    };
    const Case cases[] = {{UI_Anim_RandomPopRect::OpenType::XY, {0.0f, 0.0f, 1.0f}},
                          {UI_Anim_RandomPopRect::OpenType::X, {0.0f, 3.0f, 1.0f}},
                          {UI_Anim_RandomPopRect::OpenType::Y, {2.0f, 0.0f, 1.0f}}};
    for (const Case& test : cases) {
        GameObject* object = GameObject::Create("Icon");
        object->transform().SetLocalScale({2.0f, 3.0f, 1.0f});
        auto* pop = object->AddComponent<UI_Anim_RandomPopRect>();
        pop->opentype = test.type;
        pop->UI_Animation();
        EXPECT_EQ(object->transform().localScale(), test.collapsed);
        // The delay is random, so only its range can be checked. The upper bound is also what
        // makes the 75 frames below enough: 30 + 44 is 74, with one to spare.
        EXPECT_GE(pop->RandomDelay, 0.0f);
        EXPECT_LE(pop->RandomDelay, 0.5f);
        // At most 0.5 s of delay (30 frames) and 3.61 units at 5 per second (44 frames).
        runtime.RunFrames(75);
        EXPECT_EQ(object->transform().localScale(), (engine::Vector3{2.0f, 3.0f, 1.0f}));
    }
}

// The rate is 1.5 per second, which is 0.025 per 1/60 s frame.
TEST_F(InterfaceAnimationTest, ARerollDissolveComesBackWholeAt15PerSecond) {
    GameObject* object = GameObject::Create("RerollIcon");
    auto* dissolve = object->AddComponent<engine::PixelDissolve>();
    auto* reroll = object->AddComponent<RerollEffectObj>();
    engine::Time::SetTimeScale(0.0f);
    reroll->Effected();
    EXPECT_EQ(dissolve->value(), 0.0f);
    runtime.RunFrames(40);  // 0.025 per frame: 0.99999958 after 40 frames in single precision
    EXPECT_LT(dissolve->value(), 1.0f);
    // The 41st step would overshoot to about 1.025, so the exact 1 also shows that the value is
    // capped.
    runtime.Step();
    EXPECT_EQ(dissolve->value(), 1.0f);
}

// The limit is tested after the frame's step is added. From 0.94 the first frame gives 0.965 and
// the object survives; the second gives 0.99 and removes it. From 0.95 the first frame already
// gives 0.975.
TEST_F(InterfaceAnimationTest, AOneShotDissolveRemovesItselfOnTheFrameItReaches097) {
    struct Case {
        float start;
        int framesAlive;  // frames after which it still exists
    };
    // From 0: 0.95 after 38 frames, 0.975 after 39.
    const Case cases[] = {{0.0f, 38}, {0.97f, 0}, {0.95f, 0}, {0.94f, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.start);
        GameObject* object = GameObject::Create("RerollFlash");
        object->AddComponent<engine::PixelDissolve>()->SetValue(test.start);
        object->AddComponent<RerollEffectAnim>();
        // The reference turns false once the object is destroyed, which the raw pointer could not
        // show.
        engine::Ref<GameObject> flash = object;
        runtime.RunFrames(test.framesAlive);
        EXPECT_TRUE(flash);
        runtime.Step();
        EXPECT_FALSE(flash);
    }
}

TEST_F(InterfaceAnimationTest, ADelayedAnimatorRestsUntilItsDelayHasRunOutAfterEachEnabling) {
    GameObject* object = GameObject::Create("Badge");
    auto* animator = object->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Active", 1.0f, true, 60.0f, {}}, {"Default", 1.0f, true, 60.0f, {}}};
    animator->SetController(controller);
    auto* delay = object->AddComponent<UI_Anim_DelayController>();
    delay->DelayTime = 0.25f;
    // No random share, so the delay is exactly 0.25 s and the frame can be worked out.
    delay->RandomTime = 0.0f;
    engine::Time::SetTimeScale(0.0f);
    // The second pass begins with the animator in Active, so finding Default after the enabling
    // proves that each enabling puts it back and starts the delay again.
    for (int opening = 0; opening < 2; ++opening) {
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(animator->currentStateName(), "Default");
        runtime.RunFrames(15);  // 0.25 less 15 steps of 1/60 leaves 1.1e-8 in single precision
        EXPECT_EQ(animator->currentStateName(), "Default");
        // The tiny remainder left after fifteen steps costs one more whole frame.
        runtime.Step();
        EXPECT_EQ(animator->currentStateName(), "Active");
    }
}

// Thirty frames are half a second, so 90 degrees per second turns each by 45. The ring starts at
// 10 and ends at 55: the turn is added to each rectangle's own angle instead of setting one angle
// for all.
TEST_F(InterfaceAnimationTest, ARotaterTurnsEachRectangleAboutItsOwnAxisWhilePaused) {
    GameObject* gear = GameObject::Create("Gear");
    GameObject* ring = GameObject::Create("Ring");
    ring->transform().SetLocalRotation(10.0f);
    auto* rotater = GameObject::Create("Rotater")->AddComponent<ImageRotater>();
    rotater->RotateSpeed = 90.0f;
    rotater->TargetRect = {&engine::RectTransform::Of(*gear), &engine::RectTransform::Of(*ring)};
    engine::Time::SetTimeScale(0.0f);
    runtime.RunFrames(30);
    EXPECT_NEAR(gear->transform().localRotation(), 45.0f, 1e-3f);
    EXPECT_NEAR(ring->transform().localRotation(), 55.0f, 1e-3f);
}

}  // namespace
}  // namespace game
