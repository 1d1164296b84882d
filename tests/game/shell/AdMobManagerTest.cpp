// The advert entry without an advert platform: a request ends as an advert not shown, and the reward
// handler refreshes the gun box's reroll controls for the gun-box reward.
#include "game/shell/AdMobManager.h"

#include <gtest/gtest.h>

#include "game/core/TokenStatus.h"
#include "game/ui/hub/FillButton.h"
#include "tests/game/ui/hub/WeaponWindowFixture.h"

namespace game {
namespace {

class AdMobManagerTest : public WeaponWindowFixture {
protected:
    // Base classes are built before members, so the fixture's set-up is done before this object is
    // created. The reference is valid as long as that game object lives.
    AdMobManager& adverts = *engine::GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
};

// The result is checked right after the call with no frame in between, so the request must end
// within UserChoseToWatchAd itself. The reward type stays set and no weapon window appears, which
// shows that no reward was handed out.
TEST_F(AdMobManagerTest, ARequestWithoutAdvertsOnlyOpensTheButtonLockAgain) {
    adverts.adrewardtype = AdMobManager::AdRewardType::Reroll_GunCase;
    FillButton::PushEnabled = false;
    adverts.UserChoseToWatchAd();
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_FALSE(adverts.AdWatching);
    EXPECT_EQ(adverts.adrewardtype, AdMobManager::AdRewardType::Reroll_GunCase);
    EXPECT_EQ(hub().weaponwindow, nullptr) << "no window is made for it";
}

// A request that is carried out opens the lock, as the test above shows, so a lock still closed
// here means the call returned early.
TEST_F(AdMobManagerTest, ARequestWhileOneIsUnderWayIsIgnored) {
    adverts.AdWatching = true;
    FillButton::PushEnabled = false;
    adverts.UserChoseToWatchAd();
    EXPECT_FALSE(FillButton::PushEnabled);
}

// Order matters: the window opens first and the currency changes afterwards, so the new label can
// come only from the reward handler redrawing the controls.
TEST_F(AdMobManagerTest, TheGunBoxRewardRefreshesTheRerollControls) {
    PlayerBase& heroine = MakeHeroine(1, 2);
    AccessObject& box = MakeGunBox(0);
    box.RerollCount_Free = 0;
    OpenSwap(box, heroine);
    // The button must start hidden, or finding it shown after the reward would prove nothing.
    ASSERT_FALSE(window().AdButton->activeSelf());
    TokenStatus::Required().Core_Unstable = -1;
    adverts.adrewardtype = AdMobManager::AdRewardType::Reroll_GunCase;
    adverts.HandleUserEarnedReward();
    EXPECT_TRUE(window().AdButton->activeSelf());
    // The bracketed -1 is the Core_Unstable amount set above, after the window was opened.
    EXPECT_EQ(window().RerollCostText->text(), "-0 (-1)");
}

// A closed advert and one that failed to show must leave the same state. The flag, cover and lock
// are set again in each round, so the second handler cannot pass on the work of the first.
TEST_F(AdMobManagerTest, TheEndOfARequestUncoversAndOpensTheLock) {
    adverts.AdCover = engine::GameObject::Create("AdCover");
    for (bool failed : {false, true}) {
        adverts.AdWatching = true;
        adverts.AdCover->SetActive(true);
        FillButton::PushEnabled = false;
        if (failed) {
            adverts.HandleRewardedAdFailedToShow();
        } else {
            adverts.HandleRewardedAdClosed();
        }
        EXPECT_FALSE(adverts.AdWatching);
        EXPECT_FALSE(adverts.AdCover->activeSelf());
        EXPECT_TRUE(FillButton::PushEnabled);
    }
}

}  // namespace
}  // namespace game
