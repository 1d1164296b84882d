// The interval is kept on the unscaled clock, which runs while time stands still between rooms, and
// counts from the facade's start, so a run's first rooms never open with an advert.
#include "game/shell/GameAdManager.h"

#include "engine/core/Time.h"

namespace game {

bool GameAdManager::CheckInterstitialTime() {
    const float now = engine::Time::unscaledTime();
    if (now - lastInterstitialTime <= InterstitialInterval) {
        return false;
    }
    lastInterstitialTime = now;
    return true;
}

// This build has no advert platform to show one with.
void GameAdManager::ShowInterstitial() {}

void GameAdManager::Awake() {
    lastInterstitialTime = engine::Time::unscaledTime();
}

}  // namespace game
