// A named object of the world with a tag, a layer, an active flag, ordered children and components.
// The runtime owns every object; code elsewhere holds them through Ref.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CacheLine.h"
#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

// Told when a watched object goes idle: its own active flag turns off or it is marked destroyed. It
// hears the number it watches the object under, so that a pool learns which of its objects came free
// without walking them all.
class IdleWatcher {
public:
    virtual void OnIdle(uint32_t number) = 0;

protected:
    ~IdleWatcher() = default;
};

class alignas(kCacheLineBytes) GameObject final : public Object {
public:
    // Creates an object in the running world, under parent when one is given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The first active object with this name, or a path from a root ("Canvas/Panel/Button").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return objectTag == tag; }
    int layer() const { return objectLayer; }
    void SetLayer(int layer) { objectLayer = layer; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const { return activeInHierarchyValue; }
    void SetActive(bool active);

    Transform& transform() const { return *transformComponent; }
    GameObject* parent() const { return parentObject; }
    const std::vector<GameObject*>& children() const { return childObjects; }
    GameObject* root();
    // Path of names from the root, joined by '/'.
    std::string Path() const;
    bool isDestroyed() const { return destroyPending; }
    // One watcher at a time; null ends the watching.
    void SetIdleWatcher(IdleWatcher* watcher, uint32_t number) {
        idleWatcher = watcher;
        idleNumber = number;
    }
    // Kept across scene loads; marks the root of this object's tree.
    void MarkKept() { root()->kept = true; }
    bool isKept() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into a list the caller keeps, emptied first, so that a per-frame walk allocates nothing.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& matches, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }
    // The first object of this name below this one, depth first in child order, inactive ones
    // included; this object itself is not a candidate.
    GameObject* FindInDescendants(std::string_view descendantName) const;

    // Calls the named method on every behaviour of this object that has it; a missing one is logged.
    void SendMessage(std::string_view method, MessageArg argument = std::nullopt);

    ~GameObject() override;

private:
    friend class Runtime;
    friend class Transform;
    friend class TagIndex;
    friend class detail::PhysicsWorld;
    GameObject(std::string name, uint64_t sequence);

    // What the finds by name and tag consider: alive, built and active in the hierarchy.
    static bool IsFindable(const GameObject* object);
    // The component as a T, or null when it is none.
    template <class T>
    static T* ComponentAs(Component* component);

    void AttachComponent(std::unique_ptr<Component> component, Behaviour* behaviour, int order);
    // The frame loop tests activeInHierarchy for every behaviour in every pass, so it is kept, here and
    // in each behaviour, rather than walked up the parents: recomputed for the subtree whenever an
    // active flag or a parent changes, then reported to the runtime, which enables or stops what the
    // change concerns.
    void RefreshActiveInHierarchy();
    void ReportActiveChange(bool wasActive);
    void ForEachInTree(bool includeInactive, const std::function<void(const GameObject&)>& visit) const;
    void NotifyIdle() const {
        if (idleWatcher != nullptr) {
            idleWatcher->OnIdle(idleNumber);
        }
    }

    // What every move and every activity test reads comes first, on the object's first line.
    bool activeFlag = true;
    bool activeInHierarchyValue = true;
    bool live = false;  // false while a template or scene is still being built
    bool kept = false;  // kept across scene loads (set on roots)
    bool destroyPending = false;
    // Colliders of this object in the physics world: a move of an object without any needs no search
    // of its components for them.
    int worldColliders = 0;
    int objectLayer = 0;
    GameObject* parentObject = nullptr;
    std::vector<GameObject*> childObjects;
    std::vector<std::unique_ptr<Component>> componentList;
    Transform* transformComponent = nullptr;
    IdleWatcher* idleWatcher = nullptr;
    uint32_t idleNumber = 0;
    std::string objectName;
    std::string objectTag = "Untagged";
    uint64_t creationSequence = 0;
};

void Destroy(GameObject* object, float delaySeconds = 0.0f);
void Destroy(Component* component);
// Every child of `parent` (none for null), at the end of the frame as Destroy does.
void DestroyChildren(GameObject* parent);
void DontDestroyOnLoad(GameObject* object);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    Behaviour* behaviour = nullptr;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        behaviour = added;
        behaviour->frameCallbacks = Behaviour::FrameCallbacksOf<T>();
    }
    AttachComponent(std::move(component), behaviour, ExecutionOrderOf<T>());
    return added;
}

// A final class has no subclass, so comparing exact types decides what a dynamic_cast would, at a
// fraction of the cost of a cast failing on every other component of the object.
template <class T>
T* GameObject::ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T>) {
        return component != nullptr && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : componentList) {
        if (T* match = ComponentAs<T>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> matches;
    for (const auto& component : componentList) {
        if (T* match = ComponentAs<T>(component.get())) {
            matches.push_back(match);
        }
    }
    return matches;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> matches;
    GetComponentsInChildren(matches, includeInactive);
    return matches;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& matches, bool includeInactive) const {
    matches.clear();
    ForEachInTree(includeInactive, [&matches](const GameObject& object) {
        for (const auto& component : object.componentList) {
            if (T* match = ComponentAs<T>(component.get())) {
                matches.push_back(match);
            }
        }
    });
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> matches = GetComponentsInChildren<T>(includeInactive);
    return matches.empty() ? nullptr : matches.front();
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parentObject) {
        if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
