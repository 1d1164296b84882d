// The boss-rush loadout's set and remove: each list's cap, drawn on its last entry, and the gun lists
// that never end up empty.
#include "game/ui/battle/BossRushModeWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/ui/hub/MiniPopUp.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Drives the loadout window through its selection fields and button handlers, then reads the lists
// in the shared GameSetting that those handlers edit. SelectType picks the list (0 red guns, 1
// blue guns, 2 charms, 3 chips) and SelectItemID the value, so both must be set before a push. A
// refused item shows up as the hub's small pop-up.
class BossRushModeWindowTest : public HubFixture {
protected:
    BossRushModeWindow& loadout =
        *engine::GameObject::Create("BossRushModeWindow")->AddComponent<BossRushModeWindow>();
    bool PopUpShown() { return hub().minipopup && hub().minipopup->gameObject().activeSelf(); }
};

TEST_F(BossRushModeWindowTest, AListTakesItemsUpToItsCapAndRefusesTheNext) {
    GameSetting& setting = GameSetting::Required();
    struct Case {
        int type;
        std::vector<int>* list;
        int cap;
    };
    for (const Case& c :
         {Case{0, &setting.BR_GunID_Red, 3}, Case{2, &setting.BR_Charm, 10}, Case{3, &setting.BR_Chip, 10}}) {
        // One short of the cap, so the first push lands on the last free place: for guns 2 entries
        // become 3, and the second push meets a full list.
        c.list->assign(static_cast<size_t>(c.cap - 1), 1);
        loadout.SelectType = c.type;
        loadout.SelectItemID = 7;
        loadout.SetButtonPush();
        EXPECT_EQ(c.list->size(), static_cast<size_t>(c.cap)) << "type " << c.type;
        EXPECT_EQ(c.list->back(), 7);
        EXPECT_FALSE(PopUpShown());
        loadout.SelectItemID = 8;
        loadout.SetButtonPush();
        EXPECT_EQ(c.list->size(), static_cast<size_t>(c.cap)) << "type " << c.type;
        EXPECT_EQ(c.list->back(), 7);
        ASSERT_TRUE(PopUpShown());
        EXPECT_EQ(hub().minipopup->PopText[0]->text(),
                  ExcelSheetManager::Required().LanguageTextSearch(547, false));
        // The hub's pop-up outlives the case, so it is hidden here or the next case's check that
        // none is shown would fail.
        hub().minipopup->gameObject().SetActive(false);
    }
}

TEST_F(BossRushModeWindowTest, RemovingTakesTheFirstCopyAndAnEmptyGunListGetsGunZero) {
    GameSetting& setting = GameSetting::Required();
    setting.BR_GunID_Blue = {5};
    setting.BR_Charm = {4, 9, 4};
    loadout.SelectType = 2;
    loadout.SelectItemID = 4;
    loadout.RemoveButtonPush();
    EXPECT_EQ(setting.BR_Charm, (std::vector<int>{9, 4}));
    loadout.SelectType = 1;
    loadout.SelectItemID = 5;
    loadout.RemoveButtonPush();
    // Taking 5 out of {5} leaves nothing, so 0 is put in its place.
    EXPECT_EQ(setting.BR_GunID_Blue, std::vector<int>{0});
    setting.BR_Chip = {3};
    loadout.SelectType = 3;
    loadout.SelectItemID = 3;
    loadout.RemoveButtonPush();
    EXPECT_TRUE(setting.BR_Chip.empty()) << "only gun lists are refilled";
}

}  // namespace
}  // namespace game
