// A pop-in: each enabling grows the rectangle from EffectSize to its own size while the canvas group
// fades in; CloseStart, or the auto close after AutoElaseTime unscaled seconds, reverses both and
// hides DisableTarget once the alpha is down to 0.1.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UI_Anim_ImageSizeLerp : public engine::Behaviour {
public:
    static constexpr float kFadeInSpeed = 2.0f;   // alpha per second
    static constexpr float kFadeOutSpeed = 5.0f;  // alpha per second
    static constexpr float kSizeSpeed = 5000.0f;  // units per second
    static constexpr float kHideAlpha = 0.1f;

    bool isAutoElase = false;
    float AutoElaseTime = 5.0f;
    SELKA_FIELDS(isAutoElase, AutoElaseTime)

    engine::Vector2 EffectSize{0.0f, 1000.0f};  // a file cannot give a vector field yet

    engine::Ref<engine::GameObject> DisableTarget;  // wired by the window's code; may be empty
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 DefaultSize;
    bool isElase = false;
    float AutoElaseTime_Count = 0.0f;

    void CloseStart();
    // The auto-close countdown alone.
    void AutoElase_Update();
    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
