// Fades an image in to its own colour from a set alpha each time it is enabled, and out to that alpha
// after CloseStart, by a lerp of 5 per unscaled second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace game {

class UI_Anim_ImageAlphaLerp : public engine::Behaviour {
public:
    static constexpr float kLerpSpeed = 5.0f;  // lerp factor per second

    float DefaultAlpha = 0.0f;
    SELKA_FIELDS(DefaultAlpha)

    engine::Ref<engine::Image> image;
    engine::Color TargetColor = engine::Color::White();
    engine::Color ElaseColor = engine::Color::White();
    bool isElase = false;

    void CloseStart();
    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
