// The countdown runs first, so the frame on which it ends already fades out.
#include "game/ui/hub/UI_Anim_ImageSizeLerp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void UI_Anim_ImageSizeLerp::Awake() {
    canvasgroup = GetComponent<engine::CanvasGroup>();
    rect = &engine::RectTransform::Of(gameObject());
    // Taken before OnEnable sets EffectSize; read later, the collapsed size would become the one
    // to grow to.
    DefaultSize = rect->size();
}

void UI_Anim_ImageSizeLerp::OnEnable() {
    isElase = false;
    if (canvasgroup) {
        canvasgroup->SetAlpha(0.0f);
    }
    if (rect) {
        rect->SetSize(EffectSize);
    }
    // Restarted on each enabling, so a reopened pop-in gets its full time.
    AutoElaseTime_Count = AutoElaseTime;
}

void UI_Anim_ImageSizeLerp::Update() {
    const float frameTime = engine::Time::unscaledDeltaTime();
    AutoElase_Update();
    const float alphaTarget = isElase ? 0.0f : 1.0f;
    const float alphaSpeed = isElase ? kFadeOutSpeed : kFadeInSpeed;
    if (canvasgroup) {
        // A full fade in takes 1 / 2 = 0.5 s. Fading out from 1 reaches the hiding limit of 0.1
        // after 0.9 / 5 = 0.18 s.
        canvasgroup->SetAlpha(
            engine::Mathf::MoveTowards(canvasgroup->alpha(), alphaTarget, alphaSpeed * frameTime));
    }
    if (rect) {
        rect->SetSize(
            engine::MoveTowards(rect->size(), isElase ? EffectSize : DefaultSize, kSizeSpeed * frameTime));
    }
    // Hiding depends on the alpha and not on the size, so without a canvas group the target stays
    // active.
    if (isElase && canvasgroup && canvasgroup->alpha() <= kHideAlpha && DisableTarget) {
        DisableTarget->SetActive(false);
    }
}

void UI_Anim_ImageSizeLerp::AutoElase_Update() {
    if (!isAutoElase) {
        return;
    }
    // Takes off a whole frame's time per call, so a call by message on top of Update's own
    // shortens the wait.
    AutoElaseTime_Count -= engine::Time::unscaledDeltaTime();
    if (AutoElaseTime_Count <= 0.0f) {
        isElase = true;
    }
}

void UI_Anim_ImageSizeLerp::CloseStart() {
    // Works whether or not auto close is on, and holds until the next enabling clears it.
    isElase = true;
}

engine::MessageResult UI_Anim_ImageSizeLerp::ReceiveMessage(std::string_view method,
                                                            engine::MessageArg argument) {
    static const engine::MessageTable<UI_Anim_ImageSizeLerp> table{
        {"CloseStart", &UI_Anim_ImageSizeLerp::CloseStart},
        {"AutoElase_Update", &UI_Anim_ImageSizeLerp::AutoElase_Update}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
