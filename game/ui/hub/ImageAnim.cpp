// The end of the list takes a frame of its own, so the last frame stays up for one display frame
// before the loop starts over or the tap effect hides.
#include "game/ui/hub/ImageAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/combat/player/TouchInputManager.h"

namespace game {

void ImageAnim::Awake() {
    image = GetComponent<engine::Image>();
}

// After the first enabling, so that a tap effect starts hidden.
void ImageAnim::Start() {
    if (animmode == AnimMode::NormalAnimation) {
        EffectPlay();
    } else {
        SetImageShown(false);
    }
}

void ImageAnim::OnEnable() {
    SetImageShown(true);
    isOneShotEnd = false;
}

void ImageAnim::EffectPlay() {
    if (image) {
        image->color = EffectColor;
        if (!SpriteList.empty()) {
            image->sprite = SpriteList.front();
        }
    }
    SetImageShown(true);
    SpriteAnimCount = 0.0f;
    SpriteAnimNum = 0;
    OnEffecting = true;
}

void ImageAnim::Update() {
    if (OnEffecting) {
        SpriteAnimation(engine::Time::unscaledDeltaTime());
    }
}

void ImageAnim::SpriteAnimation(float frameTime) {
    if (isOneShotEnd) {
        SetImageShown(false);
        return;
    }
    SpriteAnimCount += frameTime;
    if (SpriteAnimNum == static_cast<int>(SpriteList.size())) {
        SpriteAnimCount = 0.0f;
        SpriteAnimNum = 0;
        isOneShotEnd = isOneShotEnd || isOneShot;
        if (animmode == AnimMode::TouchEffect) {
            OnEffecting = false;
            SetImageShown(false);
        }
        return;
    }
    if (SpriteAnimCount < AnimFrameCount || HoldsTouchFrame()) {
        return;
    }
    if (image) {
        image->sprite = SpriteList[static_cast<size_t>(SpriteAnimNum)];
    }
    SpriteAnimCount = 0.0f;
    ++SpriteAnimNum;
    if (animmode == AnimMode::TouchEffect && image) {
        image->color = engine::Lerp(image->color, kTouchFadeColor, kTouchFadeSpeed * frameTime);
    }
}

bool ImageAnim::HoldsTouchFrame() const {
    return animmode == AnimMode::TouchEffect && SpriteAnimNum >= kTouchHoldFrame &&
           TouchInputManager::Instance && TouchInputManager::Instance->isTouch &&
           engine::Time::timeScale() != 0.0f;
}

void ImageAnim::SetImageShown(bool shown) {
    if (image) {
        image->SetEnabled(shown);
    }
}

}  // namespace game
