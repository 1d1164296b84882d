// The end test follows the frame's step, so an effect placed nearly whole goes in its first frame.
#include "game/ui/hub/RerollEffectAnim.h"

#include "engine/core/GameObject.h"
#include "game/ui/hub/RerollEffectObj.h"

namespace game {

void RerollEffectAnim::Awake() {
    if (!effect) {
        effect = GetComponent<engine::PixelDissolve>();
    }
}

void RerollEffectAnim::Update() {
    if (!effect) {
        return;
    }
    RerollEffectObj::DissolveStep(*effect);
    if (effect->value() >= kEndValue) {
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
