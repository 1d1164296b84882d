// The lifecycle rules live here, in one place: Awake once, OnEnable/OnDisable in pairs, Start before
// the first Update or FixedUpdate, routines ended with their owner, destruction at the end of the frame.
#include "engine/core/Runtime.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// Drives the world one frame at a time: Step moves the clocks, then runs starts, fixed steps,
// updates and routine passes in a fixed order, and ends with the destructions asked for meanwhile.
// Objects enter through CreateObject and behaviours through OnBehaviourAdded; Bring wakes and
// enables them once their object is live and active, and queues them for RunStarts. Callbacks may
// create, disable or destroy while lists are being walked, so additions and removals are held back
// until the outermost pass ends. Tree walks share the walkedTrees buffer as a stack, and memory is
// released only in RemoveDeadEntries and DestroyComponentNow.
Runtime* currentRuntime = nullptr;

// Appends parents before their children and leaves what the vector already holds, so walks can be
// stacked in one buffer.
void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (GameObject* child : object.children()) {
        CollectTree(*child, out);
    }
}

// The behaviours the object has when the visit begins; components added meanwhile are left out.
template <class Visit>
void VisitBehaviours(const GameObject& object, Visit visit) {
    // Visiting by index with a fixed count stays valid when a callback adds a component and the
    // vector reallocates; an iterator would not.
    const size_t count = object.components().size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* behaviour = Behaviour::Of(*object.components()[i])) {
            visit(*behaviour);
        }
    }
}

}  // namespace

Runtime::Runtime() {
    SELKA_ASSERT(currentRuntime == nullptr, "one runtime at a time");
    currentRuntime = this;
    // What an earlier runtime left in process-wide state is not this one's.
    ProcessState::ResetRuntimeState();
    detail::TimeClock() = detail::TimeState{};
    Random::Global().InitState(0);
    sceneManager = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    // DestroySceneObjects passes over kept objects, so the flag is cleared first to make this last
    // sweep take them too.
    for (const auto& object : objectList) {
        object->kept = false;
    }
    DestroySceneObjects();
    // Teardown has already ended the routines of the destroyed behaviours; this stops whatever is
    // left. currentRuntime is cleared only afterwards, because destructors in a routine's frame
    // may still call Current().
    scheduler.StopEverything();
    currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
    SELKA_ASSERT(currentRuntime != nullptr, "no runtime is running");
    return *currentRuntime;
}

bool Runtime::Exists() {
    return currentRuntime != nullptr;
}

void Runtime::Step() {
    Step(kVirtualFrameSeconds);
}

void Runtime::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

