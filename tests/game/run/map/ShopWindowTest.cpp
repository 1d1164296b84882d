// The shop: its slots as the stock stands, the confirmation pane, what each ware hands out for exactly
// its price, the shop sold out to its last ware, the reroll button and the reroll, the prices the
// stocking sets, and the icon and dissolve that run while time stands still.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/ShopButton.h"
#include "game/run/map/ShopWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/CatalogueProbe.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MiniPopUp.h"
#include "game/ui/hub/TextCalc.h"
#include "tests/game/run/map/AccessPointWindowsFixture.h"

namespace game {
namespace {

using Type = AccessObject::AccessType;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Index into the icons of the run goods. The cases below use 0 for the heal, 10 for the shield, 2
// and 3 for the crystals of elements 0 and 1, and 13 and 14 for their gauge levels.
std::string Icon(int index) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, index);
}

std::string CharmSprite(int id) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().SelkaCharm, id);
}

std::string ChipSprite(int id) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ZorizaTip, id);
}

// The flag chooses the text: true gives the charm's name, and false gives the description the pane
// shows.
std::string CharmName(int id) {
    return ExcelSheetManager::Required().GetCharmText(id, true);
}

std::string ChipName(int id) {
    return ExcelSheetManager::Required().GetChipText(id, 0);
}

// The description is worked out from the chip's own components, not looked up, so the expected
// text needs the catalogue object for this id. The string is complete before the local probe goes
// out of scope.
std::string ChipDescription(int id) {
    const CatalogueProbe chip(ItemResourceStorage::Required().ObjList_ZorizaTip, id);
    return TextCalc::GetZorizaChipText(id, *chip.Get<GunsStatus>(), *chip.Get<GreenGun>());
}

// Most tests here sell from a hand-written stock, so that wares and prices are known in advance;
// the pricing tests near the end run the real stocking instead.
class ShopWindowTest : public AccessPointWindowsFixture {
protected:
    // Charms 4 and 6, chips 2 and 7, a heal of 30, a shield, 25 crystals and a gauge level.
    static constexpr std::array<int, 8> kWares = {4, 6, 2, 7, 30, 0, 25, 0};
    // One price per slot, shown and charged as written. Slot 3 carries the sale mark but still
    // costs its listed 80, because the sale is worked into the price when the shop is stocked and
    // not by the window.
    static constexpr std::array<int, 8> kPrices = {120, 110, 75, 80, 30, 20, 50, 100};
    static constexpr int kSaleSlot = 3;
    // Written to the record as the shield level, and expected in the charm 85 cases as the count a
    // refill reaches.
    static constexpr int kMaxShields = 2;

    // The charms are cleared before CharmListReload, so the heroine's list is rebuilt from an
    // empty record. The skill tree is zeroed so that no level left in it changes a price.
    ShopWindowTest() {
        heroine = engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
        record().AddLv_MaxShieldCount = kMaxShields;
        record().ItemMods.clear();
        heroine->CharmListReload();
        SkillTreeStatus::Required().CommonSkillTree = {};
    }

    // Fills the lists that a shop keeps in parallel, one entry per slot; they must stay the same
    // length, as one slot number indexes them all. The element matters to slots 6 and 7, whose
    // crystals and gauge level belong to it.
    AccessObject& Stocked(int element = 1) {
        AccessObject& shop = MakeObject(Type::Shop);
        shop.Element = element;
        // Each slot's kind equals its number: 0 and 1 are charms, 2 and 3 chips, 4 the heal, 5 the
        // shield, 6 the crystals and 7 the gauge level.
        shop.ItemTypeID_List = {0, 1, 2, 3, 4, 5, 6, 7};
        shop.ItemID_List.assign(kWares.begin(), kWares.end());
        shop.ItemCost_List.assign(kPrices.begin(), kPrices.end());
        shop.isSoldOut_List.assign(8, false);
        shop.SellListID = kSaleSlot;
        shop.RerollCount = 3;
        shop.RerollCount_Free = 0;
        return shop;
    }

    // No frame is run here: the slot buttons are there as soon as the hub has opened the shop. The
    // hub keeps its window, so a second opening works on the same object.
    ShopWindow& Open(AccessObject& shop) {
        hub().ShopOpen(&shop);
        return *hub().shopwindow;
    }

    static ShopButton& Slot(const ShopWindow& window, int slot) {
        return *window.SlotButtons().at(static_cast<size_t>(slot));
    }

    // The slot buttons are removed while the close plays out, so the frames are needed before a
    // test can expect an empty shop or open the next one in a clean state.
    void CloseShop(ShopWindow& window) {
        window.WindowClose();
        Frames(30);
    }

    // Puts the pop-up away by hand, without its own close, so the next purchase in the same test
    // can show its own text.
    void ClosePopUp() {
        MiniPopUp* popup = hub().minipopup_p();
        popup->isOpen = false;
        popup->gameObject().SetActive(false);
    }

    // The record must be written first, because the reload builds the heroine's CharmList from it;
    // without the reload she would go on with her old charms.
    void HoldCharms(std::vector<int> charms) {
        record().ItemMods = std::move(charms);
        heroine->CharmListReload();
    }

