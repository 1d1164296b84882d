// "Active" is asked for again every frame once due, as an animator that was reset meanwhile needs.
#include "game/ui/hub/UI_Anim_DelayController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void UI_Anim_DelayController::Awake() {
    Anim = GetComponent<engine::Animator>();
}

void UI_Anim_DelayController::OnEnable() {
    if (Anim) {
        Anim->Play(kRestState);
    }
    TimeCount = DelayTime + engine::Random::Global().Range(0.0f, RandomTime);
}

void UI_Anim_DelayController::Update() {
    TimeCount -= engine::Time::unscaledDeltaTime();
    if (TimeCount <= 0.0f && Anim) {
        Anim->Play(kActiveState);
    }
}

}  // namespace game
