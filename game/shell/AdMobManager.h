// The game's one entry to rewarded adverts. A window writes the reward it wants into `adrewardtype`
// and asks with `UserChoseToWatchAd`; the advert layer answers later through the reward, close and
// failure handlers. No advert platform exists in this build, so every request ends as an advert that
// failed to show: the asking window stays as it was and only the button lock is opened again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace game {

class AdMobManager : public engine::Behaviour, public engine::Singleton<AdMobManager> {
public:
    enum class AdRewardType {
        None = 0,
        Reroll_GunCase = 1,
        Reroll_CharmChip = 2,
        Reroll_ScrapObj = 3,
        Reroll_Shop = 4,
        Generate_Title = 5,
        Reroll_Gacha = 6,
        ContinueWindow = 7,
        Result = 8,
        StageResult = 9,
        UnstableCharm = 10,
        BossRushResult = 11
    };

    static constexpr int kRewardSound = 13;
    static constexpr float kRewardSoundPitch = 1.2f;

    // Kept from one request to the next: nothing resets it.
    AdRewardType adrewardtype = AdRewardType::None;
    // True from an accepted request until its close or failure has run; a second request meanwhile
    // is ignored.
    bool AdWatching = false;
    SELKA_FIELDS(adrewardtype, AdWatching)

    // Shown while a request is under way.
    engine::Ref<engine::GameObject> AdCover;

    void UserChoseToWatchAd();
    // The reward of the type asked for, and the asking window refreshed to show it.
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void HandleRewardedAdFailedToShow();

protected:
    void Awake() override;

private:
    void EndRequest();
    // The rewards asked for by the run's windows: unstable cores, then the asking window refreshed.
    static bool IsRunWindowReward(AdRewardType type);
    static void GrantRunWindowReward();
    static void CallBackRunWindow(AdRewardType type);
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::AdMobManager::AdRewardType> {
    static constexpr int value = 12;
};