    // While the shop is open the time scale is 0, so whatever moves during these steps is running
    // on unscaled time.
    void UnscaledFrames(int count, double seconds) {
        for (int frame = 0; frame < count; ++frame) {
            runtime->Step(seconds);
        }
    }

    engine::Ref<PlayerBase> heroine;
};

TEST_F(ShopWindowTest, TheSlotsShowTheStockWithItsSaleAndSoldMarks) {
    struct Case {
        int slot;
        std::string icon;
        std::string count;
    };
    const std::vector<Case> cases = {
        {0, CharmSprite(4), ""}, {1, CharmSprite(6), ""}, {2, ChipSprite(2), ""}, {3, ChipSprite(7), ""},
        {4, Icon(0), "x30"},     {5, Icon(10), ""},       {6, Icon(3), "x25"},    {7, Icon(14), ""},
    };
    AccessObject& shop = Stocked();
    // Slot 1 is marked sold before opening, so one window shows a sold slot beside unsold ones and
    // the sale slot.
    shop.isSoldOut_List[1] = true;
    ShopWindow& window = Open(shop);
    ASSERT_EQ(window.SlotButtons().size(), 8u);
    EXPECT_FALSE(window.Check_isOpen);
    EXPECT_FALSE(window.CheckWindowRoot->activeSelf());
    for (const Case& c : cases) {
        ShopButton& button = Slot(window, c.slot);
        const bool sold = c.slot == 1;
        EXPECT_EQ(button.ListID, c.slot);
        EXPECT_EQ(button.ItemImage->sprite, c.icon) << c.slot;
        EXPECT_EQ(button.ItemCountText->text(), c.count) << c.slot;
        EXPECT_EQ(button.CostText->text(),
                  sold ? "---" : std::to_string(kPrices[static_cast<size_t>(c.slot)]))
            << c.slot;
        EXPECT_EQ(button.SellBannar->activeSelf(), c.slot == kSaleSlot) << c.slot;
        EXPECT_EQ(button.SoldOutObj->activeSelf(), sold) << c.slot;
        EXPECT_EQ(button.ItemImage->enabled(), !sold) << c.slot;
        EXPECT_EQ(button.canvasgroup->interactable, !sold) << c.slot;
        EXPECT_EQ(button.canvasgroup->blocksRaycasts, !sold) << c.slot;
    }
    // Charms and chips are framed by their rarity; the run goods have a clear frame.
    const int rarity = SelkaItemStatus::RarityCheck(4);
    // Charm 4's rarity picks both the frame's sprite and its colour, so the two must agree on one
    // index.
    EXPECT_EQ(Slot(window, 0).RarityFrameImage->sprite,
              ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().RarityFrame, rarity));
    EXPECT_EQ(Slot(window, 0).RarityFrameImage->color,
              ColorStorage::RarityColor.at(static_cast<size_t>(rarity)));
    for (int slot = 4; slot < 8; ++slot) {
        EXPECT_EQ(Slot(window, slot).RarityFrameImage->color, ColorStorage::ElaseColor) << slot;
    }

    // The stock is the access point's: closed and opened again, the shop shows the same.
    CloseShop(window);
    EXPECT_TRUE(window.SlotButtons().empty());
    // The window has just dropped its slots, so the prices and the sold mark that appear now can
    // only have come from the shop's lists.
    Open(shop);
    ASSERT_EQ(window.SlotButtons().size(), 8u);
    EXPECT_EQ(Slot(window, 0).CostText->text(), "120");
    EXPECT_EQ(Slot(window, 1).CostText->text(), "---");
}

TEST_F(ShopWindowTest, ThePaneDescribesTheChosenSlot) {
    struct Case {
        int slot;
        int element;
        std::string kind;
        std::string name;
        std::string description;
        std::string icon;
    };
    // The gauge text is searched for with an extra flag, unlike the other expected texts, which
    // come from the fixture's Text.
    const std::string gaugeText = ExcelSheetManager::Required().LanguageTextSearch(81, true);
    const std::vector<Case> cases = {
        {0, 1, Text(70), CharmName(4), ExcelSheetManager::Required().GetCharmText(4, false), CharmSprite(4)},
        {3, 1, Text(71), ChipName(7), ChipDescription(7), ChipSprite(7)},
        {4, 1, Text(72), Text(73) + " x30", Text(74), Icon(0)},
        {5, 1, Text(72), Text(75), Text(76), Icon(10)},
        {6, 0, Text(77), Text(57) + " x25", Text(78), Icon(2)},
        {6, 1, Text(77), Text(58), Text(79), Icon(3)},
        {7, 0, Text(72), Text(80), gaugeText, Icon(13)},
        {7, 1, Text(72), Text(80), gaugeText, Icon(14)},
    };
    for (const Case& c : cases) {
        // A fresh shop for each case, because the element is part of the stock: slot 6 shows icon
        // 2 with element 0 and icon 3 with element 1, under different names.
        ShopWindow& window = Open(Stocked(c.element));
        window.ItemButtonPush(c.slot);
        EXPECT_TRUE(window.Check_isOpen) << c.slot;
        EXPECT_TRUE(window.CheckWindowRoot->activeSelf()) << c.slot;
        EXPECT_EQ(window.Check_Anim->currentStateName(), "WindowOpen") << c.slot;
        EXPECT_TRUE(window.Check_CanvasGroup->interactable && window.Check_CanvasGroup->blocksRaycasts);
        EXPECT_EQ(window.LastSelectedListID, c.slot);
        EXPECT_EQ(window.Check_PriceText->text(), std::to_string(kPrices[static_cast<size_t>(c.slot)]));
        EXPECT_EQ(window.Check_ItemTypeText->text(), c.kind) << c.slot << "/" << c.element;
        EXPECT_EQ(window.Check_ItemNameText->text(), c.name) << c.slot << "/" << c.element;
        EXPECT_EQ(window.Check_ItemFlavorText->text(), c.description) << c.slot << "/" << c.element;
        EXPECT_EQ(window.Check_ItemImage->sprite, c.icon) << c.slot << "/" << c.element;
        // The pane is closed before the shop, since closing the shop does not close the pane.
        window.CheckWindowClose();
        CloseShop(window);
    }
}

