// Shows a list of sprites in turn, AnimFrameCount display frames each, counted at 60 per second of
// real time but only while the game's time runs; a one-shot switches its object off after one pass.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SpriteAnim : public engine::Behaviour {
public:
    static constexpr float kDisplayFramesPerSecond = 60.0f;

    engine::Ref<engine::SpriteRenderer> Ren;
    std::vector<std::string> SpriteList;
    int AnimFrameCount = 5;
    bool isOneShot = false;
    bool isRandom = false;  // start at a random sprite
    bool isOneShotEnd = false;
    float SpriteAnimCount = 0.0f;  // display frames since the last sprite change
    int SpriteAnimNum = 0;         // the next sprite

    SELKA_FIELDS(SpriteList, AnimFrameCount, isOneShot, isRandom, isOneShotEnd, SpriteAnimCount,
                 SpriteAnimNum)

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowNextSprite();
};

}  // namespace game
