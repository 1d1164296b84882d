// The unlock purchase: refused one core short of its price with the pop-up and the lock reopened, and
// on its price unlocking the item, saving, keeping the cores and closing the detail window it came from.
#include "game/ui/progression/CollectionWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/TokenStatus.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MiniPopUp.h"
#include "tests/game/ui/hub/WeaponWindowFixture.h"

namespace game {
namespace {

class CollectionWindowTest : public WeaponWindowFixture {
protected:
    // The hub gets the window's address here because members are initialised before the
    // constructor body runs. The purchase started from the gun window's button relies on this
    // link.
    CollectionWindowTest() { hub().collectionwindow = &collection; }

    // Returns the index of the first 0, or the size of the list when nothing is locked. Callers
    // therefore assert that it is below the size before they use it as an index.
    static int FirstLocked(const std::vector<int>& statuses) {
        return static_cast<int>(std::find(statuses.begin(), statuses.end(), 0) - statuses.begin());
    }
    std::string PopUpText() { return hub().minipopup->PopText[0]->text(); }

    CollectionWindow& collection =
        *engine::GameObject::Create("CollectionWindow")->AddComponent<CollectionWindow>();
};

TEST_F(CollectionWindowTest, OneCoreShortOfThePriceChangesNothingButTheLock) {
    // This is a reference to the live list, so the checks after the purchase read what the
    // purchase wrote.
    std::vector<int>& guns = UnlockManager::Required().UnlockStatus_BlueGun;
    const int gun = FirstLocked(guns);
    ASSERT_LT(gun, static_cast<int>(guns.size()));
    // The price is 300, so 299 is the highest amount that must still be refused.
    TokenStatus::Required().Core_Unstable = 299;
    collection.UnlockSelectTypeID = 1;
    collection.UnlockSelectItemID = gun;
    // The lock starts closed, so finding it open afterwards proves that the refusal itself
    // reopened it. Otherwise the player could not press again.
    FillButton::PushEnabled = false;
    collection.SelectUnlock_Submit();
    EXPECT_EQ(guns[static_cast<size_t>(gun)], 0);
    EXPECT_EQ(TokenStatus::Required().Core_Unstable, 299);
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_EQ(PopUpText(), Text(97) + " " + Text(82));
    EXPECT_EQ(hub().minipopup->IconImage[0]->sprite, ItemResourceStorage::Required().ItemIcons[8]);
}

TEST_F(CollectionWindowTest, ThePriceHeldUnlocksAGunSavesAndClosesTheGunWindow) {
    std::vector<int>& guns = UnlockManager::Required().UnlockStatus_BlueGun;
    const int gun = FirstLocked(guns);
    ASSERT_LT(gun, static_cast<int>(guns.size()));
    TokenStatus::Required().Core_Unstable = 300;
    // The gun window has to be open in unlock mode first, or the closing checked at the end would
    // prove nothing.
    Open(0, MakeGun(1, gun), WindowType::UnlockSelect);
    collection.UnlockSelectTypeID = 1;
    collection.UnlockSelectItemID = gun;
    FillButton::PushEnabled = true;
    // The purchase goes through the window's own button, not straight to SelectUnlock_Submit, so
    // the wiring from the button to the collection window is tested too.
    window().SelectUnlockButton->GetComponent<FillButton>()->PushSubmit();
    EXPECT_EQ(guns[static_cast<size_t>(gun)], 1);
    EXPECT_EQ(TokenStatus::Required().Core_Unstable, 300) << "spending unstable cores never lowers them";
    // Reading the stored record shows that the unlock was saved and not merely changed in memory.
    EXPECT_EQ(Stored(std::string(UnlockManager::kSaveKey))["UnlockStatus_BlueGun"][static_cast<size_t>(gun)],
              1);
    EXPECT_EQ(PopUpText(), ExcelSheetManager::Required().GetGunName(1, gun, 0, 0) + " " + Text(650));
    EXPECT_FALSE(window().isOpen);
}

TEST_F(CollectionWindowTest, ACharmPurchaseClosesTheItemDetailWindow) {
    std::vector<int>& charms = UnlockManager::Required().UnlockStatus_SelkaCharm;
    const int charm = FirstLocked(charms);
    ASSERT_LT(charm, static_cast<int>(charms.size()));
    TokenStatus::Required().Core_Unstable = 300;
    hub().FlavorWindow_Open("", engine::Color::White(), "Title", "Text", 0, false, 96.0f,
                            FlavorWindow::WindowMode::UnlockSelect);
    // The type chooses the list that the item index refers to: 1 is used with the gun list above,
    // 2 with the charm list here. Type and index must be set together before submitting.
    collection.UnlockSelectTypeID = 2;
    collection.UnlockSelectItemID = charm;
    collection.SelectUnlock_Submit();
    EXPECT_EQ(charms[static_cast<size_t>(charm)], 1);
    EXPECT_EQ(PopUpText(), ExcelSheetManager::Required().GetCharmText(charm, true) + " " + Text(650));
    // The same submit closes a different window than for a gun: here it is the flavor window
    // opened above.
    EXPECT_FALSE(hub().flavorwindow->isOpen);
}

}  // namespace
}  // namespace game