TEST_F(ShopWindowTest, TheRunGoodsClearThePaneFrameAndKeepItsSprite) {
    ShopWindow& window = Open(Stocked());
    window.ItemButtonPush(0);
    // Remembered while a charm is shown, to be compared after a ware without rarity. That ware
    // clears the frame's colour and leaves the sprite, so the old picture stays set but is not
    // seen.
    const std::string charmFrame = window.Check_RarityImage->sprite;
    EXPECT_EQ(window.Check_RarityImage->color,
              ColorStorage::RarityColor.at(static_cast<size_t>(SelkaItemStatus::RarityCheck(4))));
    window.CheckWindowClose();
    window.ItemButtonPush(5);
    EXPECT_EQ(window.Check_RarityImage->color, ColorStorage::ElaseColor);
    EXPECT_EQ(window.Check_RarityImage->sprite, charmFrame);
}

TEST_F(ShopWindowTest, ChoosingIsRefusedWhileThePaneShowsAndShortScrapShowsRedUntilItCloses) {
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    AccessObject& shop = Stocked();
    shop.isSoldOut_List[2] = true;
    ShopWindow& window = Open(shop);

    // One below the price of 120, the smallest shortfall that must turn the count red.
    record().Scrap_Cursed = 119;
    window.ItemButtonPush(0);
    EXPECT_EQ(window.ScrapCountText->color, red) << "one short of 120";
    // Slot 1 would cost 110, so the price still reading 120 shows that the refused choice changed
    // nothing on the pane.
    window.ItemButtonPush(1);
    EXPECT_EQ(window.LastSelectedListID, 0) << "the pane is open";
    EXPECT_EQ(window.Check_PriceText->text(), "120");

    window.CheckWindowClose();
    EXPECT_FALSE(window.Check_isOpen);
    EXPECT_EQ(window.Check_Anim->currentStateName(), "WindowClose");
    EXPECT_FALSE(window.Check_CanvasGroup->interactable || window.Check_CanvasGroup->blocksRaycasts);
    EXPECT_EQ(window.ScrapCountText->color, white);
    // Closing ends input at once, but the pane's root stays active until the closing animation is
    // through, so it is checked only after these frames.
    Frames(30);
    EXPECT_FALSE(window.CheckWindowRoot->activeSelf()) << "the pane hides at the end of its close";

    record().Scrap_Cursed = 120;
    window.ItemButtonPush(0);
    EXPECT_EQ(window.ScrapCountText->color, white) << "exactly the price is enough";
    window.CheckWindowClose();

    // The pane was closed just before, so it is the sold mark of slot 2 that turns this choice
    // down.
    window.ItemButtonPush(2);
    EXPECT_FALSE(window.Check_isOpen) << "a sold slot cannot be chosen";
}

