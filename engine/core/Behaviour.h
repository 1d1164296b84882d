// A component with an enabled flag, the lifecycle callbacks, routines and messages.
// The runtime calls the callbacks; game classes override the ones they need.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/CacheLine.h"
#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineLink.h"

namespace engine {

// Bits of the per-frame callbacks a behaviour class overrides.
using FrameCallbacks = uint8_t;
inline constexpr FrameCallbacks kFixedUpdateCallback = 1;
inline constexpr FrameCallbacks kUpdateCallback = 2;
inline constexpr FrameCallbacks kLateUpdateCallback = 4;

// Aligned to a cache line, so that what every frame pass reads (the vtable pointer, the owner's
// transform and the flags) always shares the object's first line.
class alignas(kCacheLineBytes) Behaviour : public Component {
public:
    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledFlag && !destroyed && objectActive; }

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopCoroutine(const Routine& routine);
    void StopAllCoroutines();

    // Calls a method of this behaviour by name through the class's message table.
    virtual MessageResult ReceiveMessage(std::string_view method, MessageArg argument);

    int executionOrder() const { return executionOrderValue; }

    // The component as a behaviour, or null when it is none.
    static Behaviour* Of(Component& component) {
        return component.isBehaviour ? static_cast<Behaviour*>(&component) : nullptr;
    }

protected:
    Behaviour() { isBehaviour = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Runtime;
    friend class GameObject;
    friend class RoutineScheduler;

    // The frame callbacks a class overrides, worked out from its type when it is added: each frame pass
    // walks only the behaviours that have something to do in it. A callback that the class (or a base
    // between it and Behaviour) overrides is no longer Behaviour's own, so naming it through T either
    // gives another class's member or is refused as that class's protected one.
    template <class Member>
    static constexpr bool kIsOwnCallback = std::is_same_v<Member, void (Behaviour::*)()>;
    template <class T>
    static constexpr FrameCallbacks FrameCallbacksOf() {
        FrameCallbacks callbacks = 0;
        if constexpr (!requires { requires kIsOwnCallback<decltype(&T::FixedUpdate)>; }) {
            callbacks |= kFixedUpdateCallback;
        }
        if constexpr (!requires { requires kIsOwnCallback<decltype(&T::Update)>; }) {
            callbacks |= kUpdateCallback;
        }
        if constexpr (!requires { requires kIsOwnCallback<decltype(&T::LateUpdate)>; }) {
            callbacks |= kLateUpdateCallback;
        }
        return callbacks;
    }

    // Alive and on an active object: what a routine started on it, or one of its member routines, needs.
    bool canRunRoutines() const { return !destroyed && objectActive; }
    void RefreshRunsCallbacks() { runsCallbacks = started && isActiveAndEnabled(); }
    void SetObjectActive(bool active) {
        objectActive = active;
        RefreshRunsCallbacks();
    }

    bool enabledFlag = true;
    bool awakened = false;
    bool started = false;
    bool enableNotified = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed = false;
    // Its object's activeInHierarchy, kept here by the object.
    bool objectActive = true;
    // Started, enabled, alive and on an active object: the one flag the frame loop tests, refreshed
    // whenever one of those four changes.
    bool runsCallbacks = false;
    int executionOrderValue = 0;
    FrameCallbacks frameCallbacks = 0;
    uint64_t sequence = 0;                    // creation order, the tie-break of the execution order
    detail::RoutineLinkList startedRoutines;  // the chains started on this behaviour
    detail::RoutineLinkList boundRoutines;    // its member routines that run in a chain, on any behaviour
};

// A class sets its place in the execution order with `static constexpr int kExecutionOrder = -100;`
// (lower runs earlier), so that records load before the managers that read them.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) {
        return T::kExecutionOrder;
    } else {
        return 0;
    }
}

}  // namespace engine
