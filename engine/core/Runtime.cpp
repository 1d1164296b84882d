// The lifecycle rules live here, in one place: Awake once, OnEnable/OnDisable in pairs, Start before
// the first Update or FixedUpdate, routines ended with their owner, destruction at the end of the frame.
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

Runtime* currentRuntime = nullptr;

void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (GameObject* child : object.children()) {
        CollectTree(*child, out);
    }
}

std::vector<Behaviour*> BehavioursOf(const GameObject& object) {
    std::vector<Behaviour*> found;
    for (const auto& component : object.components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            found.push_back(behaviour);
        }
    }
    return found;
}

}  // namespace

Runtime::Runtime() {
    assert(currentRuntime == nullptr && "one runtime at a time");
    currentRuntime = this;
    detail::TimeClock() = detail::TimeState{};
    Random::Global().InitState(0);
    sceneManager = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    for (const auto& object : objectList) {
        object->kept = false;
    }
    DestroySceneObjects();
    scheduler.StopEverything();
    currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
    assert(currentRuntime != nullptr && "no runtime is running");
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

void Runtime::Step(double unscaledSeconds) {
    AdvanceClocks(unscaledSeconds);
    sceneManager->Update();
    RunStarts();
    RunFixedSteps();
    RunHooks(FrameHook::Input);
    RunStarts();
    ForEachBehaviour([](Behaviour& behaviour) { behaviour.Update(); });
    scheduler.RunPass(RoutinePhase::Update);
    RunHooks(FrameHook::AfterUpdate);
    ForEachBehaviour([](Behaviour& behaviour) { behaviour.LateUpdate(); });
    RunHooks(FrameHook::EndOfFrame);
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
    clock.deltaTime = std::min(unscaledSeconds * clock.timeScale, Time::kMaximumDeltaTime);
    clock.time += clock.deltaTime;
    clock.fixedAccumulator += clock.deltaTime;
}

void Runtime::RunFixedSteps() {
    detail::TimeState& clock = detail::TimeClock();
    // The tolerance keeps 1/60 s frames from losing a step of 0.02 s to rounding.
    constexpr double kTolerance = 1e-9;
    while (clock.fixedAccumulator + kTolerance >= clock.fixedDeltaTime) {
        clock.fixedAccumulator -= clock.fixedDeltaTime;
        clock.inFixedStep = true;
        ForEachBehaviour([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
        RunHooks(FrameHook::FixedStep);
        ++clock.fixedStepCount;
        scheduler.RunPass(RoutinePhase::FixedStep);
        clock.inFixedStep = false;
    }
}

void Runtime::SetApplicationPaused(bool paused) {
    applicationPaused = paused;
}

int Runtime::AddFrameHook(FrameHook hook, std::function<void()> action) {
    int id = nextHookId++;
    hooks.push_back({id, hook, std::move(action)});
    return id;
}

void Runtime::RemoveFrameHook(int id) {
    std::erase_if(hooks, [id](const HookEntry& entry) { return entry.id == id; });
}

void Runtime::RunHooks(FrameHook hook) {
    std::vector<HookEntry> snapshot = hooks;
    for (const HookEntry& entry : snapshot) {
        if (entry.hook == hook) {
            entry.action();
        }
    }
}

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    auto created = std::unique_ptr<GameObject>(new GameObject(std::move(name), nextSequence++));
    GameObject* object = created.get();
    objectList.push_back(std::move(created));
    if (parent != nullptr) {
        object->parentObject = parent;
        parent->childObjects.push_back(object);
    }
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

void Runtime::EndConstruction() {
    assert(constructionDepth > 0);
    if (--constructionDepth > 0) {
        return;
    }
    std::vector<GameObject*> batch;
    batch.swap(constructed);
    std::vector<Behaviour*> awaking;
    for (GameObject* object : batch) {
        object->live = true;
        for (Behaviour* behaviour : BehavioursOf(*object)) {
            awaking.push_back(behaviour);
        }
    }
    std::stable_sort(awaking.begin(), awaking.end(), [](const Behaviour* a, const Behaviour* b) {
        return a->executionOrder() < b->executionOrder();
    });
    for (Behaviour* behaviour : awaking) {
        if (behaviour->gameObject().activeInHierarchy()) {
            Bring(*behaviour);
        }
    }
}

void Runtime::OnBehaviourAdded(Behaviour& behaviour, int order) {
    behaviour.executionOrderValue = order;
    behaviour.sequence = nextSequence++;
    auto position = std::upper_bound(
        behaviours.begin(), behaviours.end(), order,
        [](int value, const Behaviour* other) { return value < other->executionOrderValue; });
    behaviours.insert(position, &behaviour);
    GameObject& object = behaviour.gameObject();
    if (object.live && object.activeInHierarchy()) {
        Bring(behaviour);
    }
}

void Runtime::Bring(Behaviour& behaviour) {
    if (behaviour.destroyed) {
        return;
    }
    if (!behaviour.awakened) {
        behaviour.awakened = true;
        behaviour.Awake();
    }
    if (behaviour.enabledFlag && !behaviour.enableNotified && !behaviour.destroyed &&
        behaviour.gameObject().activeInHierarchy()) {
        behaviour.enableNotified = true;
        behaviour.OnEnable();
        if (!behaviour.started) {
            pendingStart.emplace_back(&behaviour);
        }
    }
}

void Runtime::Disable(Behaviour& behaviour) {
    if (behaviour.enableNotified) {
        behaviour.enableNotified = false;
        behaviour.OnDisable();
    }
}

void Runtime::OnActivated(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* member : tree) {
        if (!member->activeInHierarchy()) {
            continue;
        }
        for (Behaviour* behaviour : BehavioursOf(*member)) {
            Bring(*behaviour);
        }
    }
}

void Runtime::OnDeactivated(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* member : tree) {
        for (Behaviour* behaviour : BehavioursOf(*member)) {
            Disable(*behaviour);
            scheduler.StopAll(*behaviour);
        }
    }
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    GameObject& object = behaviour.gameObject();
    if (!object.live || !object.activeInHierarchy()) {
        return;
    }
    if (behaviour.enabledFlag) {
        Bring(behaviour);
    } else {
        Disable(behaviour);
    }
}

void Runtime::RunStarts() {
    if (pendingStart.empty()) {
        return;
    }
    std::vector<Ref<Behaviour>> batch;
    batch.swap(pendingStart);
    std::vector<Behaviour*> starting;
    for (const Ref<Behaviour>& ref : batch) {
        if (Behaviour* behaviour = ref.get()) {
            starting.push_back(behaviour);
        }
    }
    std::sort(starting.begin(), starting.end(), [](const Behaviour* a, const Behaviour* b) {
        return a->executionOrderValue != b->executionOrderValue
                   ? a->executionOrderValue < b->executionOrderValue
                   : a->sequence < b->sequence;
    });
    starting.erase(std::unique(starting.begin(), starting.end()), starting.end());
    for (Behaviour* behaviour : starting) {
        if (!behaviour->started && behaviour->isActiveAndEnabled()) {
            behaviour->started = true;
            behaviour->Start();
        }
    }
}

void Runtime::ForEachBehaviour(const std::function<void(Behaviour&)>& call) {
    // A snapshot: behaviours added during the pass wait for the next one, and nothing is freed
    // before the end of the frame, so the pointers stay valid.
    std::vector<Behaviour*> snapshot = behaviours;
    for (Behaviour* behaviour : snapshot) {
        if (behaviour->started && !behaviour->destroyed && behaviour->isActiveAndEnabled()) {
            call(*behaviour);
        }
    }
}

void Runtime::RequestDestroy(GameObject& object, float delaySeconds) {
    if (object.destroyPending) {
        return;
    }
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

void Runtime::ProcessDestroys() {
    while (true) {
        std::vector<GameObject*> due;
        std::vector<PendingDestroy> waiting;
        for (const PendingDestroy& entry : pendingDestroys) {
            GameObject* object = entry.object.get();
            if (object == nullptr || object->destroyPending) {
                continue;
            }
            if (entry.dueTime <= Time::timeAsDouble()) {
                due.push_back(object);
            } else {
                waiting.push_back(entry);
            }
        }
        std::vector<Ref<Component>> components;
        components.swap(pendingComponentDestroys);
        pendingDestroys.swap(waiting);
        if (due.empty() && components.empty()) {
            break;
        }
        for (GameObject* object : due) {
            if (!object->destroyPending) {
                DestroyNow(*object);
            }
        }
        for (const Ref<Component>& component : components) {
            if (Component* alive = component.get(); alive != nullptr && !alive->gameObject().destroyPending) {
                DestroyComponentNow(*alive);
            }
        }
    }
    RemoveDeadEntries();
}

void Runtime::TearDown(Behaviour& behaviour) {
    Disable(behaviour);
    scheduler.StopAll(behaviour);
    const bool needsOnDestroy = behaviour.awakened && !behaviour.destroyed;
    behaviour.destroyed = true;
    if (needsOnDestroy) {
        behaviour.OnDestroy();
    }
}

void Runtime::DestroyNow(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* member : tree) {
        member->destroyPending = true;
    }
    for (GameObject* member : tree) {
        for (Behaviour* behaviour : BehavioursOf(*member)) {
            TearDown(*behaviour);
        }
    }
    if (object.parentObject != nullptr) {
        std::erase(object.parentObject->childObjects, &object);
        object.parentObject = nullptr;
    }
    hasDeadEntries = true;
}

void Runtime::DestroyComponentNow(Component& component) {
    GameObject& owner = component.gameObject();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        TearDown(*behaviour);
        std::erase(behaviours, behaviour);
    }
    std::erase_if(owner.componentList,
                  [&component](const std::unique_ptr<Component>& held) { return held.get() == &component; });
}

void Runtime::DestroySceneObjects() {
    std::vector<GameObject*> roots;
    for (const auto& object : objectList) {
        if (object->parentObject == nullptr && !object->kept && !object->destroyPending) {
            roots.push_back(object.get());
        }
    }
    for (GameObject* root : roots) {
        if (!root->destroyPending) {
            DestroyNow(*root);
        }
    }
    RemoveDeadEntries();
}

void Runtime::RemoveDeadEntries() {
    if (!hasDeadEntries) {
        return;
    }
    hasDeadEntries = false;
    std::erase_if(behaviours, [](const Behaviour* behaviour) { return behaviour->destroyed; });
    std::erase_if(constructed, [](const GameObject* object) { return object->destroyPending; });
    auto firstDead = std::stable_partition(
        objectList.begin(), objectList.end(),
        [](const std::unique_ptr<GameObject>& object) { return !object->destroyPending; });
    std::vector<std::unique_ptr<GameObject>> dead(std::make_move_iterator(firstDead),
                                                  std::make_move_iterator(objectList.end()));
    objectList.erase(firstDead, objectList.end());
    // Children are released before their parents, so no object outlives the tree that points at it.
    while (!dead.empty()) {
        dead.pop_back();
    }
}

}  // namespace engine