TEST_F(ShopWindowTest, EachSlotSellsItsWareForExactlyItsPrice) {
    struct Case {
        int slot;
        std::string popUp;
        // Reads the outcome from the record after the purchase. The same check must be false after
        // the refusal and true after the sale.
        std::function<bool()> received;
    };
    const std::vector<Case> cases = {
        {0, CharmName(4), [this] { return Contains(record().ItemMods, 4) && heroine->CharmList.at(4) == 1; }},
        {1, CharmName(6), [] { return Contains(record().ItemMods, 6); }},
        {2, ChipName(2), [] { return Contains(record().ZorizaChipList, 2); }},
        {3, ChipName(7), [] { return Contains(record().ZorizaChipList, 7); }},
        {4, Text(73) + " x30", [] { return record().Life == 40; }},
        {5, Text(75), [] { return record().ShieldCount == 1; }},
        {6, Text(58) + " x25",
         [] {
             return record().ElementCrystal == std::array<int, 2>{0, 25};
         }},
        {7, Text(80),
         [] {
             return record().AddLv_ElementValue == std::vector<int>{0, 1, 0};
         }},
    };
    for (const Case& c : cases) {
        // The cases share one record, so each starts from known values: a life of 10 has to become
        // 40 with the heal of 30, and the empty lists keep an earlier ware from passing for this
        // one.
        record().ItemMods.clear();
        record().ZorizaChipList.clear();
        record().Life = 10;
        record().ShieldCount = 0;
        record().ElementCrystal = {0, 0};
        record().AddLv_ElementValue = {0, 0, 0};
        heroine->CharmListReload();
        AccessObject& shop = Stocked();
        ShopWindow& window = Open(shop);
        const size_t slot = static_cast<size_t>(c.slot);
        const int price = kPrices[slot];
        window.ItemButtonPush(c.slot);

        // One short of the price, for example 119 for slot 0. The refusal must leave the scrap,
        // the sold mark and the goods as they were.
        record().Scrap_Cursed = price - 1;
        FillButton::PushEnabled = false;
        window.BuyComfirm();
        EXPECT_EQ(record().Scrap_Cursed, price - 1) << "slot " << c.slot;
        EXPECT_FALSE(shop.isSoldOut_List[slot]) << "slot " << c.slot;
        EXPECT_FALSE(c.received()) << "slot " << c.slot;
        EXPECT_EQ(PopUpText(), Text(82)) << "slot " << c.slot;
        EXPECT_TRUE(window.Check_isOpen) << "slot " << c.slot << ": a refusal leaves the pane open";
        EXPECT_TRUE(FillButton::PushEnabled) << "slot " << c.slot << ": a refusal reopens the hold lock";
        // The refusal's pop-up has to go before the second attempt, whose own text is checked
        // next.
        ClosePopUp();

        // Exactly the price, so a correct purchase leaves 0. The pane is still open from the
        // refusal, which is why the ware need not be chosen again.
        record().Scrap_Cursed = price;
        FillButton::PushEnabled = false;
        window.BuyComfirm();
        EXPECT_EQ(record().Scrap_Cursed, 0) << "slot " << c.slot;
        EXPECT_EQ(window.ScrapCountText->text(), "0") << "slot " << c.slot;
        EXPECT_TRUE(c.received()) << "slot " << c.slot;
        EXPECT_EQ(PopUpText(), Text(83) + ":" + c.popUp) << "slot " << c.slot;
        EXPECT_TRUE(shop.isSoldOut_List[slot]) << "slot " << c.slot;
        EXPECT_TRUE(Slot(window, c.slot).SoldOutObj->activeSelf()) << "slot " << c.slot;
        EXPECT_EQ(Slot(window, c.slot).CostText->text(), "---") << "slot " << c.slot;
        EXPECT_FALSE(window.Check_isOpen) << "slot " << c.slot;
        EXPECT_TRUE(FillButton::PushEnabled) << "slot " << c.slot;
        ClosePopUp();

        // The price is paid in again and the purchase repeated on the same slot, so scrap is not
        // what stops it; the amount must stay whole.
        record().Scrap_Cursed = price;
        window.BuyComfirm();
        EXPECT_EQ(record().Scrap_Cursed, price) << "slot " << c.slot << ": a sold ware is not sold again";
        CloseShop(window);
    }
}

TEST_F(ShopWindowTest, TheCrystalsAreWrittenPastTheAddersCapAndAStrayElementSellsNothing) {
    // 99990 and the 25 crystals sold make 100015, so the shop must add to the record directly and
    // not stop at a round limit on the way.
    record().ElementCrystal = {0, 99990};
    record().Scrap_Cursed = 50;
    ShopWindow& window = Open(Stocked(1));
    window.ItemButtonPush(6);
    window.BuyComfirm();
    EXPECT_EQ(record().ElementCrystal[1], 100015);
    CloseShop(window);

    for (int slot : {6, 7}) {
        record().Scrap_Cursed = 100;
        record().AddLv_ElementValue = {0, 0, 0};
        // Element 3 has no entry in the two crystal counts or in the three gauge levels. The scrap
        // of 100 covers either price, 50 or 100, so the refusal is due to the element alone and
        // must come before anything is paid or marked.
        AccessObject& shop = Stocked(3);
        ShopWindow& stray = Open(shop);
        stray.ItemButtonPush(slot);
        FillButton::PushEnabled = false;
        stray.BuyComfirm();
        EXPECT_EQ(record().Scrap_Cursed, 100) << slot;
        EXPECT_FALSE(shop.isSoldOut_List[static_cast<size_t>(slot)]) << slot;
        EXPECT_EQ(record().AddLv_ElementValue, (std::vector<int>{0, 0, 0})) << slot;
        EXPECT_TRUE(FillButton::PushEnabled) << slot;
        CloseShop(stray);
    }
}

