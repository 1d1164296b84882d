// Pending: the interstitial interval.
#include "game/shell/GameAdManager.h"

namespace game {

bool GameAdManager::CheckInterstitialTime() {
    return false;
}
void GameAdManager::ShowInterstitial() {}
void GameAdManager::Awake() {}

}  // namespace game
