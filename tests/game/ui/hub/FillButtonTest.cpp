// The hold-to-confirm button: completion on the frame the hold reaches its time (also at time scale
// 0), the shared lock, a release while the lock is closed, exactly one handler call, its sounds and
// its pulse.
#include "game/ui/hub/FillButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ConfigHolder.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "tests/engine/io/TempDataFolder.h"

namespace game {
namespace {

using engine::GameObject;

// The window that handles a completed hold; it may fire the button again from inside the handler.
class BuyHandler : public engine::Behaviour {
public:
    // Holds one entry per handler call, so its length shows a double call as well as a missing
    // one.
    std::vector<int> received;
    FillButton* submitAgain = nullptr;

    // The count is noted before the button is fired again, so a nested call that got through would
    // show up as a second entry.
    void Buy(int count) {
        received.push_back(count);
        if (submitAgain != nullptr) {
            submitAgain->PushSubmit();
        }
    }
    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override {
        static const engine::MessageTable<BuyHandler> table{{"Buy", &BuyHandler::Buy}};
        return table.Dispatch(*this, method, argument);
    }
};

// The lock is static and outlives a test, so one test may leave it closed for the next. The
// buttons made in the constructor open it again as they are enabled. The handler has to exist
// before them, because MakeButton stores its object as their target.
class FillButtonTest : public ::testing::Test {
protected:
    FillButtonTest() {
        engine::Resources::RegisterTemplate(std::string(SoundPool::kVoiceTemplatePath),
                                            {"SoundObject", [](GameObject& root) {
                                                 root.AddComponent<engine::AudioSource>();
                                                 root.AddComponent<SoundObject>();
                                             }});
        sounds = GameObject::Create("SoundPool")->AddComponent<SoundPool>();
        // The order is the index the sound presets pick by: the press is expected to play entry 2,
        // "Refuse", and the completion entry 1, "Close".
        for (const char* name : {"Tap", "Close", "Refuse"}) {
            sounds->SE_List.push_back(engine::AudioClip::Silent(name, 48000, 1, 48000));
        }
        handler = GameObject::Create("ShopWindow")->AddComponent<BuyHandler>();
        buy = MakeButton("BuyButton");
        other = MakeButton("RerollButton");
        // Runs the buttons' first frame, which also starts the pulse that the pulse test measures.
        runtime.Step();
    }

    FillButton* MakeButton(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<engine::Button>();
        // The fill child, its sprite and its size are set before the FillButton is added. The
        // button finds the child by name and takes the pulse's sprite and default size from it.
        GameObject* fill = GameObject::Create(FillButton::kFillImageName, object);
        engine::Image* image = fill->AddComponent<engine::Image>();
        image->sprite = "UI/FillBar";
        engine::RectTransform::Of(*fill).SetSize({100.0f, 50.0f});
        auto* button = object->AddComponent<FillButton>();
        button->SendTarget = &handler->gameObject();
        button->SendMethod = "Buy";
        button->SendInt = 7;
        // A fixed time keeps the hold at 0.3 s without a ConfigHolder, which this fixture doesn't
        // create.
        button->SubmitTimeFixed = true;
        button->SubmitTimeFixed_Time = 0.3f;
        return button;
    }

    // The clips of the voices playing now, with their pitch.
    std::vector<std::pair<std::string, float>> Playing() const {
        std::vector<std::pair<std::string, float>> playing;
        sounds->ForEachVoice([&](SoundObject& voice) {
            const auto* source = voice.GetComponent<engine::AudioSource>();
            // Pooled voices that are inactive or have no clip are idle and are left out.
            if (voice.gameObject().activeSelf() && source->clip() != nullptr) {
                playing.emplace_back(source->clip()->name(), source->pitch());
            }
        });
        return playing;
    }

