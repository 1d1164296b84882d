// Interactability is computed on each question, so a canvas group switched anywhere above takes
// effect at once.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

RectTransform& Selectable::rectTransform() {
    return RectTransform::Of(gameObject());
}

}  // namespace engine