// Starts run twice: before the fixed steps, so that Start comes ahead of the first FixedUpdate,
// and again before Update for behaviours that the fixed steps or input hooks brought in.
// Destruction comes last, so an object whose destruction is requested in Update still exists
// during LateUpdate and the end-of-frame routines.
void Runtime::Step(double unscaledSeconds) {
    AdvanceClocks(unscaledSeconds);
    sceneManager->Update();
    RunStarts();
    RunFixedSteps();
    HooksOf(FrameHook::Input).Invoke();
    RunStarts();
    ForEachBehaviour(kUpdateCallback, [](Behaviour& behaviour) { behaviour.Update(); });
    scheduler.RunPass(RoutinePhase::Update);
    HooksOf(FrameHook::AfterUpdate).Invoke();
    ForEachBehaviour(kLateUpdateCallback, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
    HooksOf(FrameHook::EndOfFrame).Invoke();
    scheduler.RunPass(RoutinePhase::EndOfFrame);
    ProcessDestroys();
}

void Runtime::AdvanceClocks(double unscaledSeconds) {
    detail::TimeState& clock = detail::TimeClock();
    ++clock.frameCount;
    clock.unscaledDeltaTime = unscaledSeconds;
    clock.unscaledTime += unscaledSeconds;
    if (!applicationPaused) {
        clock.unpausedTime += unscaledSeconds;
    }
    // The cap applies after scaling and to scaled time only: with a timeScale of 0.5, a frame of
    // 0.02 s adds 0.01 s here but the full 0.02 s to unscaledTime. The fixed steps are fed from
    // this capped value, which bounds how many steps one long frame can add.
    clock.deltaTime = std::min(unscaledSeconds * clock.timeScale, Time::kMaximumDeltaTime);
    clock.time += clock.deltaTime;
    clock.fixedAccumulator += clock.deltaTime;
}

void Runtime::RunFixedSteps() {
    detail::TimeState& clock = detail::TimeClock();
    // The tolerance keeps 1/60 s frames from losing a step of 0.02 s to rounding.
    constexpr double kTolerance = 1e-9;
    // What is left over carries into the next frame. With frames of 1/60 s and steps of 0.02 s,
    // the first frame runs no step and the next five run one each; on the sixth the accumulator is
    // nominally 0.02, where rounding could leave it just short.
    while (clock.fixedAccumulator + kTolerance >= clock.fixedDeltaTime) {
        clock.fixedAccumulator -= clock.fixedDeltaTime;
        clock.inFixedStep = true;
        ForEachBehaviour(kFixedUpdateCallback, [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
        HooksOf(FrameHook::FixedStep).Invoke();
        // Counted before the routine pass, because fixed-step waits compare wakeAt with this
        // count: a wait with wakeAt 5 resumes in the pass of the step that raises the count from 4
        // to 5.
        ++clock.fixedStepCount;
        scheduler.RunPass(RoutinePhase::FixedStep);
        clock.inFixedStep = false;
    }
}

// Holds back unpausedTime only, from the next AdvanceClocks on; frames, scaled time and updates go
// on as long as Step is called.
void Runtime::SetApplicationPaused(bool paused) {
    applicationPaused = paused;
}

int Runtime::AddFrameHook(FrameHook hook, std::function<void()> action) {
    return HooksOf(hook).AddListener(std::move(action));
}

void Runtime::RemoveFrameHook(int id) {
    // The id does not say which hook it belongs to, so each list is asked to remove it.
    for (ListenerList<>& list : hookLists) {
        list.RemoveListener(id);
    }
}

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    auto created = std::unique_ptr<GameObject>(new GameObject(std::move(name), nextSequence++));
    GameObject* object = created.get();
    objectList.push_back(std::move(created));
    tagIndex.AddNewest(*object);
    if (parent != nullptr) {
        object->parentObject = parent;
        parent->childObjects.push_back(object);
        object->RefreshActiveInHierarchy();
    }
    // During construction the object is only recorded, and EndConstruction makes it live. Until
    // then OnBehaviourAdded does not wake its behaviours, so no Awake sees a half-built tree.
    // Outside construction a child takes over its parent's live flag.
    if (constructionDepth > 0) {
        constructed.push_back(object);
    } else {
        object->live = parent == nullptr || parent->live;
    }
    return object;
}

void Runtime::BeginConstruction() {
    ++constructionDepth;
}

// Begin and end calls nest, and only the outermost end wakes what was built.
void Runtime::EndConstruction() {
    SELKA_ASSERT(constructionDepth > 0, "construction ends only after it began");
    if (--constructionDepth > 0) {
        return;
    }
    // The batch moves to a local vector so that an Awake may create objects or open another
    // construction without changing the list walked here.
    std::vector<GameObject*> batch;
    batch.swap(constructed);
    std::vector<Behaviour*> awaking;
    for (GameObject* object : batch) {
        object->live = true;
        VisitBehaviours(*object, [&awaking](Behaviour& behaviour) { awaking.push_back(&behaviour); });
    }
    // Every object is live and every behaviour collected before the first Awake runs. The stable
    // sort keeps creation order among behaviours of equal execution order.
    std::stable_sort(awaking.begin(), awaking.end(), [](const Behaviour* a, const Behaviour* b) {
        return a->executionOrder() < b->executionOrder();
    });
    for (Behaviour* behaviour : awaking) {
        // Read at the behaviour's turn, since an earlier Awake may have deactivated its object.
        if (behaviour->gameObject().activeInHierarchy()) {
            Bring(*behaviour);
        }
    }
}

void Runtime::OnBehaviourAdded(Behaviour& behaviour, int order) {
    behaviour.executionOrderValue = order;
    behaviour.sequence = nextSequence++;
    // An insertion would shift entries under a running pass, making it skip or repeat a behaviour,
    // so the newcomer waits for SettleBehaviours.
    if (behaviourPasses > 0) {
        joiningBehaviours.push_back(&behaviour);
    } else {
        InsertBehaviour(behaviour);
    }
    GameObject& object = behaviour.gameObject();
    if (object.live && object.activeInHierarchy()) {
        Bring(behaviour);
    }
}

// May be called repeatedly: each flag is set before its callback, so a callback that leads back
// here does not trigger itself again.
void Runtime::Bring(Behaviour& behaviour) {
    if (behaviour.destroyed) {
        return;
    }
    if (!behaviour.awakened) {
        behaviour.awakened = true;
        behaviour.Awake();
    }
    // The conditions are tested after Awake because Awake itself may disable the behaviour or
    // deactivate its object.
    if (behaviour.enabledFlag && !behaviour.enableNotified && !behaviour.destroyed &&
        behaviour.gameObject().activeInHierarchy()) {
        behaviour.enableNotified = true;
        behaviour.OnEnable();
        // A behaviour enabled, disabled and enabled again before its Start is queued twice;
        // RunStarts removes the duplicate.
        if (!behaviour.started) {
            pendingStart.emplace_back(&behaviour);
        }
    }
}

// Calls OnDisable only to match an OnEnable already delivered, so a behaviour that never became
// enabled gets neither.
void Runtime::Disable(Behaviour& behaviour) {
    if (behaviour.enableNotified) {
        behaviour.enableNotified = false;
        behaviour.OnDisable();
    }
}

// A lone object needs no snapshot: its visit reaches no other object, whatever its callbacks do.
template <class Visit>
void Runtime::ForEachInTreeAsItWas(GameObject& object, Visit visit) {
    if (object.children().empty()) {
        visit(object);
        return;
    }
    // A callback may start another walk, which appends behind this one and cuts the buffer back to
    // its own start. If this walk holds entries 0 to 2, a nested one begins at 3 and resizes to 3
    // when done. Indices are used because the buffer may reallocate.
    const size_t first = walkedTrees.size();
    CollectTree(object, walkedTrees);
    const size_t last = walkedTrees.size();
    for (size_t i = first; i < last; ++i) {
        visit(*walkedTrees[i]);
    }
    walkedTrees.resize(first);
}

void Runtime::OnActivated(GameObject& object) {
    ForEachInTreeAsItWas(object, [this](GameObject& member) {
        // Leaves out members that are inactive themselves, and those an earlier member's callback
        // has deactivated.
        if (member.activeInHierarchy()) {
            VisitBehaviours(member, [this](Behaviour& behaviour) { Bring(behaviour); });
        }
    });
}

void Runtime::OnDeactivated(GameObject& object) {
    ForEachInTreeAsItWas(object, [this](GameObject& member) {
        VisitBehaviours(member, [this](Behaviour& behaviour) {
            Disable(behaviour);
            // Runs for disabled behaviours as well, since disabling one does not end its routines;
            // deactivation and destruction do.
            scheduler.EndRoutinesOf(behaviour);
        });
    });
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    GameObject& object = behaviour.gameObject();
    // While the object is not live or not active only the flag changes; Bring reads it when the
    // object becomes active.
    if (!object.live || !object.activeInHierarchy()) {
        return;
    }
    if (behaviour.enabledFlag) {
        Bring(behaviour);
    } else {
        Disable(behaviour);
    }
}

void Runtime::OnTagChanged(GameObject& object, std::string_view previousTag) {
    tagIndex.Retag(object, previousTag);
}

void Runtime::RunStarts() {
    if (pendingStart.empty()) {
        return;
    }
    // Behaviours created by a Start join pendingStart, which has taken the batch's spare buffer.
    startBatch.swap(pendingStart);
    std::vector<Behaviour*>& starting = startOrder;
    starting.clear();
    for (const Ref<Behaviour>& ref : startBatch) {
        if (Behaviour* behaviour = ref.get()) {
            starting.push_back(behaviour);
        }
    }
    startBatch.clear();
    // The sequence number breaks ties between equal execution orders, which also puts duplicates
    // of one behaviour side by side, as std::unique requires.
    std::sort(starting.begin(), starting.end(), [](const Behaviour* a, const Behaviour* b) {
        return a->executionOrderValue != b->executionOrderValue
                   ? a->executionOrderValue < b->executionOrderValue
                   : a->sequence < b->sequence;
    });
    starting.erase(std::unique(starting.begin(), starting.end()), starting.end());
    for (Behaviour* behaviour : starting) {
        // An earlier Start may have disabled this one. It then leaves the queue unstarted, and
        // Bring queues it again when it is next enabled.
        if (!behaviour->started && behaviour->isActiveAndEnabled()) {
            behaviour->started = true;
            behaviour->RefreshRunsCallbacks();
            behaviour->Start();
        }
    }
}

template <class Callback>
void Runtime::ForEachBehaviour(FrameCallbacks callback, Callback call) {
    ++behaviourPasses;
    const std::vector<Behaviour*>& behaviours =
        callbackLists[static_cast<size_t>(std::countr_zero(callback))];
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        // An entry is null when its behaviour was destroyed during a pass; runsCallbacks is read
        // at its turn, so changes made earlier in the pass count.
        if (behaviour != nullptr && behaviour->runsCallbacks) {
            call(*behaviour);
        }
    }
    if (--behaviourPasses == 0) {
        SettleBehaviours();
    }
}

void Runtime::InsertBehaviour(Behaviour& behaviour) {
    for (size_t kind = 0; kind < kFrameCallbackKinds; ++kind) {
        if ((behaviour.frameCallbacks & (1u << kind)) == 0) {
            continue;
        }
        std::vector<Behaviour*>& behaviours = callbackLists[kind];
        // Inserting after equal values keeps the order of joining: a new 0 in a list of orders 0,
        // 0, 5 goes to index 2.
        auto position = std::upper_bound(
            behaviours.begin(), behaviours.end(), behaviour.executionOrderValue,
            [](int value, const Behaviour* other) { return value < other->executionOrderValue; });
        behaviours.insert(position, &behaviour);
    }
}

void Runtime::DropDestroyedBehaviours() {
    auto isDestroyed = [](const Behaviour* behaviour) {
        return behaviour != nullptr && behaviour->destroyed;
    };
    std::erase_if(joiningBehaviours, isDestroyed);
    for (std::vector<Behaviour*>& behaviours : callbackLists) {
        // With no pass running the entries can be erased; during one they are only nulled, which
        // keeps the indices of the passes valid until SettleBehaviours.
        if (behaviourPasses == 0) {
            std::erase_if(behaviours, isDestroyed);
        } else {
            std::replace_if(behaviours.begin(), behaviours.end(), isDestroyed, nullptr);
            hasRemovedBehaviours = true;
        }
    }
}

// Nulls go first, because the search in InsertBehaviour reads every entry it compares with.
void Runtime::SettleBehaviours() {
    if (hasRemovedBehaviours) {
        hasRemovedBehaviours = false;
        for (std::vector<Behaviour*>& behaviours : callbackLists) {
            std::erase(behaviours, nullptr);
        }
    }
    for (Behaviour* behaviour : joiningBehaviours) {
        InsertBehaviour(*behaviour);
    }
    joiningBehaviours.clear();
}

void Runtime::RequestDestroy(GameObject& object, float delaySeconds) {
    if (object.destroyPending) {
        return;
    }
    // Without a delay the entry is due whatever the clock says, yet still waits for
    // ProcessDestroys. A delay counts scaled time: 2 s asked for at time 10 falls due at the end
    // of the first frame whose time reaches 12.
    double due =
        delaySeconds > 0.0f ? Time::timeAsDouble() + delaySeconds : -std::numeric_limits<double>::infinity();
    pendingDestroys.push_back({&object, due});
}

void Runtime::RequestDestroy(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Log::Warning("Destroy: a transform cannot be removed from " + component.name());
        return;
    }
    pendingComponentDestroys.emplace_back(&component);
}

