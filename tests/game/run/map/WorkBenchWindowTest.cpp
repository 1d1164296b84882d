// The workbench window over a booted game with the heroine holding a red and a blue gun: its prices,
// the greying of its buttons on their lines, the gun panels and mod lists, the upgrade and the mod add
// with their messages, the purchases it refuses with nothing spent, and the gun detail it opens.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/core/GunModsStatus.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SkillTreeStatus.h"
#include "game/run/map/WorkBenchWindow.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/WeaponWindow.h"
#include "tests/game/run/map/EventItemTypeFixture.h"
#include "tests/game/ui/hub/LabelFit.h"

namespace game {
namespace {

using Type = AccessObject::AccessType;

// What follows a button's caption in front of a price: a new line, the sprite tag and a space. The
// price is appended as text, so Text(113) + kCostSprite + "3" is the whole label of an upgrade
// that costs 3.
const std::string kCostSprite = "\n<sprite=5> ";

// The booted game of the event item tests: the heroine holds red gun 1 and blue gun 0.
class WorkBenchWindowTest : public EventItemTypeFixture {
protected:
    // Returns the live array by reference, so a test sets a node by assigning to its index. The
    // tests do so before a window opens or before a purchase refreshes it.
    static std::array<int, 10>& CommonSkills() { return SkillTreeStatus::Required().CommonSkillTree; }
    // Clears every item mod first, so afterwards the charm is either the only one held or there is
    // none, whatever the previous case left behind.
    static void HoldDiscountCharm(bool held) {
        record().ItemMods.clear();
        if (held) {
            record().ItemMods.push_back(WorkBenchWindow::kDiscountCharm);
        }
        // Has to come after the record is changed, so that the reload works on the new contents.
        heroine().CharmListReload();
    }

    // A bench whose room started with `uses` upgrades, its window open over it.
    WorkBenchWindow& OpenBench(int uses) {
        // The bench counts one use more than the node's value: 3 uses need node 2, and 1 use needs
        // node 0. The node is set before the object is made, because the bench takes its uses from
        // it when it starts.
        CommonSkills()[WorkBenchWindow::kUseSkillNode] = uses - 1;
        // Each call makes a new bench and points the field at it, while the window is the hub's. A
        // test that wants to return to the same bench calls WorkBenchOpen(bench) itself.
        bench = &MakeObject(Type::WorkBench);
        hub().WorkBenchOpen(bench);
        return *hub().workbenchwindow;
    }

    // Lets the next message show.
    void DismissPopUp() {
        MiniPopUp& popup = *hub().minipopup;
        // The elapsed time is moved one second past the early-tap limit, so the close is not taken
        // for an early tap and no frames have to run for it.
        popup.TimeElapsed = MiniPopUp::kEarlyTapSeconds + 1.0f;
        popup.PopUpClose();
    }

    // Builds the path from the gun's index, so gun 1 with "ModAddButton" is looked up as
    // GunPanel_1/ModAddButton under the window. Pushing the returned button goes through its own
    // wiring to the window; tests that need only the purchase call ButtonPush_LvUp or
    // ButtonPush_SpUp directly.
    static FillButton& Hold(const WorkBenchWindow& window, int gun, const std::string& button) {
        engine::Transform* found = window.transform().Find("GunPanel_" + std::to_string(gun) + "/" + button);
        EXPECT_NE(found, nullptr) << button;
        return *found->gameObject().GetComponent<FillButton>();
    }

    // All three properties have to agree. A group at full alpha that takes no taps is neither live
    // nor greyed, which is why the button tests check both this and IsGreyed for one state.
    static bool IsLive(const engine::CanvasGroup& group) {
        return group.alpha() == 1.0f && group.interactable && group.blocksRaycasts;
    }
    static bool IsGreyed(const engine::CanvasGroup& group) {
        // 0.4 has no exact binary form, so this alpha is compared within a small tolerance, while
        // the 1.0 of a live group can be compared exactly.
        return std::abs(group.alpha() - 0.4f) < 1e-6f && !group.interactable && !group.blocksRaycasts;
    }

