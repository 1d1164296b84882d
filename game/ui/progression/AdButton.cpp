/*
 * Shows the advert's core count on enabling and passes a push on to the advert manager.
 */
#include "game/ui/progression/AdButton.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/MainManager.h"

namespace game {

void AdButton::OnEnable() {
    if (CountText) {
        CountText->SetText("+" + std::to_string(MainManager::AdView_GetCoreCount));
    }
}

void AdButton::ButtonPush() {
    AdMobManager* adverts = AdMobManager::Instance.get();
    if (!adverts) {
        engine::Log::Warning("AdButton: no advert manager");
        return;
    }
    // Set before the request, so the manager knows the reward type when it starts.
    adverts->adrewardtype = AdType;
    adverts->UserChoseToWatchAd();
}

}  // namespace game