bool Runtime::TakeDueDestroys() {
    const double now = Time::timeAsDouble();
    // Entries whose object is gone or already being destroyed are dropped. Two due requests for
    // one object both pass, which is why ProcessDestroys tests again.
    std::erase_if(pendingDestroys, [this, now](const PendingDestroy& entry) {
        GameObject* object = entry.object.get();
        if (object == nullptr || object->destroyPending) {
            return true;
        }
        if (entry.dueTime > now) {
            return false;
        }
        dueDestroys.emplace_back(object);
        return true;
    });
    dueComponentDestroys.swap(pendingComponentDestroys);
    return !dueDestroys.empty() || !dueComponentDestroys.empty();
}

// Destruction may request more of it; those requests are taken in further rounds of the same frame.
void Runtime::ProcessDestroys() {
    while (TakeDueDestroys()) {
        for (const Ref<GameObject>& due : dueDestroys) {
            // Destroying a parent marks its whole tree, so a child requested in the same round is
            // skipped here.
            if (GameObject* object = due.get(); object != nullptr && !object->destroyPending) {
                DestroyNow(*object);
            }
        }
        for (const Ref<Component>& component : dueComponentDestroys) {
            // A component of an object being destroyed has been torn down with it and is released
            // along with the object.
            if (Component* alive = component.get(); alive != nullptr && !alive->gameObject().destroyPending) {
                DestroyComponentNow(*alive);
            }
        }
        dueDestroys.clear();
        dueComponentDestroys.clear();
    }
    RemoveDeadEntries();
}

