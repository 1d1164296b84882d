/*
 * Turns the reward type left in adrewardtype into its effects when the advert layer reports back.
 * HandleUserEarnedReward reads that field and plays the stage-result effects, refreshes the weapon
 * window, or grants unstable cores and then refreshes the window that asked. Closing and failing
 * share EndRequest, which undoes the busy state. The reward handler leaves AdWatching as it is, so
 * a close or a failure must still follow it.
 */
#include "game/shell/AdMobManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/ItemGetWindow.h"
#include "game/run/map/ScrapObjWindow.h"
#include "game/run/map/ShopWindow.h"
#include "game/run/map/UnstableCharmWindow.h"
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
    // Gives no cores: the reroll button's reload is the whole effect. Without a hub the type falls
    // through, matches none of the run-window types below and nothing happens.
    if (adrewardtype == AdRewardType::Reroll_GunCase && MainUI_Root::Instance) {
        if (WeaponWindow* window = MainUI_Root::Instance->weaponwindow_p()) {
            window->RerollButtonReload();
        }
        return;
    }
    if (IsRunWindowReward(adrewardtype)) {
        // The cores are added before the window refreshes, so that its buttons are judged by the
        // new count.
        GrantRunWindowReward();
        CallBackRunWindow(adrewardtype);
    }
}

bool AdMobManager::IsRunWindowReward(AdRewardType type) {
    return type == AdRewardType::Reroll_CharmChip || type == AdRewardType::Reroll_ScrapObj ||
           type == AdRewardType::Reroll_Shop || type == AdRewardType::UnstableCharm;
}

void AdMobManager::GrantRunWindowReward() {
    // The cores are granted whether or not a hub exists; only the pop-up naming them, such as the
    // core's name followed by " x" and the count, depends on one.
    MainManager::Core_Unstable_Add(MainManager::AdView_GetCoreCount);
    if (MainUI_Root* hub = MainUI_Root::Instance.get()) {
        hub->MiniPopOpen(
            ExcelSheetManager::Required().LanguageTextSearch(kUnstableCoreText, false) + " x" +
                std::to_string(MainManager::AdView_GetCoreCount),
            ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, kUnstableCoreIcon),
            false, false);
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kRewardSound, 0.0f, kRewardSoundPitch);
    }
    ScreenEffectManager::BasicFlash();
}

// The window that asked shows what the new cores allow.
void AdMobManager::CallBackRunWindow(AdRewardType type) {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (!hub) {
        return;
    }
    switch (type) {
        case AdRewardType::Reroll_CharmChip:
            if (hub->itemgetwindow) {
                hub->itemgetwindow->RerollButtonReload();
            }
            return;
        case AdRewardType::Reroll_ScrapObj:
            if (hub->scrapobjwindow) {
                hub->scrapobjwindow->RerollButtonReload();
            }
            return;
        case AdRewardType::Reroll_Shop:
            if (hub->shopwindow) {
                hub->shopwindow->RerollButtonReload();
            }
            return;
        // The caller lets through only the four run-window types, so this branch stands for
        // UnstableCharm. A new type added to IsRunWindowReward needs its own case, or it would
        // refresh the charm window.
        default:
            if (hub->unstablecharmwindow) {
                hub->unstablecharmwindow->AdButtonActiveCheck();
            }
            FillButton::PushEnabled = true;
            return;
    }
}

void AdMobManager::HandleRewardedAdClosed() {
    EndRequest();
}

void AdMobManager::HandleRewardedAdFailedToShow() {
    EndRequest();
}

// Leaves adrewardtype alone, so a reward reported after the close still finds the type it was
// asked for. Each step can be repeated without harm if both handlers run.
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