TEST_F(ShopWindowTest, APurchaseRefreshesTheHudsCountsAndARefusalLeavesThem) {
    engine::Ref<BattleUI> hud = BattleUI::CreateInScene();
    // One below the heal's price of 30, so the first purchase is refused and the count on the HUD
    // must still read 29.
    record().Scrap_Cursed = 29;
    record().ElementCrystal = {0, 3};
    ShopWindow& window = Open(Stocked(1));
    hud->MoneyReload();
    window.ItemButtonPush(4);
    window.BuyComfirm();
    EXPECT_EQ(hud->MoneyText[BattleUI::ScrapCursed]->text(), "29");
    ClosePopUp();
    // A refusal leaves the pane open, and an open pane turns down the next choice, so it has to be
    // closed before slot 6 is pushed.
    window.CheckWindowClose();

    // The crystals cost 50, which leaves 7 scrap, and their 25 added to the 3 held make 28. Both
    // counts must appear without the test asking the HUD to reload.
    record().Scrap_Cursed = 57;
    window.ItemButtonPush(6);
    window.BuyComfirm();
    EXPECT_EQ(hud->MoneyText[BattleUI::ScrapCursed]->text(), "7");
    EXPECT_EQ(hud->MoneyText[BattleUI::Crystal1]->text(), "28");
}

TEST_F(ShopWindowTest, CharmEightyFiveRefillsTheShieldsWithEveryPurchase) {
    struct Case {
        std::string name;
        std::vector<int> charms;
        int slot;
        int shieldsBefore;
        int shieldsAfter;
    };
    const std::vector<Case> cases = {
        {"heal with the charm", {85}, 4, 0, kMaxShields},
        {"shield with the charm", {85}, 5, 0, kMaxShields},
        {"charm with the charm, one missing", {85}, 0, kMaxShields - 1, kMaxShields},
        {"full already", {85}, 4, kMaxShields, kMaxShields},
        {"heal without the charm", {}, 4, 0, 0},
    };
    for (const Case& c : cases) {
        // The charms have to be in place before the purchase. Buying the shield with charm 85
        // shows the refill most clearly: one shield alone would give 1, but the full 2 are
        // expected.
        HoldCharms(c.charms);
        record().ShieldCount = c.shieldsBefore;
        record().Scrap_Cursed = 1000;
        ShopWindow& window = Open(Stocked());
        window.ItemButtonPush(c.slot);
        window.BuyComfirm();
        EXPECT_EQ(record().ShieldCount, c.shieldsAfter) << c.name;
        ClosePopUp();
        CloseShop(window);
    }
}

TEST_F(ShopWindowTest, TheLastWareSoldHidesTheRerollAndGrantsItsAchievement) {
    AccessObject& shop = Stocked();
    // Slots 0 to 5 count as sold, leaving 6 and 7. They cost 150 together, so the scrap of 1000 is
    // enough for both.
    std::fill(shop.isSoldOut_List.begin(), shop.isSoldOut_List.begin() + 6, true);
    record().Scrap_Cursed = 1000;
    ShopWindow& window = Open(shop);
    // Held by reference, so the later checks read the live list and see the entry change from 0 to
    // 1 with the last sale.
    std::vector<int>& achievements = GameSetting::Required().AchieveStatus;
    EXPECT_TRUE(window.RerollButton->activeSelf());

    window.ItemButtonPush(6);
    window.BuyComfirm();
    ClosePopUp();
    EXPECT_TRUE(window.RerollButton->activeSelf()) << "one ware left";
    EXPECT_EQ(achievements.at(ShopWindow::kSoldOutAchievement), 0);

    window.ItemButtonPush(7);
    window.BuyComfirm();
    ClosePopUp();
    EXPECT_FALSE(window.RerollButton->activeSelf());
    EXPECT_EQ(achievements.at(ShopWindow::kSoldOutAchievement), 1);

    // Opened again, the sold-out shop keeps its reroll hidden; the next shop shows it again.
    CloseShop(window);
    Open(shop);
    EXPECT_FALSE(window.RerollButton->activeSelf());
    CloseShop(window);
    // The window is the same one that hid its button for the sold-out shop, so opening must set
    // the button's state both ways.
    Open(Stocked());
    EXPECT_TRUE(window.RerollButton->activeSelf());
}

