#include "game/shell/AdMobManager.h"

#include "engine/core/Log.h"
#include "game/flow/BGMPool.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/WeaponWindow.h"

namespace game {

void AdMobManager::Awake() {
    RegisterInstance(*this);
}

void AdMobManager::UserChoseToWatchAd() {
    if (AdWatching) {
        return;
    }
    // With no advert to show the request ends at once, and the window that asked keeps its offer.
    engine::Log::Info("AdMobManager: no advert platform; request " +
                      std::to_string(static_cast<int>(adrewardtype)) + " not shown");
    FillButton::PushEnabled = true;
}

void AdMobManager::HandleUserEarnedReward() {
    if (adrewardtype == AdRewardType::StageResult) {
        if (SoundPool::Instance) {
            SoundPool::Instance->PlaySoundID(kRewardSound, 0.0f, kRewardSoundPitch);
        }
        ScreenEffectManager::BasicFlash();
        return;
    }
    if (adrewardtype == AdRewardType::Reroll_GunCase && MainUI_Root::Instance) {
        if (WeaponWindow* window = MainUI_Root::Instance->weaponwindow_p()) {
            window->RerollButtonReload();
        }
    }
}

void AdMobManager::HandleRewardedAdClosed() {
    EndRequest();
}

void AdMobManager::HandleRewardedAdFailedToShow() {
    EndRequest();
}

void AdMobManager::EndRequest() {
    AdWatching = false;
    if (AdCover) {
        AdCover->SetActive(false);
    }
    FillButton::PushEnabled = true;
    if (BGMPool::Instance) {
        BGMPool::Instance->AllMute(false);
    }
}

}  // namespace game
