// The base of widgets the player operates (buttons, toggles, sliders, input fields): an interactable
// switch that every canvas group above it must also allow, and selection by the event system.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

class Selectable : public Behaviour, public PointerHandler {
public:
    bool interactable = true;

    // Its own switch, shown and enabled, and allowed by every canvas group above it.
    bool IsInteractable() const;
    RectTransform& rectTransform();

    // The event system made this the selected object, or moved the selection away from it.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    Selectable() = default;
};

}  // namespace engine
