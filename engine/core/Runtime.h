// The running world: it owns every object, calls the lifecycle callbacks and runs the frame loop.
// Frame order: pending scene activation; Start of new behaviours; fixed steps (FixedUpdate, the
// physics hooks, fixed-step waits); input hooks; Start of new behaviours; Update; routines;
// after-update hooks (animation, particles, audio); LateUpdate; end-of-frame hooks and waits;
// destruction. One runtime exists at a time; the headless one advances a virtual clock by 1/60 s.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ListenerList.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TagIndex.h"
#include "engine/core/Time.h"

namespace engine {

class SceneManager;

enum class FrameHook { FixedStep, Input, AfterUpdate, EndOfFrame };
constexpr size_t kFrameHookKinds = 4;

class Runtime {
public:
    static constexpr double kVirtualFrameSeconds = 1.0 / 60.0;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // One frame on the virtual clock, or of the given unscaled length (the desktop's real clock).
    void Step();
    void Step(double unscaledSeconds);
    void RunFrames(int frames);

    // Hooks added while hooks run join after that pass; a removed one is not called again.
    int AddFrameHook(FrameHook hook, std::function<void()> action);
    // Calls target's member (or a callable) each time for as long as target lives.
    template <std::derived_from<Object> T, class Callable>
    int AddFrameHook(FrameHook hook, T* target, Callable call) {
        return HooksOf(hook).AddListener(target, std::move(call));
    }
    void RemoveFrameHook(int id);

    RoutineScheduler& routines() { return scheduler; }
    SceneManager& scenes() { return *sceneManager; }

    // Application focus and pause, as the host reports them.
    bool isApplicationPaused() const { return applicationPaused; }
    void SetApplicationPaused(bool paused);

    // Objects, in creation order.
    GameObject* CreateObject(std::string name, GameObject* parent);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objectList; }
    // The objects of a tag, in the same order, destroyed and inactive ones included.
    std::span<GameObject* const> ObjectsTagged(std::string_view tag) const { return tagIndex.Tagged(tag); }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Objects created between Begin and End are built inert; End brings them to life together:
    // Awake then OnEnable for each behaviour, in execution order, before any of them starts.
    void BeginConstruction();
    void EndConstruction();

    void RequestDestroy(GameObject& object, float delaySeconds);
    void RequestDestroy(Component& component);
    // Destroys every object not kept across scene loads, at once.
    void DestroySceneObjects();

    // Lifecycle entry points used by GameObject and Behaviour.
    void OnBehaviourAdded(Behaviour& behaviour, int order);
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    void OnTagChanged(GameObject& object, std::string_view previousTag);

private:
    struct PendingDestroy {
        Ref<GameObject> object;
        double dueTime;
    };

    ListenerList<>& HooksOf(FrameHook hook) { return hookLists[static_cast<size_t>(hook)]; }
    void AdvanceClocks(double unscaledSeconds);
    void RunFixedSteps();
    void RunStarts();
    template <class Callback>
    void ForEachBehaviour(FrameCallbacks callback, Callback call);
    // Visits the objects the tree holds when the visit begins, parents first, however callbacks
    // meanwhile reshape it.
    template <class Visit>
    void ForEachInTreeAsItWas(GameObject& object, Visit visit);
    void InsertBehaviour(Behaviour& behaviour);
    void DropDestroyedBehaviours();
    void SettleBehaviours();
    void Bring(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void TearDown(Behaviour& behaviour);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    bool TakeDueDestroys();
    void ProcessDestroys();
    void RemoveDeadEntries();

    RoutineScheduler scheduler;
    std::unique_ptr<SceneManager> sceneManager;
    std::vector<std::unique_ptr<GameObject>> objectList;
    TagIndex tagIndex;
    // One list per frame callback (bit i of FrameCallbacks is list i) of the behaviours whose class
    // overrides it, so that a pass never visits one with nothing to do; each sorted by execution order,
    // then creation order. Passes walk a list in place: while one runs, a new behaviour waits in
    // joiningBehaviours and a removed one leaves a null, both settled after it.
    static constexpr size_t kFrameCallbackKinds = 3;
    std::array<std::vector<Behaviour*>, kFrameCallbackKinds> callbackLists;
    std::vector<Behaviour*> joiningBehaviours;
    int behaviourPasses = 0;
    bool hasRemovedBehaviours = false;
    std::vector<Ref<Behaviour>> pendingStart;
    // Reused by every round of starts, so that starting objects allocates nothing once warm.
    std::vector<Ref<Behaviour>> startBatch;
    std::vector<Behaviour*> startOrder;
    std::vector<GameObject*> constructed;
    int constructionDepth = 0;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<Ref<Component>> pendingComponentDestroys;
    std::vector<Ref<GameObject>> dueDestroys;  // taken from pendingDestroys for one round
    std::vector<Ref<Component>> dueComponentDestroys;
    std::vector<GameObject*> walkedTrees;  // the trees being walked; a nested walk appends its own
    std::array<ListenerList<>, kFrameHookKinds> hookLists;  // one per FrameHook, in the order added
    uint64_t nextSequence = 1;
    bool applicationPaused = false;
    bool hasDeadEntries = false;
};

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> matches;
    for (const auto& object : objectList) {
        if (object->isDestroyed() || !object->live || (!includeInactive && !object->activeInHierarchy())) {
            continue;
        }
        for (T* match : object->template GetComponents<T>()) {
            matches.push_back(match);
        }
    }
    return matches;
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objectList) {
        if (object->isDestroyed() || !object->live || (!includeInactive && !object->activeInHierarchy())) {
            continue;
        }
        if (T* match = object->template GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
