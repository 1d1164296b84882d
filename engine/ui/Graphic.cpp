// Raycast eligibility in one place, so the event system and tests agree on what can be hit.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

bool Graphic::IsRaycastable() const {
    const Canvas* owner = canvas();
    return raycastTarget && isActiveAndEnabled() && owner != nullptr && owner->isActiveAndEnabled() &&
           CanvasGroup::AllowsRaycasts(gameObject());
}

}  // namespace engine
