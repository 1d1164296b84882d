// The dissolve is the object's own, taken when it is created.
#include "game/ui/hub/RerollEffectObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void RerollEffectObj::Awake() {
    effect = GetComponent<engine::PixelDissolve>();
}

void RerollEffectObj::Update() {
    if (effect) {
        DissolveStep(*effect);
    }
}

void RerollEffectObj::DissolveStep(engine::PixelDissolve& dissolve) {
    dissolve.SetValue(
        engine::Mathf::MoveTowards(dissolve.value(), 1.0f, kReturnSpeed * engine::Time::unscaledDeltaTime()));
}

void RerollEffectObj::Effected() {
    if (effect) {
        effect->SetValue(0.0f);
    }
}

}  // namespace game
