// Reaching the end of the list takes a frame of its own (the index returns to 0 and no sprite
// changes), and a one-shot switches off on the frame after that.
#include "game/ui/hub/SpriteAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void SpriteAnim::Awake() {
    Ren = GetComponent<engine::SpriteRenderer>();
}

void SpriteAnim::OnEnable() {
    isOneShotEnd = false;
    SpriteAnimNum = isRandom ? engine::Random::Global().Range(0, static_cast<int>(SpriteList.size())) : 0;
}

void SpriteAnim::Update() {
    if (engine::Time::timeScale() == 0.0f) {
        return;
    }
    if (isOneShotEnd) {
        gameObject().SetActive(false);
        return;
    }
    SpriteAnimCount += engine::Time::unscaledDeltaTime() * kDisplayFramesPerSecond;
    if (SpriteAnimNum == static_cast<int>(SpriteList.size())) {
        if (isOneShot) {
            isOneShotEnd = true;
        }
        SpriteAnimNum = 0;
    } else if (SpriteAnimCount >= static_cast<float>(AnimFrameCount)) {
        ShowNextSprite();
    }
}

void SpriteAnim::ShowNextSprite() {
    if (Ren) {
        Ren->sprite = SpriteList[static_cast<size_t>(SpriteAnimNum)];
    }
    SpriteAnimCount = 0.0f;
    ++SpriteAnimNum;
}

}  // namespace game
