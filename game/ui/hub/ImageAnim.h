// A frame animation of a UI image in unscaled time: a looping animation, or the tap effect of the touch
// input, which fades toward magenta, holds on its tenth frame while the finger stays down and time
// runs, and hides itself at its end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace game {

class ImageAnim : public engine::Behaviour {
public:
    enum class AnimMode { TouchEffect = 0, NormalAnimation = 1 };
    static constexpr int kTouchHoldFrame = 10;
    static constexpr engine::Color kTouchFadeColor{1.0f, 0.0f, 1.0f, 0.0f};
    static constexpr float kTouchFadeSpeed = 4.0f;  // lerp factor per second

    std::vector<std::string> SpriteList;
    float AnimFrameCount = 0.02f;  // seconds per frame
    bool isOneShot = false;
    AnimMode animmode = AnimMode::TouchEffect;
    SELKA_FIELDS(SpriteList, AnimFrameCount, isOneShot, animmode)

    engine::Color EffectColor = engine::Color::White();  // a file cannot give a colour field yet

    engine::Ref<engine::Image> image;
    bool OnEffecting = false;
    float SpriteAnimCount = 0.0f;
    int SpriteAnimNum = 0;  // the next frame
    bool isOneShotEnd = false;

    void EffectPlay();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void SpriteAnimation(float frameTime);
    bool HoldsTouchFrame() const;
    void SetImageShown(bool shown);
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::ImageAnim::AnimMode> {
    static constexpr int value = 2;
};
