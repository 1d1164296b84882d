// Handlers are found by walking up from the hit graphic, so a tap on a button's label or icon reaches
// the button. The handler that took a press always gets its release, even if it moved or was hidden.
#include "engine/ui/EventSystem.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

// Turns each frame's pointer state and typed text into calls on UI handlers, and gives callers who
// name a widget by path the same press sequence. ProcessInput is registered with the input system
// in OnEnable and removed in OnDisable. Press and HoldButton both go through Begin, which stores
// the target and press position that Drag, Release and EndPress then use, so one press at most is
// tracked at a time. Selection changes before the press is delivered, and typing is handled after
// the pointer, so text can reach a field selected in the same frame.
PointerHandler* AsHandler(Behaviour* behaviour) {
    return dynamic_cast<PointerHandler*>(behaviour);
}

// The nearest object wins, and on one object the first handler in component order. Disabled
// handlers are passed over, so the search goes on to the parents.
Behaviour* HandlerAtOrAbove(GameObject& start) {
    for (GameObject* level = &start; level != nullptr; level = level->parent()) {
        for (const auto& component : level->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (AsHandler(behaviour) != nullptr && behaviour->isActiveAndEnabled()) {
                return behaviour;
            }
        }
    }
    return nullptr;
}

// Depth first through the candidates named by the path's first part, preferring a shown match and
// otherwise the first one, so that a hidden widget is reported as hidden rather than missing.
GameObject* MatchPath(const std::vector<GameObject*>& candidates, std::string_view path) {
    // "A/B/C" splits into the name "A" and the rest "B/C". Without a slash the whole path is the
    // name and the rest is empty, which ends the recursion.
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* hidden = nullptr;
    for (GameObject* candidate : candidates) {
        if (candidate->name() != name || candidate->isDestroyed()) {
            continue;
        }
        GameObject* found = rest.empty() ? candidate : MatchPath(candidate->children(), rest);
        if (found != nullptr && found->activeInHierarchy()) {
            return found;
        }
        // Keeps the first hidden match while later candidates of the same name are still tried, as
        // one of them may be shown.
        hidden = hidden != nullptr ? hidden : found;
    }
    return hidden;
}