    // Index 0 is the red gun and index 1 the blue one, here as in the window's arrays and panel
    // names.
    static void SetLevels(int red, int blue) {
        Gun(0).UpgradeLv = red;
        Gun(1).UpgradeLv = blue;
    }

    AccessObject* bench = nullptr;
};

// The rounding, traced: level 2 costs 3 x 3 = 9, with the charm 7.2 and so 7; level 1 goes from 6
// to 4.8 and so to 4. The mod add depends on no level, and its 50 becomes 40.
TEST_F(WorkBenchWindowTest, PricesRiseThreePerLevelAndCharm91TakesAFifthOffBeforeTheFloor) {
    struct Case {
        int level;
        bool discount;
        int upgrade;
        int modAdd;
    };
    // 3 x (level + 1), with the charm x 0.8 and then floored.
    const Case cases[] = {{0, false, 3, 50}, {1, false, 6, 50}, {2, false, 9, 50}, {9, false, 30, 50},
                          {0, true, 2, 40},  {1, true, 4, 40},  {2, true, 7, 40},  {9, true, 24, 40}};
    for (const Case& c : cases) {
        HoldDiscountCharm(c.discount);
        EXPECT_EQ(WorkBenchWindow::GetUpgradeCost(c.level), c.upgrade) << c.level << " " << c.discount;
        EXPECT_EQ(WorkBenchWindow::GetModsUpCost(), c.modAdd) << c.discount;
    }
    // The last row of the table already leaves the charm held, but setting it here keeps this
    // check independent of the table's order.
    HoldDiscountCharm(true);
    EXPECT_FLOAT_EQ(WorkBenchWindow::GetDiscount(10.0f), 8.0f) << "no floor of its own";
}

TEST_F(WorkBenchWindowTest, OpeningShowsTheScrapAndTheBenchsUsesAndPopsTheIconThatThenShrinksBack) {
    // Set before the bench opens, because the count is compared right after the opening, with no
    // frame run in between.
    record().Scrap_Cursed = 42;
    WorkBenchWindow& window = OpenBench(3);
    EXPECT_EQ(window.TokenCount->text(), "42");
    EXPECT_EQ(window.UseCount->text(), Text(112) + " 3/3");
    // The size at the start of the pop. From 96 to 64 on both axes the diagonal is 32 x sqrt(2),
    // about 45.3 units, so at 50 a second the shrink lasts about 0.9 seconds.
    EXPECT_EQ(window.TokenRect->size().x, 96.0f);

    // 50 units a second along the diagonal toward 64 x 64: 25 / sqrt(2) off each side in half a second.
    runtime->Step(0.5);
    // 25 / sqrt(2) is about 17.7, so each side stands near 78.3 after the first half second.
    EXPECT_NEAR(window.TokenRect->size().x, 96.0f - 25.0f / std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(window.TokenRect->size().y, 96.0f - 25.0f / std::sqrt(2.0f), 1e-3f);
    runtime->Step(0.5);
    // The second step could travel 25 units with only about 20.3 left, so the size has to stop at
    // the target instead of passing it; hence the exact comparison.
    EXPECT_EQ(window.TokenRect->size().x, 64.0f) << "lands on the rest size once within reach";
    EXPECT_EQ(window.TokenRect->size().y, 64.0f);
}

TEST_F(WorkBenchWindowTest, EachPanelShowsItsGunsNamePictureRarityAndModsInListOrder) {
    // 7 stands before 3, so a list sorted by id would fail the order checks below.
    Gun(0).GunMods = {7, 3};
    Gun(1).GunMods = {};
    // Only blue is given a level, so a panel that named its gun with the other gun's level would
    // fail the name checks.
    Gun(1).UpgradeLv = 2;
    WorkBenchWindow& window = OpenBench(1);
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();

    EXPECT_EQ(window.GunName_Text[0]->text(), texts.GetGunName(0, kRedGunID, 0, 0));
    EXPECT_EQ(window.GunName_Text[1]->text(), texts.GetGunName(1, kBlueGunID, 0, 2));
    EXPECT_EQ(window.GunImage[0]->sprite,
              ItemResourceStorage::SpriteAt(catalogue.GunSprite_Red_Image, kRedGunID));
    EXPECT_EQ(window.GunImage[1]->sprite,
              ItemResourceStorage::SpriteAt(catalogue.GunSprite_Blue_Image, kBlueGunID));
    // Red gun 1 and blue gun 0 are both of tier 0.
    EXPECT_EQ(window.RarityFrame[0]->sprite, ItemResourceStorage::SpriteAt(catalogue.RarityFrame, 0));
    // Red's rarity is checked by its frame's sprite and blue's by its frame's colour, each at tier
    // 0 of its own table.
    EXPECT_EQ(window.RarityFrame[1]->color, ColorStorage::RarityColor[0]);

    const std::vector<engine::GameObject*> lines = window.GunContent_Obj[0]->children();
    // An assertion that ends the test on failure, since the two lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetComponent<engine::Text>()->text(), texts.GetGunModText(7, false));
    EXPECT_EQ(lines[1]->GetComponent<engine::Text>()->text(), texts.GetGunModText(3, false));
    EXPECT_TRUE(window.GunContent_Obj[1]->children().empty());

    // Reopened after the gun lost a mod, the list holds only what the gun has now.
    window.WindowClose();
    // Changed while the window is closed, so only the refill on opening can bring the list up to
    // date.
    Gun(0).GunMods = {3};
    hub().WorkBenchOpen(bench);
    Frames(1);
    int live = 0;
    for (engine::GameObject* line : window.GunContent_Obj[0]->children()) {
        // A removed line can still be among the children, marked as destroyed, so only the others
        // count. A refill that kept the old lines would give 2 + 1 = 3 here.
        live += line->isDestroyed() ? 0 : 1;
    }
    EXPECT_EQ(live, 1);
}

// Scrap of 8 covers red's 3 but not blue's 9, so a live button stands beside a greyed one: each
// gun is judged by its own price. Without uses both are greyed even at 100 scrap.
TEST_F(WorkBenchWindowTest, UpgradeButtonsAreLiveWithScrapEqualToThePriceAndGreyOneBelowOrWithoutUses) {
    struct Case {
        const char* name;
        int uses;
        int scrap;
        bool redLive;
        bool blueLive;
    };
    // Red at level 0 costs 3, blue at level 2 costs 9.
    const Case cases[] = {{"both covered exactly", 1, 9, true, true},
                          {"one short of blue", 1, 8, true, false},
                          {"red exactly", 1, 3, true, false},
                          {"one short of red", 1, 2, false, false},
                          {"no uses left", 0, 100, false, false}};
    for (const Case& c : cases) {
        SetLevels(0, 2);
        record().Scrap_Cursed = c.scrap;
        WorkBenchWindow& window = OpenBench(1);
        // The uses are written on the bench after the opening, since OpenBench(0) would put the
        // skill node at -1. The buttons were set up for one use, so ButtonReload has to follow.
        bench->UseCount = c.uses;
        window.ButtonReload();
        EXPECT_EQ(IsLive(*window.Button_BaseUp_Group[0]), c.redLive) << c.name;
        EXPECT_EQ(IsGreyed(*window.Button_BaseUp_Group[0]), !c.redLive) << c.name;
        EXPECT_EQ(IsLive(*window.Button_BaseUp_Group[1]), c.blueLive) << c.name;
        EXPECT_EQ(IsGreyed(*window.Button_BaseUp_Group[1]), !c.blueLive) << c.name;
        // A button greyed for lack of scrap still shows its price; text 119 takes its place only
        // when the uses are gone.
        if (c.uses > 0) {
            EXPECT_EQ(window.UpGradeButtonText[0]->text(), Text(113) + kCostSprite + "3") << c.name;
            EXPECT_EQ(window.UpGradeButtonText[1]->text(), Text(113) + kCostSprite + "9") << c.name;
        } else {
            EXPECT_EQ(window.UpGradeButtonText[0]->text(), Text(119)) << c.name;
            EXPECT_EQ(window.UpGradeButtonText[1]->text(), Text(119)) << c.name;
        }
        window.WindowClose();
        // Gives the close time to finish before the next case opens the hub's window again.
        Frames(30);
    }
}

// The node decides whether the buttons are there at all, while scrap and an earlier add only grey
// them. With the node at 0 even 500 scrap shows nothing, and that row's redLive is not looked at.
TEST_F(WorkBenchWindowTest, ModAddButtonsShowOnlyWithTheSkillNodeAndGreyWhenShortOrAfterTheAdd) {
    struct Case {
        const char* name;
        int node;
        int scrap;
        int redAdds;
        bool shown;
        bool redLive;
    };
    const Case cases[] = {{"node locked", 0, 500, 0, false, false},
                          {"scrap equal to the price", 1, 50, 0, true, true},
                          {"one short", 1, 49, 0, true, false},
                          {"red already had its add", 1, 500, 1, true, false}};
    for (const Case& c : cases) {
        CommonSkills()[WorkBenchWindow::kModAddSkillNode] = c.node;
        // The count is kept per gun: once red has had its add, only red's caption changes, and
        // blue's keeps its price.
        Gun(0).ModsAddCount = c.redAdds;
        record().Scrap_Cursed = c.scrap;
        WorkBenchWindow& window = OpenBench(1);
        EXPECT_EQ(window.Button_SpUp_Obj[0]->activeSelf(), c.shown) << c.name;
        EXPECT_EQ(window.Button_SpUp_Obj[1]->activeSelf(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(IsLive(*window.Button_SpUp_Group[0]), c.redLive) << c.name;
            EXPECT_EQ(IsGreyed(*window.Button_SpUp_Group[0]), !c.redLive) << c.name;
            // Being one scrap short greys the button but leaves the 50 on it; only a used-up add
            // swaps the price for text 115.
            EXPECT_EQ(window.ModsUpButtonText[0]->text(),
                      c.redAdds > 0 ? Text(115) : Text(114) + kCostSprite + "50")
                << c.name;
            EXPECT_EQ(window.ModsUpButtonText[1]->text(), Text(114) + kCostSprite + "50") << c.name;
        }
        window.WindowClose();
        Frames(30);
    }
}

// Red at level 0 costs 3, so 10 scrap becomes 7, and with one of two uses spent the count reads
// 1/2. Blue must stay as it was, which shows that the button passes its own gun.
TEST_F(WorkBenchWindowTest, TheUpgradeHoldPaysRaisesTheLevelSpendsAUseAndReArmsTheLock) {
    SetLevels(0, 0);
    record().Scrap_Cursed = 10;
    WorkBenchWindow& window = OpenBench(2);
    // The lock is one static value for the fill buttons, so it is given a known state here rather
    // than what an earlier test left.
    FillButton::PushEnabled = true;
    Hold(window, 0, "UpgradeButton").PushSubmit();

    EXPECT_EQ(record().Scrap_Cursed, 7);
    EXPECT_EQ(Gun(0).UpgradeLv, 1);
    EXPECT_EQ(Gun(1).UpgradeLv, 0);
    EXPECT_EQ(bench->UseCount, 1);
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_EQ(window.TokenCount->text(), "7");
    EXPECT_EQ(window.UseCount->text(), Text(112) + " 1/2");
    EXPECT_EQ(window.GunName_Text[0]->text(), ExcelSheetManager::Required().GetGunName(0, kRedGunID, 0, 1));
    // The button already prices the next level: 3 x (1 + 1) = 6.
    EXPECT_EQ(window.UpGradeButtonText[0]->text(), Text(113) + kCostSprite + "6");

    // The last use greys both upgrades under text 119, while a mod add stays on offer.
    CommonSkills()[WorkBenchWindow::kModAddSkillNode] = 1;
    // Blue's upgrade costs 3 and leaves 97, enough for either gun's next upgrade at 6 and for a
    // mod add at 50. Lack of scrap therefore cannot be what greys the upgrades below.
    record().Scrap_Cursed = 100;
    // The first upgrade's message has to go before the second purchase can show its own.
    DismissPopUp();
    Hold(window, 1, "UpgradeButton").PushSubmit();
    EXPECT_EQ(Gun(1).UpgradeLv, 1);
    EXPECT_EQ(bench->UseCount, 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(window.UpGradeButtonText[k]->text(), Text(119)) << k;
        EXPECT_TRUE(IsGreyed(*window.Button_BaseUp_Group[k])) << k;
        EXPECT_TRUE(IsLive(*window.Button_SpUp_Group[k])) << k;
    }

    // Stepped away and back, the bench shows what is left of it.
    window.WindowClose();
    Frames(30);
    // Opens the same bench again, where OpenBench would make a new one with its uses restored.
    hub().WorkBenchOpen(bench);
    EXPECT_EQ(window.UseCount->text(), Text(112) + " 0/2");
}

// The message compares the gun at its old level with the level just bought, so the second row goes
// from 1 + 4 x 0.03 = 1.12 to 1.15. Attack stands first, the bomb in brackets, and the burst
// count, which the level leaves alone, after the x.
TEST_F(WorkBenchWindowTest, TheUpgradeMessageShowsAttackBombAndBurstBeforeAndAfter) {
    struct Case {
        int level;
        std::string before;
        std::string after;
    };
    // Attack 70, bomb 30, burst 3; each level adds 3 percent, floored: 1.03 x 70 = 72.1, 1.03 x 30 = 30.9,
    // 1.12 x 70 = 78.4, 1.12 x 30 = 33.6, 1.15 x 70 = 80.5, 1.15 x 30 = 34.5.
    const Case cases[] = {{0, "70(30)x3", "72(30)x3"}, {4, "78(33)x3", "80(34)x3"}};
    for (const Case& c : cases) {
        // Blue gets fixed stats, so the expected figures do not hang on what its own entry holds.
        GunsStatus& gun = Gun(1);
        gun.Attack = 70;
        gun.BombAttack = 30;
        gun.BurstShotCount = 3;
        gun.UpgradeLv = c.level;
        // Refilled for each case, and enough for both: level 0 costs 3 and level 4 costs 3 x 5 =
        // 15.
        record().Scrap_Cursed = 100;
        WorkBenchWindow& window = OpenBench(1);
        window.ButtonPush_LvUp(1);
        // The name is asked for at c.level + 1, the level after the purchase, while the stats line
        // shows both sides of it.
        EXPECT_EQ(PopUpText(), Text(117) + "\n" +
                                   ExcelSheetManager::Required().GetGunName(1, kBlueGunID, 0, c.level + 1) +
                                   "\n" + Text(118) + c.before + " -> " + Text(118) + c.after)
            << c.level;
        DismissPopUp();
        window.WindowClose();
        Frames(30);
    }
}

TEST_F(WorkBenchWindowTest, TheModAddHoldPaysAddsOneNewModListsItAndLeavesTheUsesAlone) {
    CommonSkills()[WorkBenchWindow::kModAddSkillNode] = 1;
    // Two mods are held already, so the added one has to land at index 2 and differ from both.
    Gun(0).GunMods = {3, 7};
    // 60 less the price of 50 leaves 10, too little for another add. Red's button is still
    // expected to show text 115, so a used-up add is reported ahead of missing scrap.
    record().Scrap_Cursed = 60;
    WorkBenchWindow& window = OpenBench(1);
    FillButton::PushEnabled = true;
    Hold(window, 0, "ModAddButton").PushSubmit();

    ASSERT_EQ(Gun(0).GunMods.size(), 3u);
    const int added = Gun(0).GunMods[2];
    // Which mod comes is not fixed, so the test takes whatever was added and checks that it is a
    // valid id the gun did not have.
    EXPECT_GE(added, 0);
    EXPECT_LT(added, GunModsStatus::WeaponModsCount);
    EXPECT_NE(added, 3);
    EXPECT_NE(added, 7);
    EXPECT_TRUE(Gun(0).HasMod(added)) << "the gun's active mods follow";
    EXPECT_EQ(Gun(0).ModsAddCount, 1);
    EXPECT_EQ(Gun(1).ModsAddCount, 0);
    EXPECT_EQ(record().Scrap_Cursed, 10);
    EXPECT_EQ(bench->UseCount, 1);
    EXPECT_TRUE(FillButton::PushEnabled);
    EXPECT_EQ(PopUpText(), Text(116) + "\n\n" + ExcelSheetManager::Required().GetGunModText(added, false));
    EXPECT_EQ(window.TokenCount->text(), "10");
    EXPECT_EQ(window.ModsUpButtonText[0]->text(), Text(115));
    EXPECT_TRUE(IsGreyed(*window.Button_SpUp_Group[0]));
    // The refilled list may still hold lines marked as destroyed, so only the others are
    // collected, in child order: the two old mods, then the new one.
    Frames(1);
    std::vector<std::string> lines;
    for (engine::GameObject* line : window.GunContent_Obj[0]->children()) {
        if (!line->isDestroyed()) {
            lines.push_back(line->GetComponent<engine::Text>()->text());
        }
    }
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    EXPECT_EQ(lines, (std::vector<std::string>{texts.GetGunModText(3, false), texts.GetGunModText(7, false),
                                               texts.GetGunModText(added, false)}));
}

// Each row breaks one condition and meets the others, so the message tells which check refused.
// Red at level 0 costs 3 against a scrap of 2, while the rows without uses and with an earlier add
// have plenty of scrap.
TEST_F(WorkBenchWindowTest, RefusedPurchasesSpendNothingRaiseNothingAndReArmTheLock) {
    struct Case {
        const char* name;
        bool modAdd;
        int uses;
        int scrap;
        int redAdds;
        std::string popUp;
    };
    const std::string scrapShort = Text(54) + " " + Text(82);
    const Case cases[] = {{"upgrade, scrap one short", false, 1, 2, 0, scrapShort},
                          {"upgrade, no use left", false, 0, 100, 0, Text(119)},
                          {"mod add, scrap one short", true, 1, 49, 0, scrapShort},
                          {"second mod add", true, 1, 500, 1, Text(115)}};
    CommonSkills()[WorkBenchWindow::kModAddSkillNode] = 1;
    for (const Case& c : cases) {
        SetLevels(0, 0);
        Gun(0).GunMods = {3};
        Gun(0).ModsAddCount = c.redAdds;
        record().Scrap_Cursed = c.scrap;
        WorkBenchWindow& window = OpenBench(1);
        bench->UseCount = c.uses;
        // Starts false, so finding it true afterwards shows that the refusal itself re-arms the
        // lock.
        FillButton::PushEnabled = false;
        // The window's methods are called directly, past the greyed buttons, so the refusal has to
        // come from the purchase and not from a button that takes no taps.
        if (c.modAdd) {
            window.ButtonPush_SpUp(0);
        } else {
            window.ButtonPush_LvUp(0);
        }
        EXPECT_EQ(record().Scrap_Cursed, c.scrap) << c.name;
        EXPECT_EQ(bench->UseCount, c.uses) << c.name;
        EXPECT_EQ(Gun(0).UpgradeLv, 0) << c.name;
        EXPECT_EQ(Gun(0).GunMods.size(), 1u) << c.name;
        EXPECT_EQ(Gun(0).ModsAddCount, c.redAdds) << c.name;
        EXPECT_TRUE(FillButton::PushEnabled) << c.name;
        EXPECT_EQ(PopUpText(), c.popUp) << c.name;
        // The next row's message cannot be compared while this one is still up.
        DismissPopUp();
        window.WindowClose();
        Frames(30);
    }
}

TEST_F(WorkBenchWindowTest, AGunThatCarriesEveryModGetsNoneAndPaysNothing) {
    CommonSkills()[WorkBenchWindow::kModAddSkillNode] = 1;
    std::vector<int> every(GunModsStatus::WeaponModsCount);
    // Fills the list with each id from 0 to the count less one, which leaves no mod to draw.
    std::iota(every.begin(), every.end(), 0);
    Gun(1).GunMods = SharedList<int>(every);
    // 80 covers the price of 50, so only the full list can stop the add.
    record().Scrap_Cursed = 80;
    WorkBenchWindow& window = OpenBench(1);
    FillButton::PushEnabled = false;
    window.ButtonPush_SpUp(1);
    EXPECT_EQ(record().Scrap_Cursed, 80);
    EXPECT_EQ(Gun(1).GunMods.size(), every.size());
    // The failed add is not counted either, so the gun is not marked as having had its one add.
    EXPECT_EQ(Gun(1).ModsAddCount, 0);
    EXPECT_TRUE(FillButton::PushEnabled);
}

// A gun's index is its element too, 0 for red and 1 for blue. Blue is clicked in the bench's
// second panel but expected at index 0 of the detail window, so a detail window that kept the
// bench's panel order would fail.
TEST_F(WorkBenchWindowTest, AGunPictureOpensThatGunInTheDetailWindowsFirstPanel) {
    struct Case {
        int gun;
        int element;
        int id;
    };
    const Case cases[] = {{0, 0, kRedGunID}, {1, 1, kBlueGunID}};
    for (const Case& c : cases) {
        WorkBenchWindow& window = OpenBench(1);
        Click(window, "GunPanel_" + std::to_string(c.gun) + "/GunButton");
        WeaponWindow& detail = *hub().weaponwindow;
        EXPECT_TRUE(detail.isOpen) << c.gun;
        EXPECT_EQ(detail.windowtype, WeaponWindow::WindowType::Inspector) << c.gun;
        EXPECT_EQ(detail.Text_GunName[0]->text(),
                  ExcelSheetManager::Required().GetGunName(c.element, c.id, 0, 0))
            << c.gun;
        // Both windows are closed, so that the next case has to open the detail window by its own
        // click.
        detail.Window_CloseStart();
        window.WindowClose();
        Frames(30);
    }
}

TEST_F(WorkBenchWindowTest, TheWidestGunNamesOfEveryLanguageShowWholeInTheirPanels) {
    // Opened once before the loop, because the name labels are needed to measure which names are
    // widest.
    WorkBenchWindow& window = OpenBench(1);
    for (int language = 0; language < kLanguageCount; ++language) {
        SetLanguage(language);
        window.WindowClose();
        // Measured with the gun's own label after the language is switched, since the widest name
        // can be a different one in each language. The ids and levels are set before the bench is
        // reopened, as the opening is what writes the names.
        Gun(0).GunID = WidestGunName(0, *window.GunName_Text[0]);
        Gun(1).GunID = WidestGunName(1, *window.GunName_Text[1]);
        SetLevels(kLongUpgradeLevel, kLongUpgradeLevel);
        hub().WorkBenchOpen(bench);
        for (size_t gun = 0; gun < 2; ++gun) {
            EXPECT_EQ(window.GunName_Text[gun]->text(),
                      ExcelSheetManager::Required().GetGunName(
                          static_cast<int>(gun), Gun(static_cast<int>(gun)).GunID, 0, kLongUpgradeLevel));
            EXPECT_TRUE(ShowsWholeInside(*window.GunName_Text[gun]))
                << "language " << language << ", gun " << gun;
        }
    }
}

}  // namespace
}  // namespace game
