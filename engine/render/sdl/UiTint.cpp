// The group walk is CanvasGroup's own, so what is drawn faded is what the engine reports as faded.
#include "engine/render/sdl/UiTint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Color DrawnColor(const Graphic& graphic) {
    return graphic.color.WithAlpha(graphic.color.a * CanvasGroup::InheritedAlpha(graphic.gameObject()));
}

}  // namespace engine
