// Object-side operations; every lifecycle consequence is delegated to the runtime.
#include "engine/core/GameObject.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// The transform is wired by hand as the first component, its ownerTransform pointing to itself. It
// has to exist before any other component, because AttachComponent copies transformComponent into
// each one it adds.
GameObject::GameObject(std::string name, uint64_t sequence)
    : objectName(std::move(name)), creationSequence(sequence) {
    auto ownTransform = std::unique_ptr<Transform>(new Transform());
    transformComponent = ownTransform.get();
    ownTransform->owner = this;
    ownTransform->ownerTransform = transformComponent;
    componentList.push_back(std::move(ownTransform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

// Without a slash, the first findable object of that name wins, at any depth. With one, the first
// segment must name a root and the rest is looked up below it: "Canvas/Panel/Title" splits at 6
// into the root "Canvas" and "Panel/Title". A root that lacks the rest does not end the search,
// since another root may share its name.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& object : Runtime::Current().objects()) {
        if (!IsFindable(object.get())) {
            continue;
        }
        if (slash == std::string_view::npos) {
            if (object->name() == nameOrPath) {
                return object.get();
            }
        } else if (object->parent() == nullptr && object->name() == first) {
            if (Transform* found = object->transform().Find(nameOrPath.substr(slash + 1))) {
                return &found->gameObject();
            }
        }
    }
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child beats a direct second child. This object's own name is not tested, and inactive
// objects count too.
GameObject* GameObject::FindInDescendants(std::string_view descendantName) const {
    for (GameObject* child : childObjects) {
        if (child->name() == descendantName) {
            return child;
        }
        if (GameObject* found = child->FindInDescendants(descendantName)) {
            return found;
        }
    }
    return nullptr;
}

bool GameObject::IsFindable(const GameObject* object) {
    return !object->isDestroyed() && object->live && object->activeInHierarchy();
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    const std::span<GameObject* const> candidates = Runtime::Current().ObjectsTagged(tag);
    auto found = std::find_if(candidates.begin(), candidates.end(), IsFindable);
    return found != candidates.end() ? *found : nullptr;
}

// Nothing is allocated when nothing is found.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    const std::span<GameObject* const> candidates = Runtime::Current().ObjectsTagged(tag);
    auto first = std::find_if(candidates.begin(), candidates.end(), IsFindable);
    if (first == candidates.end()) {
        return {};
    }
    std::vector<GameObject*> tagged;
    // The distance from the first match to the end is an upper bound, so the copy never
    // reallocates: 10 candidates with the first match at index 3 reserve 7.
    tagged.reserve(static_cast<size_t>(candidates.end() - first));
    std::copy_if(first, candidates.end(), std::back_inserter(tagged), IsFindable);
    return tagged;
}

void GameObject::SetTag(std::string tag) {
    if (tag == objectTag) {
        return;
    }
    // The object carries the new tag before the runtime is told, so the old one is passed along
    // with it.
    const std::string previous = std::exchange(objectTag, std::move(tag));
    Runtime::Current().OnTagChanged(*this, previous);
}

void GameObject::SetActive(bool active) {
    if (activeFlag == active) {
        return;
    }
    // Taken before the flag changes, because only a change of the effective state is reported.
    // Activating a child of an inactive parent flips its flag, yet the value is false before and
    // after, so nothing is reported.
    const bool wasActive = activeInHierarchy();
    activeFlag = active;
    // Before any OnDisable runs, so that one taking from a pool already finds this object free.
    if (!active) {
        NotifyIdle();
    }
    // The cached values of the whole subtree are settled before the report, so whatever the
    // runtime runs in response sees the final state.
    RefreshActiveInHierarchy();
    ReportActiveChange(wasActive);
}

// Below an object whose value stays, every value stays.
void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached value rather than walking up, so a parent must be refreshed before
    // its children; the recursion below keeps that order.
    const bool active = activeFlag && (parentObject == nullptr || parentObject->activeInHierarchyValue);
    if (active == activeInHierarchyValue) {
        return;
    }
    activeInHierarchyValue = active;
    for (const auto& component : componentList) {
        if (Behaviour* behaviour = Behaviour::Of(*component)) {
            behaviour->SetObjectActive(active);
        }
    }
    for (GameObject* child : childObjects) {
        child->RefreshActiveInHierarchy();
    }
}