TEST_F(ShopWindowTest, TheRerollButtonShowsWhatARerollCosts) {
    struct Case {
        std::string name;
        int rerolls;
        int free;
        int cores;
        float alpha;
        std::string cost;
    };
    // The shop's reroll price is 0, so the cores never fall short of it.
    const std::vector<Case> cases = {
        {"a free reroll", 2, 1, 0, 1.0f, Text(253) + "(1)"},
        {"paid at no cost", 2, 0, 0, 1.0f, "-0 (0)"},
        {"the last reroll", 1, 0, 7, 1.0f, "-0 (7)"},
        {"no reroll left", 0, 0, 7, 0.3f, "-0 (7)"},
        {"a free reroll but none left", 0, 2, 0, 1.0f, Text(253) + "(2)"},
    };
    // The shop's counts and the cores are set before opening, and the button is then reloaded
    // explicitly, so that the hold lock set to false in between is seen to reopen.
    for (const Case& c : cases) {
        AccessObject& shop = Stocked();
        shop.RerollCount = c.rerolls;
        shop.RerollCount_Free = c.free;
        TokenStatus::Required().Core_Unstable = c.cores;
        ShopWindow& window = Open(shop);
        FillButton::PushEnabled = false;
        window.RerollButtonReload();
        // Full alpha and taking input go together, so the expected flags are derived from the
        // alpha column; the greyed value is 0.3.
        const bool usable = c.alpha == 1.0f;
        EXPECT_FLOAT_EQ(window.RerollButtonCanvasGroup->alpha(), c.alpha) << c.name;
        EXPECT_EQ(window.RerollButtonCanvasGroup->interactable, usable) << c.name;
        EXPECT_EQ(window.RerollButtonCanvasGroup->blocksRaycasts, usable) << c.name;
        EXPECT_FALSE(window.AdButton->activeSelf()) << c.name;
        EXPECT_EQ(window.RerollCostText->text(), c.cost) << c.name;
        // The count reads as rerolls left out of 3, so a shop with 2 left shows 2/3.
        EXPECT_EQ(window.RerollCountText->text(), Text(63) + " " + std::to_string(c.rerolls) + "/3")
            << c.name;
        EXPECT_EQ(window.RerollIconImage->sprite,
                  ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().TokenSprite, 5));
        EXPECT_TRUE(FillButton::PushEnabled) << c.name;
        CloseShop(window);
    }
}

// At a price the rules could set, the shop's own reroll parts grey out and offer the advert exactly
// when the cores fall short.
TEST_F(ShopWindowTest, TheRerollPartsOfferTheAdvertWhenTheCoresFallShortOfAPrice) {
    struct Case {
        int cores;
        int free;
        float alpha;
        bool advert;
        std::string cost;
    };
    // At a price of 3, having 2 cores falls short and 3 is just enough. In the last case a free
    // reroll takes precedence, so the same 2 cores no longer grey the button.
    const std::vector<Case> cases = {
        {2, 0, 0.3f, true, "-3 (2)"},
        {3, 0, 1.0f, false, "-3 (3)"},
        {2, 1, 1.0f, false, Text(253) + "(1)"},
    };
    AccessObject& shop = Stocked();
    ShopWindow& window = Open(shop);
    for (const Case& c : cases) {
        TokenStatus::Required().Core_Unstable = c.cores;
        shop.RerollCount_Free = c.free;
        // The shared display code is called directly with the window's own parts, because the
        // price is a parameter here while the window's own reload uses 0.
        ShowRerollButton({window.RerollButtonCanvasGroup, window.RerollCostText, window.AdButton}, shop, 3,
                         shop.RerollCount > 0);
        EXPECT_FLOAT_EQ(window.RerollButtonCanvasGroup->alpha(), c.alpha) << c.cores << "/" << c.free;
        EXPECT_EQ(window.AdButton->activeSelf(), c.advert) << c.cores << "/" << c.free;
        EXPECT_EQ(window.RerollCostText->text(), c.cost) << c.cores << "/" << c.free;
    }
    window.RerollButtonReload();
    EXPECT_FALSE(window.AdButton->activeSelf()) << "at the shop's own price of 0 the advert hides again";
}

TEST_F(ShopWindowTest, ARerollSpendsTheFreeOneFirstAndOnlyWhileRerollsRemain) {
    struct Case {
        std::string name;
        int rerolls;
        int free;
        bool rerolled;
        int rerollsAfter;
        int freeAfter;
    };
    const std::vector<Case> cases = {
        {"free", 2, 1, true, 1, 0},
        {"paid at no cost", 1, 0, true, 0, 0},
        {"none left", 0, 1, false, 0, 1},
    };
    for (const Case& c : cases) {
        AccessObject& shop = Stocked();
        shop.RerollCount = c.rerolls;
        shop.RerollCount_Free = c.free;
        // Each price is set to 1 as a marker. A restock prices slot 7 from a base of 100, so
        // anything but 1 there afterwards means the stock was set up anew.
        shop.ItemCost_List.assign(8, 1);
        TokenStatus::Required().Core_Unstable = 0;
        ShopWindow& window = Open(shop);
        // The dissolve is set whole first, so its drop to 0 marks a reroll that took place and a
        // value still at 1 marks a refused one.
        window.Effect->SetValue(1.0f);
        FillButton::PushEnabled = false;
        window.RerollButtonPush();
        EXPECT_EQ(shop.ItemCost_List[7] != 1, c.rerolled) << c.name;
        // A free reroll counts down both numbers: 2 left with 1 free becomes 1 and 0. When no
        // reroll is left, the free one is not spent either.
        EXPECT_EQ(shop.RerollCount, c.rerollsAfter) << c.name;
        EXPECT_EQ(shop.RerollCount_Free, c.freeAfter) << c.name;
        EXPECT_EQ(TokenStatus::Required().Core_Unstable, 0) << c.name;
        EXPECT_FLOAT_EQ(window.Effect->value(), c.rerolled ? 0.0f : 1.0f) << c.name;
        EXPECT_TRUE(FillButton::PushEnabled) << c.name;
        EXPECT_EQ(window.RerollCountText->text(), Text(63) + " " + std::to_string(c.rerollsAfter) + "/3")
            << c.name;
        CloseShop(window);
    }
}