    // Declared before the audio runtime, which takes a reference to it: members are built in this
    // order and destroyed in reverse.
    engine::Runtime runtime;
    engine::AudioRuntime audio{runtime};
    SoundPool* sounds = nullptr;
    BuyHandler* handler = nullptr;
    FillButton* buy = nullptr;
    FillButton* other = nullptr;
};

TEST_F(FillButtonTest, EnablingAButtonOpensTheLockThatIsClosedAtStart) {
    FillButton::PushEnabled = false;
    // The button is already active, so it has to be switched off first for the second call to
    // enable it.
    other->gameObject().SetActive(false);
    other->gameObject().SetActive(true);
    EXPECT_TRUE(FillButton::PushEnabled);
}

TEST_F(FillButtonTest, AHoldOf03SecondsCompletesOnFrame18InUnscaledTimeAlsoWhilePaused) {
    // 18 frames of 1/60 s add up to 0.30000004 in single precision, 17 to 0.28333336.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine::Time::SetTimeScale(timeScale);
        handler->received.clear();
        other->gameObject().SetActive(false);
        other->gameObject().SetActive(true);  // reopens the lock the previous pass closed

        buy->GetComponent<engine::Button>()->onPointerDown.Invoke();
        runtime.RunFrames(17);
        EXPECT_TRUE(handler->received.empty());
        // The fill is the held share of the hold time: 17 of 18 frames, about 0.944.
        EXPECT_NEAR(buy->FillImage->fillAmount(), 17.0f / 18.0f, 1e-5f);

        runtime.Step();
        EXPECT_EQ(handler->received, std::vector<int>{7});
        EXPECT_FALSE(FillButton::PushEnabled);
        EXPECT_FALSE(buy->isPush);
        EXPECT_EQ(buy->FillImage->fillAmount(), 0.0f);
    }
}

TEST_F(FillButtonTest, ACompletionCallsItsHandlerOnceAndLocksEveryButtonUntilOneIsEnabled) {
    handler->submitAgain = buy;  // a submit from inside the handler, while the first is in flight
    buy->PushDown();
    runtime.RunFrames(18);
    ASSERT_EQ(handler->received, std::vector<int>{7});

    // The lock stays closed after the completion. The same button's submit and the other button's
    // press are both dropped, though 30 frames would be enough for a full 18-frame hold.
    buy->PushSubmit();
    other->PushDown();
    runtime.RunFrames(30);
    EXPECT_EQ(handler->received, std::vector<int>{7});
    EXPECT_FALSE(other->isPush);

    other->gameObject().SetActive(false);
    other->gameObject().SetActive(true);
    EXPECT_TRUE(FillButton::PushEnabled);
    // Cleared so that the handler doesn't fire again. The submit needs no hold and adds exactly
    // one more 7, which shows that enabling one button opened the lock for the others too.
    handler->submitAgain = nullptr;
    other->PushSubmit();
    EXPECT_EQ(handler->received, (std::vector<int>{7, 7}));
}

TEST_F(FillButtonTest, AReleaseWhileTheLockIsClosedEndsTheHoldForGood) {
    buy->PushDown();
    runtime.RunFrames(17);  // one frame short of completing
    FillButton::PushEnabled = false;
    // The release must end the hold even though the lock is closed. If it were ignored, the hold
    // would go on once the lock opens and complete one frame later.
    buy->PushUp();
    FillButton::PushEnabled = true;

    runtime.RunFrames(40);
    EXPECT_TRUE(handler->received.empty());
    EXPECT_FALSE(buy->isPush);
    EXPECT_EQ(buy->PushTime, 0.0f);
}

TEST_F(FillButtonTest, AHeldButtonDrainsWhileLockedAndAReleasedOneDrainsAtTheSpeedItFilled) {
    buy->PushDown();
    runtime.RunFrames(10);
    FillButton::PushEnabled = false;
    // The hold filled to 10/60 s and loses one frame's time per locked frame, leaving 6/60. The
    // press itself is kept, so isPush stays true. After the release two more frames drain it to
    // 4/60.
    runtime.RunFrames(4);
    EXPECT_TRUE(buy->isPush);
    EXPECT_NEAR(buy->PushTime, 6.0f / 60.0f, 1e-6f);

    FillButton::PushEnabled = true;
    buy->PushUp();
    runtime.RunFrames(2);
    EXPECT_NEAR(buy->PushTime, 4.0f / 60.0f, 1e-6f);
    buy->PushDown();  // resumes from the drained value: 14 more frames reach 0.3
    runtime.RunFrames(13);
    EXPECT_TRUE(handler->received.empty());
    runtime.Step();
    EXPECT_EQ(handler->received, std::vector<int>{7});
}

TEST_F(FillButtonTest, ADisabledButtonIgnoresPressAndSubmit) {
    buy->isEnabled = false;
    buy->PushDown();
    buy->PushSubmit();
    runtime.RunFrames(30);
    EXPECT_FALSE(buy->isPush);
    EXPECT_TRUE(handler->received.empty());
    // A disabled button must not close the shared lock either, or it would block the others.
    EXPECT_TRUE(FillButton::PushEnabled);
}

TEST_F(FillButtonTest, ThePressPlaysPreset2AndTheConfirmedEndPreset1) {
    buy->PushDown();
    EXPECT_EQ(Playing(), (std::vector<std::pair<std::string, float>>{{"Refuse", 1.0f}}));
    // Silences the press's own sound, so that the list after the hold has only what the completion
    // started.
    sounds->StopAllSE();
    runtime.RunFrames(18);
    EXPECT_EQ(Playing(), (std::vector<std::pair<std::string, float>>{{"Close", 1.25f}}));
}

TEST_F(FillButtonTest, PushActiveObjIsShownOnlyWhileHeld) {
    GameObject* glow = GameObject::Create("Glow", &buy->gameObject());
    buy->PushActiveObj = glow;
    buy->PushDown();
    EXPECT_TRUE(glow->activeSelf());
    buy->PushUp();
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(FillButtonTest, TheHoldTimeIsThePlayersOptionUnlessFixed) {
    engine::TempDataFolder data;
    ConfigHolder* config = GameObject::Create("ConfigHolder")->AddComponent<ConfigHolder>();
    runtime.Step();
    config->FillButtonSubmitTime = 0.5f;
    // HoldTime picks its source at each call, so switching the flag takes effect at once: 0.5 from
    // the option, then 0.3 from the fixed time.
    buy->SubmitTimeFixed = false;
    EXPECT_EQ(buy->HoldTime(), 0.5f);
    buy->SubmitTimeFixed = true;
    EXPECT_EQ(buy->HoldTime(), 0.3f);
}

TEST_F(FillButtonTest, ASpecialButtonIsErasedByItsCompletionUntilReloaded) {
    GameObject* object = GameObject::Create("GachaButton");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* animator = object->AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // Both states need to be in the controller under the names the button plays, since the test
    // reads the current state back by name.
    controller->states = {{FillButton::kSpPopState, 1.0f, false, 60.0f, {}},
                          {FillButton::kSpElaseState, 1.0f, false, 60.0f, {}}};
    animator->SetController(controller);
    auto* special = object->AddComponent<FillButton>();
    special->isSpButton = true;
    special->canvasgroup = group;
    special->SpAnim = animator;
    special->SendTarget = &handler->gameObject();
    special->SendMethod = "Buy";
    special->SendInt = 3;

    special->PushSubmit();
    EXPECT_EQ(handler->received, std::vector<int>{3});
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(animator->currentStateName(), FillButton::kSpElaseState);
    // The completion left the group closed to input and the lock shut. Reloading undoes both and
    // plays the pop state, without the button being disabled and enabled again.
    special->SpButtonReload();
    EXPECT_EQ(animator->currentStateName(), FillButton::kSpPopState);
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(FillButtonTest, ThePulseStartsOnTheFirstFrameFadesAndGrowsToItsBound) {
    const GameObject* pulse = buy->PreImage ? &buy->PreImage->gameObject() : nullptr;
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->name(), FillButton::kPulseImageName);
    EXPECT_EQ(buy->PreImage->sprite, "UI/FillBar");
    EXPECT_FALSE(buy->PreImage->raycastTarget);
    // A lower sibling index draws the pulse behind the fill, so it doesn't cover the progress.
    EXPECT_LT(pulse->transform().GetSiblingIndex(), buy->FillImage->transform().GetSiblingIndex());
    EXPECT_EQ(buy->PreImageDefaultSize, (engine::Vector2{100.0f, 50.0f}));
    // The first frame started a pulse: full colour, two seconds to run.
    EXPECT_EQ(buy->PreImage->color, FillButton::PopColor);

    runtime.Step();  // alpha 0.2 lerped toward 0 by 1/60
    EXPECT_NEAR(buy->PreImage->color.a, 0.2f * (1.0f - 1.0f / 60.0f), 1e-6f);
    runtime.RunFrames(10);  // 11 frames of 200/60 units pass the 11.18 units to (110, 55)
    // The sizes are compared exactly because growth stops at the bound, 1.1 times the default
    // size, and doesn't overshoot it in the frames left over.
    EXPECT_EQ(buy->PreImageRect->size(), (engine::Vector2{110.0f, 55.0f}));
}

}  // namespace
}  // namespace game
