// A switched-off group narrows nothing, as if it were absent.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Answers what the groups around an object allow by walking from the object itself up to its root
// and folding each enabled group's setting into one result. The three static queries share this
// walk and differ only in what they fold. Nothing is cached, so a changed group or parent shows in
// the next query.
template <class Visit>
void ForEachEnabledGroupAbove(const GameObject& object, Visit visit) {
    for (const GameObject* level = &object; level != nullptr; level = level->parent()) {
        for (const auto& component : level->components()) {  // no list built: the painter asks per frame
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group != nullptr && group->enabled()) {
                visit(*group);
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Keeps each factor of InheritedAlpha in 0..1, so a nested group can only dim.
    alphaValue = Mathf::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachEnabledGroupAbove(object, [&allowed](const CanvasGroup& group) { allowed &= group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachEnabledGroupAbove(object,
                             [&allowed](const CanvasGroup& group) { allowed &= group.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::InheritedAlpha(const GameObject& object) {
    // With no group the result stays 1; two nested groups at 0.5 give 0.25.
    float alpha = 1.0f;
    ForEachEnabledGroupAbove(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

}  // namespace engine
