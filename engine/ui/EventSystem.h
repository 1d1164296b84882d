// The one event system of the world: it routes the pointer to the UI and keeps the selected object.
// Each frame, right after the input is applied, a press goes to the nearest pointer handler at or
// above the topmost graphic under the pointer, the drags and the release go to that same handler, and
// a release over it again is a click. A press selects the interactable widget it lands on, or clears
// the selection. The driver and tests press buttons by object path without pixel coordinates.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;
class Graphic;
class Selectable;
struct PointerState;

class EventSystem : public Behaviour, public Singleton<EventSystem> {
public:
    static EventSystem* current() { return Instance.get(); }

    GameObject* currentSelectedGameObject() const { return selected.get(); }
    void SetSelectedGameObject(GameObject* object);

    // The graphic that would take a press at a screen point, or null.
    Graphic* Raycast(Vector2 screenPoint) const;

    // A whole tap on the widget at an object path ("MainUI_Root/PauseWindow/CloseButton"): press,
    // release and click. False, with a log line, when the object is missing, inactive, has no widget,
    // is not interactable or lets the pointer through.
    bool PressButton(std::string_view path);
    // Only the press, for widgets that act while held; ReleaseButton ends it with release and click.
    bool HoldButton(std::string_view path);
    // False when no press made by HoldButton or the pointer is held.
    bool ReleaseButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessInput();
    void ProcessPointer(const PointerState& pointer);
    void Press(Vector2 position);
    void Drag(const PointerState& pointer);
    void Release(Vector2 position);
    // Sends the release (and the click) to the handler holding the press; false when none holds one.
    bool EndPress(Vector2 position, bool clicked);
    void DeliverTyping();
    Selectable* ReachableWidget(std::string_view path);
    void Begin(Behaviour& handler, const PointerEventData& event);

    Ref<GameObject> selected;
    Ref<Behaviour> pressTarget;  // the handler that took the press in progress
    Vector2 pressPosition;
    int inputListener = 0;
};

}  // namespace engine
