/*
 * Follows objects and behaviours from creation to destruction, along with the services that depend
 * on that order: references, searches, messages, singletons, scene loads and time. Recorder
 * appends each callback it gets to one shared list, and the tests drive the runtime by hand and
 * compare that list. A step without an argument lasts 1/60 s while a fixed step takes 0.02 s, so
 * the number of steps taken decides whether FixedUpdate appears. Destruction and scene changes are
 * requested first and take effect during a later step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

// Shared by all recorders and outlives each test, so the fixture empties it before every one.
std::vector<std::string> calls;

class Recorder : public Behaviour {
public:
    // Prefixes each entry, so it has to be set before the first callback that should carry it.
    std::string label = "r";

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

class EarlyRecorder : public Recorder {
public:
    // Lower numbers run first; Recorder declares no order of its own and comes after this one.
    static constexpr int kExecutionOrder = -100;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    // A new runtime for each test, which is why the time tests can expect exact frame and step
    // counts from zero.
    Runtime runtime;
};

// The labels are assigned after AddComponent returns and yet appear in the Awake entries, so this
// relies on Instantiate holding callbacks back until the build function has finished.
Template RecorderPair() {
    return {"Pair", [](GameObject& root) {
                root.AddComponent<Recorder>()->label = "a";
                GameObject* child = GameObject::Create("Child", &root);
                child->AddComponent<Recorder>()->label = "b";
            }};
}

TEST_F(LifecycleTest, InstantiateAwakensAndEnablesEverythingBeforeReturning) {
    Instantiate(RecorderPair());
    // Each component gets Awake and OnEnable together before the next one wakes, parent ahead of
    // child.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    calls.clear();
    runtime.Step();  // 1/60 s: no fixed step yet
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderRunsEarlierTypesFirst) {
    Instantiate({"Mixed", [](GameObject& root) {
                     root.AddComponent<Recorder>()->label = "late";
                     // Added second on purpose, so that only its execution order can put it first.
                     root.AddComponent<EarlyRecorder>()->label = "early";
                 }});
    EXPECT_EQ(calls,
              (std::vector<std::string>{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));
    calls.clear();
    runtime.Step();
    EXPECT_EQ(calls[0], "early.Start");
    // Both Starts fill entries 0 and 1, and 1/60 s is too short for a fixed step, so entry 2 is
    // the first Update.
    EXPECT_EQ(calls[2], "early.Update");
}

TEST_F(LifecycleTest, ActivationDestructionAndFixedSteps) {
    GameObject* object = Instantiate(RecorderPair());
    runtime.Step();
    calls.clear();

    object->SetActive(false);
    // Hiding the root disables the child's behaviour too, and showing it again repeats neither
    // Awake nor Start.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
    calls.clear();
    object->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable", "b.OnEnable"}));
    calls.clear();

    // With the first frame's 1/60 s carried over, frames 2 to 4 complete three fixed steps of 0.02 s.
    runtime.RunFrames(3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.FixedUpdate"), 3);
    calls.clear();

    Ref<GameObject> child = object->children().front();
    Destroy(child.get());
    // Destroy only marks the object, so the reference stays valid until the step below.
    EXPECT_TRUE(child);
    EXPECT_EQ(object->children().size(), 1u)
        << "a destroyed child leaves its parent only at the end of the frame";
    runtime.Step();
    EXPECT_FALSE(child);
    EXPECT_TRUE(object->children().empty());
    // Destroying an enabled behaviour disables it first, and both callbacks come after the frame's
    // updates.
    EXPECT_EQ(calls.back(), "b.OnDestroy");
    EXPECT_EQ(calls[calls.size() - 2], "b.OnDisable");
}

TEST_F(LifecycleTest, InactiveChildAwakensOnlyWhenFirstActivated) {
    GameObject* root = Instantiate({"Root", [](GameObject& built) {
                                        GameObject* hidden = GameObject::Create("Hidden", &built);
                                        hidden->AddComponent<Recorder>()->label = "h";
                                        // Hidden while still being built, so Instantiate passes
                                        // over the child and its Awake is left for the first
                                        // activation.
                                        hidden->SetActive(false);
                                    }});
    EXPECT_TRUE(calls.empty());
    root->children().front()->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakensButWaitsToStart) {
    GameObject* object = GameObject::Create("Object");
    // The object is hidden while the component is added, so that the behaviour can be disabled
    // before it would wake.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    // Awake depends on the object being active, while OnEnable and Start also need the behaviour
    // to be enabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake"}));
    runtime.Step();
    EXPECT_EQ(calls.size(), 1u);
    recorder->SetEnabled(true);
    // Start comes even before the fixed step, which falls in this frame because two frames make
    // 0.033 s, past the 0.02 s needed.
    runtime.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate",
                                               "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsActiveFlagsAndReparentingThroughTheSubtree) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    GameObject* grandchild = GameObject::Create("Grandchild", child);
    GameObject* other = GameObject::Create("Other");
    auto* recorder = grandchild->AddComponent<Recorder>();
    struct Change {
        const char* what;
        std::function<void()> make;
        bool grandchildActive;
    };
    // An object is active in the hierarchy when it and all its ancestors are. Each row builds on
    // the state the rows before it left, so their order matters.
    const Change changes[] = {
        {"root hidden", [&] { root->SetActive(false); }, false},
        {"child hidden too", [&] { child->SetActive(false); }, false},
        {"root shown, child still hidden", [&] { root->SetActive(true); }, false},
        {"child moved under another object", [&] { child->transform().SetParent(&other->transform()); },
         false},
        {"child shown", [&] { child->SetActive(true); }, true},
        {"the other object hidden", [&] { other->SetActive(false); }, false},
        {"child moved back under root", [&] { child->transform().SetParent(&root->transform()); }, true},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(grandchild->activeInHierarchy(), change.grandchildActive) << change.what;
        EXPECT_EQ(recorder->isActiveAndEnabled(), change.grandchildActive) << change.what;
    }
    // Only a change in the combined state raises a callback. Rows two to four leave the grandchild
    // inactive and add nothing, so seven changes give five entries after Awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable",
                                               "r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, RefReadsNullAfterDestruction) {
    GameObject* object = GameObject::Create("Object");
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    Ref<GameObject> objectRef = object;
    Destroy(object);
    runtime.Step();
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(objectRef);
    // Made after the old object is gone, so that it can take over the freed slot.
    GameObject* reused = GameObject::Create("Reused");
    EXPECT_FALSE(objectRef) << "a reused slot must not revive an old reference";
    EXPECT_NE(objectRef, reused);
}

// Steps of a quarter second add up exactly, so the frame that reaches the due time is known.
TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTimeToReachItsDueTime) {
    Ref<GameObject> delayed = GameObject::Create("Delayed");
    Ref<GameObject> paused = GameObject::Create("Paused");
    // A step of 0.25 s stays below the cap on delta time, so game time advances by the full
    // amount.
    Destroy(delayed.get(), 0.5f);
    runtime.Step(0.25);
    EXPECT_TRUE(delayed) << "a quarter second before it is due";
    runtime.Step(0.25);
    EXPECT_FALSE(delayed) << "gone in the frame that reaches its due time";

    // Game time stands at 0.5 s, so this is due at 0.75 s. Two steps at scale zero leave it at 0.5
    // s, and the first one after the scale is restored reaches it.
    Destroy(paused.get(), 0.25f);
    Time::SetTimeScale(0.0f);
    runtime.Step(0.25);
    runtime.Step(0.25);
    EXPECT_TRUE(paused) << "stopped game time never brings it due";
    Time::SetTimeScale(1.0f);
    runtime.Step(0.25);
    EXPECT_FALSE(paused);
}

TEST_F(LifecycleTest, FindsInCreationOrderSkipInactive) {
    GameObject* first = GameObject::Create("First");
    first->SetTag("Enemy");
    GameObject* second = GameObject::Create("Second");
    second->SetTag("Enemy");
    GameObject* third = GameObject::Create("Third");
    third->SetTag("Enemy");
    // Carries the tag as well, so only its inactive state can keep it out of the results.
    second->SetActive(false);
    first->AddComponent<Recorder>();
    third->AddComponent<Recorder>();
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{first, third}));
    EXPECT_EQ(FindObjectOfType<Recorder>(), first->GetComponent<Recorder>());
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
    EXPECT_EQ(GameObject::Find("Third"), third);
}

TEST_F(LifecycleTest, FindInDescendantsSearchesDepthFirstThroughInactiveObjectsButNotItself) {
    GameObject* root = GameObject::Create("Part");
    GameObject* branch = GameObject::Create("Branch", root);
    GameObject* deep = GameObject::Create("Part", branch);
    // Nearer to the root than the other match but in a later branch, so a search level by level
    // would return this one instead.
    GameObject* later = GameObject::Create("Part", root);
    branch->SetActive(false);
    // The root bears the name too, and getting the deeper object shows that the search starts
    // below it.
    EXPECT_EQ(root->FindInDescendants("Part"), deep);
    EXPECT_EQ(branch->FindInDescendants("Part"), deep);
    EXPECT_EQ(later->FindInDescendants("Part"), nullptr);
    EXPECT_EQ(root->FindInDescendants("Missing"), nullptr);
}

class Receiver : public Behaviour {
public:
    int hits = 0;
    int lastValue = 0;
    void Enemy_Attack() { ++hits; }
    void SetValue(int value) { lastValue = value; }
    MessageResult ReceiveMessage(std::string_view method, MessageArg argument) override {
        // Static, so the table is built on the first message and then shared by all receivers. A
        // method that is not listed here cannot be reached by name.
        static const MessageTable<Receiver> table{{"Enemy_Attack", &Receiver::Enemy_Attack},
                                                  {"SetValue", &Receiver::SetValue}};
        return table.Dispatch(*this, method, argument);
    }
};

TEST_F(LifecycleTest, MessagesByNameAndMissingMethodIsLoggedNoOp) {
    GameObject* object = GameObject::Create("Enemy");
    auto* receiver = object->AddComponent<Receiver>();
    LogCapture log;
    object->SendMessage("Enemy_Attack");
    object->SendMessage("SetValue", 7);
    object->SendMessage("Missing");
    // The name is known but the argument is missing, so the method must not run and lastValue
    // stays 7.
    object->SendMessage("SetValue");
    EXPECT_EQ(receiver->hits, 1);
    EXPECT_EQ(receiver->lastValue, 7);
    EXPECT_TRUE(log.Contains("SendMessage Missing has no receiver on Enemy"));
    EXPECT_TRUE(log.Contains("SendMessage SetValue on Enemy needs an int argument"));
}

class Manager : public Behaviour, public Singleton<Manager> {
protected:
    // Registering in Awake settles the order: whichever copy wakes first holds the instance, and a
    // later one has its whole object destroyed, not just the component.
    void Awake() override { RegisterInstance(*this); }
};

TEST_F(LifecycleTest, SingletonKeepsFirstAndDestroysLaterCopies) {
    GameObject* first = GameObject::Create("First");
    auto* manager = first->AddComponent<Manager>();
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<Manager>();
    runtime.Step();
    EXPECT_EQ(Manager::Instance.get(), manager);
    EXPECT_FALSE(second);
    Destroy(first);
    runtime.Step();
    // The instance is a reference that empties with its object, so it does not dangle once the
    // holder is destroyed.
    EXPECT_FALSE(Manager::Instance);
}

TEST_F(LifecycleTest, SceneActivationHeldAtNinetyPercentAndKeepsKeptObjects) {
    runtime.scenes().Register("Title", [] { GameObject::Create("TitleObject"); });
    runtime.scenes().Register("Main", [] { GameObject::Create("MainObject"); });
    ASSERT_TRUE(runtime.scenes().ActivateNow("Title"));
    GameObject* kept = GameObject::Create("Kept");
    // Has to come before the load activates, since activation destroys the objects of the old
    // scene that are not kept.
    DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef = kept;
    Ref<GameObject> titleObject = GameObject::Find("TitleObject");
    ASSERT_TRUE(titleObject);

    auto load = runtime.scenes().LoadSceneAsync("Main");
    // While this is false the load stops at 0.9 and the old scene stays active, however many
    // frames pass.
    load->allowSceneActivation = false;
    runtime.RunFrames(10);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(runtime.scenes().activeSceneName(), "Title");

    load->allowSceneActivation = true;
    // One step is enough to activate a load that was being held, and the old scene's objects are
    // gone by its end.
    runtime.Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(runtime.scenes().activeSceneName(), "Main");
    EXPECT_FALSE(titleObject);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(GameObject::Find("MainObject"), nullptr);
    // A name that was never registered gives a null load, which callers must check before using
    // it.
    EXPECT_EQ(runtime.scenes().LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsFixedStepsAndScaledTime) {
    Time::SetTimeScale(0.0f);
    runtime.RunFrames(10);
    EXPECT_EQ(Time::fixedStepCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    // Unscaled time runs on at scale zero: ten frames of 1/60 s.
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 10.0f / 60.0f);
    Time::SetTimeScale(1.0f);
    runtime.RunFrames(60);
    // Sixty frames make one second, which holds 50 steps of 0.02 s. The frames spent at scale zero
    // left nothing in the accumulator, though they do count towards the 70 frames below.
    EXPECT_EQ(Time::fixedStepCount(), 50);
    EXPECT_EQ(Time::frameCount(), 70);
}

TEST_F(LifecycleTest, DeltaTimeIsCappedAtAThirdOfASecond) {
    runtime.Step(2.0);
    // The cap applies to the scaled delta only, so a long stall moves the game on by at most a
    // third of a second while unscaled time still reports the full 2 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
}

TEST_F(LifecycleTest, BehaviourThatNeverWokeIsDestroyedWithoutOnDestroy) {
    GameObject* object = GameObject::Create("Object");
    // Hidden before the component is added, as adding it to an active object would wake it at
    // once.
    object->SetActive(false);
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    Destroy(object);
    runtime.Step();
    EXPECT_FALSE(recorder);
    EXPECT_EQ(calls, std::vector<std::string>{}) << "Awake never ran, so OnDestroy must not either";
}

}  // namespace
}  // namespace engine