void Runtime::TearDown(Behaviour& behaviour) {
    Disable(behaviour);
    scheduler.EndRoutinesOf(behaviour);
    // Worked out before the flag is set, so a second teardown calls no OnDestroy, and neither does
    // a behaviour that was never awakened. Setting destroyed ahead of OnDestroy makes Bring refuse
    // the behaviour from then on.
    const bool needsOnDestroy = behaviour.awakened && !behaviour.destroyed;
    behaviour.destroyed = true;
    behaviour.RefreshRunsCallbacks();
    if (needsOnDestroy) {
        behaviour.OnDestroy();
    }
}

void Runtime::DestroyNow(GameObject& object) {
    const size_t first = walkedTrees.size();
    CollectTree(object, walkedTrees);
    const size_t last = walkedTrees.size();
    // The whole tree is marked before any teardown, so each OnDisable and OnDestroy finds every
    // member already pending.
    for (size_t i = first; i < last; ++i) {
        walkedTrees[i]->destroyPending = true;
        walkedTrees[i]->NotifyIdle();
    }
    for (size_t i = first; i < last; ++i) {
        VisitBehaviours(*walkedTrees[i], [this](Behaviour& behaviour) { TearDown(behaviour); });
    }
    walkedTrees.resize(first);
    // Detached only after the callbacks, which can therefore still reach the parent. Links inside
    // the tree stay until its memory is released.
    if (object.parentObject != nullptr) {
        std::erase(object.parentObject->childObjects, &object);
        object.parentObject = nullptr;
        object.transform().ForgetWorldPose();
        object.RefreshActiveInHierarchy();
    }
    hasDeadEntries = true;
}

