// A component is attached to exactly one game object for its whole life and dies with it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const { return *ownerTransform; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Behaviour;
    GameObject* owner = nullptr;
    // The owner's, which it keeps for life: read every frame by every moving component, it spares
    // them a look at the owner.
    Transform* ownerTransform = nullptr;
    // Set by Behaviour's constructor: the activation walks ask it of every component they pass, which a
    // dynamic_cast would make the larger part of taking an object from a pool.
    bool isBehaviour = false;
};

}  // namespace engine
