// A press is only taken while interactable; its release is owed regardless, so holders never stick.
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    pressed = true;
    onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    if (!pressed) {
        return;
    }
    pressed = false;
    onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace engine
