// A button: a click (press and release on the same button) calls its click listeners. The press and
// the release are events of their own, for buttons that act while held; a release always follows a
// press that was taken, even if the button stopped being interactable meanwhile.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    bool isPressed() const { return pressed; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    bool pressed = false;
};

}  // namespace engine
