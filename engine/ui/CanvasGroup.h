// Settings shared by a whole subtree of widgets: opacity, whether they take part in interaction and
// whether they catch the pointer. Each group narrows what the groups above it allow: a widget is
// interactable only if every enabled group at or above it is, and the same for catching the pointer.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float alpha() const { return alphaValue; }
    void SetAlpha(float alpha);  // clamped to 0..1

    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    // The product of the alphas of every enabled group at or above the object.
    static float InheritedAlpha(const GameObject& object);

private:
    float alphaValue = 1.0f;
};

}  // namespace engine