GameObject* FindByPathIncludingHidden(std::string_view path) {
    std::vector<GameObject*> roots;
    for (const auto& object : Runtime::Current().objects()) {
        if (object->parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return MatchPath(roots, path);
}

PointerEventData EventAt(Vector2 position, Vector2 pressPosition, Vector2 delta = {}) {
    return {position, pressPosition, delta};
}

// The midpoint of corners 0 and 2, taken as the two ends of a diagonal.
Vector2 ScreenCentre(Selectable& widget) {
    std::array<Vector3, 4> corners = widget.rectTransform().WorldCorners();
    return (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
}

}  // namespace

void EventSystem::Awake() {
    RegisterInstance(*this);
}

void EventSystem::OnEnable() {
    InputSystem* input = InputSystem::Current();
    if (input == nullptr) {
        Log::Warning("EventSystem: no input system is running, the pointer will not reach the UI");
        return;
    }
    inputListener = input->AddFrameListener(this, &EventSystem::ProcessInput);
}

void EventSystem::OnDisable() {
    if (InputSystem* input = InputSystem::Current(); input != nullptr && inputListener != 0) {
        input->RemoveFrameListener(inputListener);
    }
    // Zero marks that no listener is registered, which is also the state when OnEnable found no
    // input system.
    inputListener = 0;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* previous = selected.get();
    if (previous == object) {
        return;
    }
    // Stored before the callbacks run, so a widget that asks for the selection in OnDeselect or
    // OnSelect already sees the new one.
    selected = object;
    if (previous != nullptr) {
        for (Selectable* widget : previous->GetComponents<Selectable>()) {
            widget->OnDeselect();
        }
    }
    if (object != nullptr) {
        for (Selectable* widget : object->GetComponents<Selectable>()) {
            widget->OnSelect();
        }
    }
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) const {
    return RaycastTopmost(screenPoint);
}

void EventSystem::ProcessInput() {
    // With several event systems, only the registered instance acts, so one press is not delivered
    // twice.
    if (Instance.get() != this || !isActiveAndEnabled()) {
        return;
    }
    ProcessPointer(InputSystem::Current()->pointer());
    DeliverTyping();
}

void EventSystem::ProcessPointer(const PointerState& pointer) {
    // Both edges in one frame while the pointer is still held means the old press ended before a
    // new one began. The old one must be released first, because Press replaces pressTarget. A
    // quick tap also has both edges but is no longer held, so it runs as Press and then Release.
    const bool releasedThenPressed = pointer.wentUp && pointer.wentDown && pointer.isHeld;
    if (releasedThenPressed) {
        Release(pointer.releasePosition);
    }
    if (pointer.wentDown) {
        Press(pointer.pressPosition);
    }
    // Skipped on the frame of the press, whose movement may predate it.
    if (pointer.isHeld && !pointer.wentDown) {
        Drag(pointer);
    }
    if (pointer.wentUp && !releasedThenPressed) {
        Release(pointer.position);
    }
}

void EventSystem::Begin(Behaviour& handler, const PointerEventData& event) {
    pressTarget = &handler;
    pressPosition = event.pressPosition;
    AsHandler(&handler)->OnPointerDown(event);
}

void EventSystem::Press(Vector2 position) {
    Graphic* hit = Raycast(position);
    Behaviour* handler = hit != nullptr ? HandlerAtOrAbove(hit->gameObject()) : nullptr;
    auto* widget = dynamic_cast<Selectable*>(handler);
    // A handler that is no Selectable, or one that isn't interactable, clears the selection but
    // still receives the press below and decides for itself what to do with it.
    SetSelectedGameObject(widget != nullptr && widget->IsInteractable() ? &widget->gameObject() : nullptr);
    // A press on empty space leaves no target, so the drags and the release that follow reach
    // nobody.
    pressTarget.Reset();
    if (handler != nullptr) {
        Begin(*handler, EventAt(position, position));
    }
}

void EventSystem::Drag(const PointerState& pointer) {
    Behaviour* target = pressTarget.get();
    if (target != nullptr && pointer.delta != Vector2::Zero()) {
        AsHandler(target)->OnDrag(EventAt(pointer.position, pressPosition, pointer.delta));
    }
}

void EventSystem::Release(Vector2 position) {
    Behaviour* target = pressTarget.get();
    Graphic* hit = target != nullptr ? Raycast(position) : nullptr;
    // Compares handlers, not graphics: pressing a button's label and releasing on its icon is
    // still a click. Sliding off gives the release alone.
    EndPress(position, hit != nullptr && HandlerAtOrAbove(hit->gameObject()) == target);
}

bool EventSystem::EndPress(Vector2 position, bool clicked) {
    Behaviour* target = pressTarget.get();
    // Cleared before the handler is called, so a press begun from within its callbacks isn't wiped
    // afterwards, and a nested EndPress finds nothing to release twice.
    pressTarget.Reset();
    if (target == nullptr) {
        return false;
    }
    PointerEventData event = EventAt(position, pressPosition);
    AsHandler(target)->OnPointerUp(event);
    if (clicked) {
        AsHandler(target)->OnPointerClick(event);
    }
    return true;
}

void EventSystem::DeliverTyping() {
    const std::string& typed = InputSystem::Current()->typedText();
    GameObject* focus = selected.get();
    if (typed.empty() || focus == nullptr) {
        return;
    }
    // Being selected isn't enough: the field must also report focus, otherwise the frame's text is
    // dropped.
    if (auto* field = focus->GetComponent<InputField>(); field != nullptr && field->isFocused()) {
        field->ReceiveTyping(typed);
    }
}

// Checks run from missing to blocked, so the log names the first obstacle. They read the object's
// state and cast no ray, so no pointer position is involved.
Selectable* EventSystem::ReachableWidget(std::string_view path) {
    const std::string quoted = "\"" + std::string(path) + "\"";
    GameObject* object = FindByPathIncludingHidden(path);
    if (object == nullptr) {
        Log::Warning("PressButton: no object at " + quoted);
        return nullptr;
    }
    if (!object->activeInHierarchy()) {
        Log::Warning("PressButton: " + quoted + " is inactive");
        return nullptr;
    }
    auto* widget = object->GetComponent<Selectable>();
    if (widget == nullptr) {
        Log::Warning("PressButton: " + quoted + " has no button");
        return nullptr;
    }
    if (!widget->IsInteractable()) {
        Log::Warning("PressButton: " + quoted + " is not interactable");
        return nullptr;
    }
    if (!CanvasGroup::AllowsRaycasts(*object)) {
        Log::Warning("PressButton: " + quoted + " lets the pointer through");
        return nullptr;
    }
    return widget;
}

bool EventSystem::HoldButton(std::string_view path) {
    Selectable* widget = ReachableWidget(path);
    if (widget == nullptr) {
        return false;
    }
    // A press already in progress gets its release, without a click, before the new one takes over
    // pressTarget. This comes after the reachability check, so a failed call leaves that press
    // alone.
    EndPress(pressPosition, false);
    Vector2 centre = ScreenCentre(*widget);
    SetSelectedGameObject(&widget->gameObject());
    Begin(*widget, EventAt(centre, centre));
    return true;
}

bool EventSystem::ReleaseButton() {
    // Always asks for the click, with no test of what lies under the pointer.
    return EndPress(pressPosition, true);
}

bool EventSystem::PressButton(std::string_view path) {
    // If the hold fails, ReleaseButton isn't called, so a press held by the pointer isn't ended by
    // mistake.
    return HoldButton(path) && ReleaseButton();
}

}  // namespace engine
