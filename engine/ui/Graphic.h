// Something a canvas draws (an image or a text): it has a colour and may be a target of the pointer.
// Only graphics catch the pointer; the event goes on to the nearest handler at or above them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& rectTransform();
    Canvas* canvas() const;
    // Catches the pointer now: a target, shown, under an enabled canvas, and not let through by a
    // canvas group.
    bool IsRaycastable() const;

protected:
    Graphic() = default;
};

}  // namespace engine