void Runtime::DestroyComponentNow(Component& component) {
    GameObject& owner = component.gameObject();
    if (Behaviour* behaviour = Behaviour::Of(component)) {
        TearDown(*behaviour);
        // Must come before the erase below, which frees the behaviour that the callback lists
        // still point to.
        DropDestroyedBehaviours();
    }
    std::erase_if(owner.componentList,
                  [&component](const std::unique_ptr<Component>& held) { return held.get() == &component; });
}

void Runtime::DestroySceneObjects() {
    const size_t first = walkedTrees.size();
    // Roots are collected first because teardown callbacks may create objects and so grow
    // objectList; objects created that way are not part of this sweep.
    for (const auto& object : objectList) {
        if (object->parentObject == nullptr && !object->kept && !object->destroyPending) {
            walkedTrees.push_back(object.get());
        }
    }
    const size_t last = walkedTrees.size();
    for (size_t i = first; i < last; ++i) {
        if (!walkedTrees[i]->destroyPending) {
            DestroyNow(*walkedTrees[i]);
        }
    }
    walkedTrees.resize(first);
    RemoveDeadEntries();
}

void Runtime::RemoveDeadEntries() {
    if (!hasDeadEntries) {
        return;
    }
    hasDeadEntries = false;
    // The raw pointers in the callback lists, the tag index and the construction list are dropped
    // before the objects they name are freed.
    DropDestroyedBehaviours();
    tagIndex.DropDestroyed();
    std::erase_if(constructed, [](const GameObject* object) { return object->destroyPending; });
    // Stable, so survivors keep their creation order and the dead keep theirs for the release from
    // the back.
    auto firstDead = std::stable_partition(
        objectList.begin(), objectList.end(),
        [](const std::unique_ptr<GameObject>& object) { return !object->destroyPending; });
    // Moved out first, so that objectList is already consistent when the destructors run.
    std::vector<std::unique_ptr<GameObject>> dead(std::make_move_iterator(firstDead),
                                                  std::make_move_iterator(objectList.end()));
    objectList.erase(firstDead, objectList.end());
    // Children are released before their parents, so no object outlives the tree that points at it.
    while (!dead.empty()) {
        dead.pop_back();
    }
}

}  // namespace engine
