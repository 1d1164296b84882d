/*
 * Drives an Animator frame by frame through a Runtime and checks its playback, its events and its
 * state machine. One fixture plays window states whose events reach a WindowCloser on the same
 * object by method name; the other sets parameters on a hero controller and records which state
 * each frame ends in. Frames last 1/60 s, so the expected frame numbers follow from state length,
 * speed and time scale. Play, SetBool and the like are called between steps, and their effect on
 * events and transitions shows in the steps after.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "tests/engine/core/AllocationCounter.h"
#include "tests/support/NoLogReaders.h"

namespace engine {
namespace {

// Stands in for a window's close-animation component: the end event hides or destroys its object.
class WindowCloser : public Behaviour {
public:
    bool destroyOnClose = false;
    std::vector<int> hits;  // the frames of every "Hit" event, with its argument when it has one

    // Runs from an event of the animator on this same object, so either branch takes the animator
    // out of action while it is still handling its own event.
    void ObjectDisable() {
        if (destroyOnClose) {
            Destroy(&gameObject());
        } else {
            gameObject().SetActive(false);
        }
    }
    // Hit records when it fired and HitWith records what it was given, so a test compares hits
    // with frame numbers or with arguments, depending on the state it plays.
    void Hit() { hits.push_back(Time::frameCount()); }
    void HitWith(int value) { hits.push_back(value); }

    MessageResult ReceiveMessage(std::string_view method, MessageArg argument) override {
        // An event finds its method by the text in this table, so a name used in a controller's
        // event needs a matching key here. The table is static and therefore built once for all
        // instances.
        static const MessageTable<WindowCloser> table{{"ObjectDisable", &WindowCloser::ObjectDisable},
                                                      {"Hit", &WindowCloser::Hit},
                                                      {"HitWith", &WindowCloser::HitWith}};
        return table.Dispatch(*this, method, argument);
    }
};

// 0.5 s = 30 frames of 1/60 s.
std::shared_ptr<AnimatorController> WindowController() {
    // The first state listed is the one a fresh or re-shown animator starts in. State lengths are
    // in seconds, but event times are fractions of the state: Blink's event at 0.5 of 0.5 s falls
    // at 0.25 s, which is frame 15.
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {
        {"WindowOpen", 0.25f, false, 60.0f, {}},
        {"WindowClose", 0.5f, false, 60.0f, {{1.0f, "ObjectDisable", std::nullopt}}},
        {"Blink", 0.5f, true, 60.0f, {{0.5f, "Hit", std::nullopt}}},
        {"Marked", 1.0f, false, 60.0f, {{0.0f, "HitWith", 7}, {1.0f, "HitWith", 9}}},
    };
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = GameObject::Create("Window");
        closer = window->AddComponent<WindowCloser>();
        animator = window->AddComponent<Animator>();
        animator->SetController(WindowController());
    }

    // Constructed before SetUp runs, so a runtime exists when the objects are created. The
    // pointers below do not own what they point to.
    Runtime runtime;
    GameObject* window = nullptr;
    WindowCloser* closer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, CloseEventAtTheEndRunsInUnscaledTimeWhilePaused) {
    Time::SetTimeScale(0.0f);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->Play("WindowClose");
    // One frame short of the 30 that WindowClose lasts, so its end event must not have fired yet.
    runtime.RunFrames(29);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_NEAR(animator->normalizedTime(), 29.0f / 30.0f, 1e-4f);
    runtime.Step();
    EXPECT_FALSE(window->activeSelf()) << "the event at the exact end of a non-looping state fires";
}

TEST_F(AnimatorTest, ScaledAnimatorStandsStillWhilePaused) {
    Time::SetTimeScale(0.0f);
    animator->Play("WindowClose");
    runtime.RunFrames(120);
    EXPECT_TRUE(window->activeSelf());
    // Exact equality holds because a time scale of 0 adds nothing at all, even over 120 frames.
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    runtime.RunFrames(30);
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(AnimatorTest, CloseEventCanDestroyTheWindow) {
    closer->destroyOnClose = true;
    // The raw window pointer would dangle once the object is gone; the Ref turns false instead and
    // can still be tested.
    Ref<GameObject> handle = window;
    animator->Play("WindowClose");
    runtime.RunFrames(30);
    EXPECT_FALSE(handle);
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    animator->Play("Marked");
    // Marked lasts 60 frames. Running twice that long would show a second 9 if the end event fired
    // again while the state rests at its end.
    runtime.RunFrames(120);
    EXPECT_EQ(closer->hits, (std::vector<int>{7, 9})) << "start and end of a non-looping state, once each";

    closer->hits.clear();
    animator->Play("Blink");  // a loop of 0.5 s with its event halfway: at frames 15, 45, 75 and 105
    // Earlier frames have already been counted, so the expected hits are relative to this one: the
    // first after 15 frames, then one every 30.
    int start = Time::frameCount();
    runtime.RunFrames(120);
    EXPECT_EQ(closer->hits, (std::vector<int>{start + 15, start + 45, start + 75, start + 105}));
    // 120 frames over a pass of 30 frames gives 4.0; the value is not wrapped back into 0..1.
    EXPECT_NEAR(animator->normalizedTime(), 4.0f, 1e-4f) << "a loop's normalized time counts its passes";
}

TEST_F(AnimatorTest, HiddenAnimatorStartsOverInItsDefaultState) {
    animator->Play("WindowClose");
    runtime.RunFrames(30);
    ASSERT_FALSE(window->activeSelf());
    // No step runs between this call and the checks, so the return to the default state has to be
    // complete by the time they read it.
    window->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "WindowOpen");
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, PlayByHashAtANormalizedTime) {
    int hash = Animator::StringToHash("WindowClose");
    // A string built at run time must hash like the literal, so the hash depends on the characters
    // and not on where they are stored.
    EXPECT_EQ(hash, Animator::StringToHash(std::string("Window") + "Close"));
    EXPECT_NE(hash, Animator::StringToHash("WindowOpen"));
    EXPECT_TRUE(animator->HasState(hash));

    // Starting halfway leaves 15 of the 30 frames, so the end event hides the window on the 15th
    // step below.
    animator->Play(hash, 0.5f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("WindowClose"));
    EXPECT_EQ(info.shortNameHash, hash);
    EXPECT_EQ(info.length, 0.5f);
    EXPECT_EQ(info.normalizedTime, 0.5f);
    runtime.RunFrames(15);
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(AnimatorTest, PlayingTheCurrentStateAgainKeepsItsTimeUnlessATimeIsGiven) {
    animator->Play("Blink");
    runtime.RunFrames(6);
    // Six of 30 frames give 0.2. Naming the state already playing leaves that time alone, so code
    // may ask for a state every frame without holding it at its start.
    animator->Play("Blink");
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4f);
    animator->Play("Blink", 0.0f);
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreLoggedAndChangeNothing) {
    // Has to exist before the failing calls, since it is what collects their messages.
    LogCapture log;
    animator->Play("Missing");
    animator->Play(12345);
    animator->SetBool("isOpen", true);
    EXPECT_EQ(animator->currentStateName(), "WindowOpen");
    EXPECT_TRUE(log.Contains("Animator on Window: Play Missing: no such state"));
    EXPECT_TRUE(log.Contains("Animator on Window: Play: no state with hash 12345"));
    EXPECT_TRUE(log.Contains("Animator on Window: SetBool isOpen: no parameter of that name and type"));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroFreezes) {
    animator->Play("Blink");
    animator->speed = 0.0f;
    runtime.RunFrames(60);
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    EXPECT_TRUE(closer->hits.empty());
    // At double speed 15 frames cover 0.5 s, one full pass of Blink, so its halfway event fires
    // once.
    animator->speed = 2.0f;
    runtime.RunFrames(15);
    EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-4f);
    EXPECT_EQ(closer->hits.size(), 1u);
}

// Idle <-> Moving on a bool, Shot from any state on a trigger, back to Idle when Shot has played out.
std::shared_ptr<AnimatorController> HeroController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"Idle", 1.0f, true, 60.0f, {}},
                          {"Moving", 1.0f, true, 60.0f, {}},
                          {"Shot", 0.1f, false, 60.0f, {}},
                          {"Fall", 1.0f, false, 60.0f, {}}};
    // The trigger and the state named Shot do not clash, because states and parameters are looked
    // up separately. Phase and Velocity_Y start at 0, which keeps Fall out of reach until both are
    // set.
    controller->parameters = {{"isMoving", AnimatorParameterType::Bool, 0.0f},
                              {"Shot", AnimatorParameterType::Trigger, 0.0f},
                              {"Velocity_Y", AnimatorParameterType::Float, 0.0f},
                              {"Phase", AnimatorParameterType::Int, 0.0f}};
    using C = ConditionMode;
    // An empty source name stands for any state. A transition with conditions and no exit time is
    // taken as soon as they hold; Shot to Idle has no conditions and waits for normalized time 1
    // instead.
    controller->transitions = {
        {"", "Shot", {{"Shot", C::If, 0.0f}}, false, 1.0f, false},
        {"Idle", "Moving", {{"isMoving", C::If, 0.0f}}, false, 1.0f, false},
        {"Moving", "Idle", {{"isMoving", C::IfNot, 0.0f}}, false, 1.0f, false},
        {"Shot", "Idle", {}, true, 1.0f, false},
        {"Idle", "Fall", {{"Velocity_Y", C::Less, -0.5f}, {"Phase", C::Equals, 2.0f}}, false, 1.0f, false},
    };
    return controller;
}

class AnimatorTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        animator = GameObject::Create("Hero")->AddComponent<Animator>();
        animator->SetController(HeroController());
    }
    // The state after each of the next frames.
    std::vector<std::string> StatesOverFrames(int frames) {
        // Each entry is read after its step, so a transition taken during a frame already shows in
        // that frame's entry.
        std::vector<std::string> states;
        for (int i = 0; i < frames; ++i) {
            runtime.Step();
            states.push_back(animator->currentStateName());
        }
        return states;
    }

    Runtime runtime;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTransitionTest, BoolSwitchesBetweenStates) {
    EXPECT_EQ(StatesOverFrames(2), (std::vector<std::string>{"Idle", "Idle"}));
    animator->SetBool("isMoving", true);
    EXPECT_EQ(StatesOverFrames(2), (std::vector<std::string>{"Moving", "Moving"}));
    animator->SetBool("isMoving", false);
    EXPECT_EQ(StatesOverFrames(1), (std::vector<std::string>{"Idle"}));
}

TEST_F(AnimatorTransitionTest, TriggerIsConsumedAndExitTimeReturns) {
    // The trigger is used in the first step, which enters Shot at time 0. The next six steps play
    // its 0.1 s, and the last of them already ends in Idle, so Shot appears six times.
    animator->SetTrigger("Shot");
    EXPECT_TRUE(animator->GetBool("Shot"));
    // Shot lasts 0.1 s = 6 frames; its exit-time transition is taken in the frame it reaches its end.
    EXPECT_EQ(StatesOverFrames(8),
              (std::vector<std::string>{"Shot", "Shot", "Shot", "Shot", "Shot", "Shot", "Idle", "Idle"}));
    EXPECT_FALSE(animator->GetBool("Shot"));
}

TEST_F(AnimatorTransitionTest, TriggerWaitsUntilATransitionUsesIt) {
    animator->speed = 0.0f;
    // Speed 0 stops transitions as well as time, and an unused trigger is not dropped at the end
    // of a frame: it is still pending three frames later and fires on the first step at speed 1.
    animator->SetTrigger("Shot");
    runtime.RunFrames(3);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "a frozen animator takes no transition";
    EXPECT_TRUE(animator->GetBool("Shot"));
    animator->speed = 1.0f;
    runtime.Step();
    EXPECT_EQ(animator->currentStateName(), "Shot");
}

TEST_F(AnimatorTransitionTest, EveryConditionMustHold) {
    // -1 is below the limit of -0.5, but Phase is still 0 and not 2, so Fall is not entered until
    // the second condition holds too.
    animator->SetFloat("Velocity_Y", -1.0f);
    runtime.Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetInteger("Phase", 2);
    runtime.Step();
    EXPECT_EQ(animator->currentStateName(), "Fall");
    EXPECT_EQ(animator->GetInteger("Phase"), 2);
    EXPECT_EQ(animator->GetFloat("Velocity_Y"), -1.0f);
}

TEST(AnimatorControllerTest, BrokenTransitionsAreLoggedAndLeftOut) {
    Runtime runtime;
    auto controller = HeroController();
    // Two kinds of fault: a target state that does not exist, and a Greater test on a Bool
    // parameter. Both leave from Idle, where the animator starts.
    controller->transitions.push_back({"Idle", "Nowhere", {}, false, 1.0f, false});
    controller->transitions.push_back(
        {"Idle", "Moving", {{"isMoving", ConditionMode::Greater, 0.0f}}, false, 1.0f, false});
    auto* animator = GameObject::Create("Hero")->AddComponent<Animator>();
    // Starts just before SetController, so the count of two below covers one line for each broken
    // transition and nothing logged during setup.
    LogCapture log;
    animator->SetController(controller);
    EXPECT_TRUE(log.Contains(
        "Animator on Hero: transition Idle -> Nowhere names a missing state or parameter, or tests one of "
        "the wrong type; ignored"));
    EXPECT_EQ(log.Lines().size(), 2u);
    // The transition to Nowhere has no conditions to hold it back, so staying in Idle over a step
    // shows it was left out.
    runtime.Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

// Game code asks for states and parameters every frame; a miss nobody reads costs no string.
TEST_F(AnimatorTest, AMissNobodyReadsIsNeverFormatted) {
    testsupport::NoLogReaders noReaders;
    // Declared after NoLogReaders so that setting that up is not counted. The names looked up are
    // longer than the 15 characters libstdc++ keeps inside a string, so copying one there would
    // allocate.
    AllocationCounter allocations;
    animator->Play("AStateThatIsNotThere");
    EXPECT_FALSE(animator->GetBool("AParameterThatIsNotThere"));
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace engine