// An object still being built comes to life later with whatever it is then; its routines end at once.
void GameObject::ReportActiveChange(bool wasActive) {
    if (wasActive == activeInHierarchyValue) {
        return;
    }
    if (!activeInHierarchyValue) {
        Runtime::Current().OnDeactivated(*this);
    } else if (live) {
        Runtime::Current().OnActivated(*this);
    }
}

// Only the topmost object's mark counts, so a child gives the same answer as its root.
bool GameObject::isKept() const {
    const GameObject* top = this;
    while (top->parentObject != nullptr) {
        top = top->parentObject;
    }
    return top->kept;
}

GameObject* GameObject::root() {
    GameObject* object = this;
    while (object->parentObject != nullptr) {
        object = object->parentObject;
    }
    return object;
}

// Built from the leaf upwards by prepending: "Title", then "Panel/Title", then
// "Canvas/Panel/Title".
std::string GameObject::Path() const {
    std::string path = objectName;
    for (const GameObject* object = parentObject; object != nullptr; object = object->parentObject) {
        path = object->objectName + "/" + path;
    }
    return path;
}

// The behaviour pointer is the same component seen as a behaviour, or null for a plain one. It
// stays valid after the move, which hands over ownership but leaves the component where it is.
// Owner and active state are set before the runtime is told, since it may use both.
void GameObject::AttachComponent(std::unique_ptr<Component> component, Behaviour* behaviour, int order) {
    component->owner = this;
    component->ownerTransform = transformComponent;
    componentList.push_back(std::move(component));
    if (behaviour != nullptr) {
        behaviour->SetObjectActive(activeInHierarchyValue);
        Runtime::Current().OnBehaviourAdded(*behaviour, order);
    }
}

void GameObject::ForEachInTree(bool includeInactive,
                               const std::function<void(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    visit(*this);
    for (const GameObject* child : childObjects) {
        // This object is already known to be active in the hierarchy when inactive ones are left
        // out, so the child's own flag decides. An inactive child cuts off its whole subtree.
        if (includeInactive || child->activeFlag) {
            child->ForEachInTree(includeInactive, visit);
        }
    }
}

void GameObject::SendMessage(std::string_view method, MessageArg argument) {
    bool handled = false;
    for (const auto& component : componentList) {
        Behaviour* behaviour = Behaviour::Of(*component);
        if (behaviour == nullptr) {
            continue;
        }
        // Every behaviour is asked, even after one has handled the message. A wrong argument does
        // not count as handled, so if nobody else takes it, both warnings are logged.
        MessageResult result = behaviour->ReceiveMessage(method, argument);
        if (result == MessageResult::WrongArgument) {
            Log::Warning([&] {
                return "SendMessage " + std::string(method) + " on " + objectName + " needs an int argument";
            });
        }
        handled = handled || result == MessageResult::Handled;
    }
    if (!handled) {
        Log::Warning(
            [&] { return "SendMessage " + std::string(method) + " has no receiver on " + objectName; });
    }
}

void Destroy(GameObject* object, float delaySeconds) {
    if (object != nullptr) {
        Runtime::Current().RequestDestroy(*object, delaySeconds);
    }
}

void Destroy(Component* component) {
    if (component != nullptr) {
        Runtime::Current().RequestDestroy(*component);
    }
}

// Requests destruction of the direct children one by one; the parent itself is left alone.
void DestroyChildren(GameObject* parent) {
    if (parent == nullptr) {
        return;
    }
    for (GameObject* child : parent->children()) {
        Destroy(child);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        object->MarkKept();
    }
}

}  // namespace engine
