// The sound and white flash that mark a boss gauge's break, a boss's defeat and the start of a boss
// fight alike.
#pragma once

#include "engine/math/Color.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"

namespace game {

inline void FlourishFlash() {
    constexpr engine::Color kFlashColour{1.0f, 1.0f, 1.0f, 1.0f};
    constexpr float kFlashSeconds = 0.05f;
    constexpr float kFlashFade = 10.0f;
    if (ScreenEffectManager::Instance) {
        ScreenEffectManager::Instance->Flash(kFlashColour, kFlashSeconds, kFlashFade);
    }
}

inline void FlourishSound() {
    constexpr int kFlourishSound = 13;
    constexpr float kFlourishSoundPitch = 1.2f;
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kFlourishSound, 0.0f, kFlourishSoundPitch);
    }
}

inline void PlayBreakFlourish() {
    FlourishSound();
    FlourishFlash();
}

}  // namespace game
