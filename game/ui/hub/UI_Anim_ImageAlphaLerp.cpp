// The colour the image has when it is created is the one it fades in to.
#include "game/ui/hub/UI_Anim_ImageAlphaLerp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void UI_Anim_ImageAlphaLerp::Awake() {
    image = GetComponent<engine::Image>();
    if (image) {
        // Has to be read before OnEnable overwrites the image's colour, or the fade would aim at
        // the faded colour.
        TargetColor = image->color;
    }
}

void UI_Anim_ImageAlphaLerp::OnEnable() {
    // Differs from the target in alpha alone, so the hue does not shift during the fade.
    ElaseColor = TargetColor.WithAlpha(DefaultAlpha);
    if (image) {
        image->color = ElaseColor;
    }
    isElase = false;
}

void UI_Anim_ImageAlphaLerp::Update() {
    if (image) {
        // Each frame covers a share of the remaining distance, so the fade slows towards its end.
        // At 0.02 s a frame the share is 5 * 0.02 = 0.1, and alpha runs 0, 0.1, 0.19 towards 1.
        image->color = engine::Lerp(image->color, isElase ? ElaseColor : TargetColor,
                                    kLerpSpeed * engine::Time::unscaledDeltaTime());
    }
}

void UI_Anim_ImageAlphaLerp::CloseStart() {
    isElase = true;
}

engine::MessageResult UI_Anim_ImageAlphaLerp::ReceiveMessage(std::string_view method,
                                                             engine::MessageArg argument) {
    static const engine::MessageTable<UI_Anim_ImageAlphaLerp> table{
        {"CloseStart", &UI_Anim_ImageAlphaLerp::CloseStart}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