TEST_F(ShopWindowTest, ARerollKeepsTheSoldMarksAndTheSaleSlotAndShowsTheNewPrices) {
    AccessObject& shop = Stocked();
    shop.isSoldOut_List[0] = true;
    shop.isSoldOut_List[4] = true;
    ShopWindow& window = Open(shop);
    window.RerollButtonPush();

    EXPECT_EQ(shop.SellListID, kSaleSlot);
    EXPECT_TRUE(shop.isSoldOut_List[0]);
    EXPECT_TRUE(shop.isSoldOut_List[4]);
    // The buttons are counted without running a frame, so slots awaiting removal must not be
    // listed beside the new ones.
    ASSERT_EQ(window.SlotButtons().size(), 8u) << "the old slots are gone at once";
    for (int slot = 0; slot < 8; ++slot) {
        const size_t index = static_cast<size_t>(slot);
        ShopButton& button = Slot(window, slot);
        // The new prices are random in part, so the label is compared with the list the reroll
        // wrote; sold slots must keep their dashes instead of showing a new price.
        EXPECT_EQ(button.CostText->text(),
                  shop.isSoldOut_List[index] ? "---" : std::to_string(shop.ItemCost_List[index]))
            << slot;
        EXPECT_EQ(button.SellBannar->activeSelf(), slot == kSaleSlot) << slot;
    }
    EXPECT_EQ(Slot(window, 7).CostText->text(), std::to_string(shop.ItemCost_List[7]));
}

TEST_F(ShopWindowTest, TheIconShrinksAndTheStockComesBackWholeOnUnscaledTime) {
    ShopWindow& window = Open(Stocked());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    // Reloading the count starts the icon at 96 by 96, from where it shrinks back to 64 by 64. The
    // dissolve is put to 0 separately, so one run of frames can check both.
    window.ScrapCountReload();
    window.Effect->SetValue(0.0f);
    EXPECT_EQ(window.TokenRect->sizeDelta(), (engine::Vector2{96.0f, 96.0f}));

    // An eighth of a second moves the size 6.25 along the diagonal (6.25 / sqrt 2 = 4.41942 on each
    // side) and brings the dissolve 0.1875 nearer whole.
    UnscaledFrames(1, 0.125);
    EXPECT_NEAR(window.TokenRect->sizeDelta().x, 91.58058f, 1e-3f);
    EXPECT_NEAR(window.TokenRect->sizeDelta().y, 91.58058f, 1e-3f);
    EXPECT_FLOAT_EQ(window.Effect->value(), 0.1875f);
    // Five steps in all: 5 times 4.41942 is 22.0971, taking 96 to 73.9029, and 5 times 0.1875 is
    // 0.9375.
    UnscaledFrames(4, 0.125);
    EXPECT_NEAR(window.TokenRect->sizeDelta().x, 73.90291f, 1e-3f);
    EXPECT_FLOAT_EQ(window.Effect->value(), 0.9375f);
    // A sixth step would carry the dissolve to 1.125, so it must stop at exactly 1.
    UnscaledFrames(1, 0.125);
    EXPECT_FLOAT_EQ(window.Effect->value(), 1.0f);
    // 32 sqrt 2 = 45.25 to go in all: the eighth frame is within reach and lands on 64 x 64.
    UnscaledFrames(1, 0.125);
    EXPECT_NEAR(window.TokenRect->sizeDelta().x, 65.06408f, 1e-3f);
    // About 1.064 is left on each side, less than the 4.419 a step covers, so the size must land
    // on the target and not pass it. That is why an exact comparison works here.
    UnscaledFrames(1, 0.125);
    EXPECT_EQ(window.TokenRect->sizeDelta(), (engine::Vector2{64.0f, 64.0f}));
}

TEST_F(ShopWindowTest, ClosingGivesPlayBackAndTheNextOpeningHidesAPaneLeftOpen) {
    AccessObject& shop = Stocked();
    ShopWindow& window = Open(shop);
    EXPECT_FALSE(control());
    window.ItemButtonPush(2);
    // The shop is closed with its pane still showing. Time and control must be back at once,
    // before the closing animation has run.
    window.WindowClose();
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(window.Anim->currentStateName(), "WindowClose");
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(control());
    EXPECT_TRUE(window.Check_isOpen) << "closing the shop leaves the pane alone";
    Frames(30);
    EXPECT_TRUE(window.SlotButtons().empty());

    // Opening has to reset the pane: were Check_isOpen left true, the choice of a slot that
    // follows would be refused.
    Open(shop);
    EXPECT_FALSE(window.Check_isOpen);
    EXPECT_FALSE(window.CheckWindowRoot->activeSelf());
    window.ItemButtonPush(1);
    EXPECT_EQ(window.LastSelectedListID, 1) << "a slot can be chosen again";
}

// Slots 5 and 7 are priced by their base alone (20 and 100), so their prices are fixed by the discount
// and the sale: the discount is 5% per level of the shop node plus 20% with charm 92, floored; the sale
// then takes off a floored 30% of that, or 80% under area element 13.
TEST_F(ShopWindowTest, TheStockingPricesWithTheDiscountAndTheSale) {
    // The sale slot is 0 in the cases without a relevant sale: it then falls on a charm, whose
    // price is not looked at, and leaves slots 5 and 7 alone.
    struct Case {
        std::string name;
        int discountLevel;
        bool discountCharm;
        bool deepSale;
        int saleSlot;
        int shieldPrice;
        int gaugePrice;
    };
    const std::vector<Case> cases = {
        {"no discount", 0, false, false, 0, 20, 100},
        {"level 1", 1, false, false, 0, 19, 95},
        {"level 3", 3, false, false, 0, 17, 85},
        {"charm 92", 0, true, false, 0, 16, 80},
        {"charm 92 and level 2", 2, true, false, 0, 14, 70},
        {"shield on sale", 0, false, false, 5, 14, 100},
        {"gauge on sale", 0, false, false, 7, 20, 70},
        {"shield on sale at level 1", 1, false, false, 5, 14, 95},
        {"gauge on sale at level 1", 1, false, false, 7, 19, 67},
        {"gauge on deep sale", 0, false, true, 7, 20, 20},
        {"shield on deep sale", 0, false, true, 5, 4, 100},
        {"gauge on deep sale at level 1", 1, false, true, 7, 19, 19},
    };
    // Traced for the gauge on sale at level 1: 5% off 100 gives 95, 30% of 95 is 28.5 and is
    // floored to 28, and 95 less 28 is 67. Under the deep sale, 80% of 95 is 76, which leaves 19.
    for (const Case& c : cases) {
        SkillTreeStatus::Required().CommonSkillTree[2] = c.discountLevel;
        HoldCharms(c.discountCharm ? std::vector<int>{92} : std::vector<int>{});
        record().AreaElement_List = c.deepSale ? std::vector<int>{13} : std::vector<int>{0};
        AccessObject& shop = MakeObject(Type::Shop);
        // The first pass sets up the shop along with a sale slot of its own. The case's slot is
        // written over it, and the second pass, with true as for a reroll, keeps that slot and
        // prices the wares by it. Setting the slot before the first pass would not fix it.
        shop.SetUp_Shop(false);
        shop.SellListID = c.saleSlot;
        shop.SetUp_Shop(true);
        ShopWindow& window = Open(shop);
        EXPECT_EQ(Slot(window, 5).CostText->text(), std::to_string(c.shieldPrice)) << c.name;
        EXPECT_EQ(Slot(window, 7).CostText->text(), std::to_string(c.gaugePrice)) << c.name;
        // Closed at once: waiting for each window to animate out would outlast the booted scene.
        window.WindowClose();
    }
}

// Without discount or sale a charm costs 100 per rarity step, a heal 1 per life and crystals 2 each.
TEST_F(ShopWindowTest, TheStockingPricesTheWaresByTheirRarityAndAmount) {
    record().AreaElement_List = {0};
    AccessObject& shop = MakeObject(Type::Shop);
    shop.SetUp_Shop(false);
    // The sale is put on the shield, so the charm, the heal and the crystals checked below keep
    // their full prices.
    shop.SellListID = 5;
    shop.SetUp_Shop(true);
    // The test stops here if slot 0 is marked sold out, since there would be no charm whose rarity
    // could be priced.
    ASSERT_FALSE(shop.isSoldOut_List[0]) << "a charm was drawn";
    const int heal = shop.ItemID_List[4];
    const int crystals = shop.ItemID_List[6];
    EXPECT_GE(heal, 30);
    EXPECT_LT(heal, 50);
    EXPECT_GE(crystals, 20);
    EXPECT_LT(crystals, 40);
    // Rarity counts from 0, hence the added 1: rarity 0 costs 100 and rarity 2 costs 300.
    EXPECT_EQ(shop.ItemCost_List[0], 100 * (SelkaItemStatus::RarityCheck(shop.ItemID_List[0]) + 1));
    EXPECT_EQ(shop.ItemCost_List[4], heal);
    EXPECT_EQ(shop.ItemCost_List[6], 2 * crystals);
    ShopWindow& window = Open(shop);
    EXPECT_EQ(Slot(window, 4).ItemCountText->text(), "x" + std::to_string(heal));
    EXPECT_EQ(Slot(window, 6).ItemCountText->text(), "x" + std::to_string(crystals));
}

TEST_F(ShopWindowTest, ASlotButtonShowsItsSlotInTheHubsShop) {
    ShopWindow& window = Open(Stocked());
    // The click goes through the button's own listener, which is given no window by the test, so
    // it must reach the hub's shop and pass on its own slot number.
    Slot(window, 4).GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(window.Check_isOpen);
    EXPECT_EQ(window.LastSelectedListID, 4);
}

}  // namespace
}  // namespace game
