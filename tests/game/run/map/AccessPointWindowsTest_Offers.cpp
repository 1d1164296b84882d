// The item-get window and the shop: what taking an offer or buying a ware hands out, the prices and
// uses on their line, the rerolls free, paid and refused, and the shop sold out to its last ware.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/TokenStatus.h"
#include "game/run/map/ShopWindow.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "tests/game/run/map/AccessPointWindowsFixture.h"

namespace game {
namespace {

using Type = AccessObject::AccessType;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

class ItemGetWindowTest : public AccessPointWindowsFixture {
protected:
    // A charm box with the offers charm 5, chip 3 and 20 cursed scrap.
    AccessObject& MixedBox(int uses) {
        AccessObject& box = MakeObject(Type::SelkaCharm);
        // The two lists run in parallel: the type at an index says how to read the id at that
        // index. For types 0 and 1 the id names a charm or a chip, while for type 2 it is an
        // amount, so 2 with 20 means twenty cursed scrap.
        box.ItemTypeID_List = {0, 1, 2};
        box.ItemID_List = {5, 3, 20};
        box.UseCount = uses;
        return box;
    }
    // Shows the window before filling it, then hands ListReload the box's own lists and the box
    // itself, which is where uses are counted and taken offers are removed.
    ItemGetWindow& Open(AccessObject& box) {
        ItemGetWindow& window = *hub().itemgetwindow_p();
        window.gameObject().SetActive(true);
        window.ListReload(box.ItemTypeID_List, box.ItemID_List, &box);
        return window;
    }
    // One entry per button in offer order, hidden buttons included, so the result also fixes how
    // many buttons the window has.
    static std::vector<bool> ButtonsShown(const ItemGetWindow& window) {
        std::vector<bool> shown;
        for (const OfferButton& button : window.ItemButtons) {
            shown.push_back(button.Root->activeSelf());
        }
        return shown;
    }
    // Through the item detail window's take button, as the player takes it.
    void Take(ItemGetWindow& window, int offer) {
        // The push selects the offer and brings up the detail window, whose take button then
        // finishes the job. A failed ASSERT here leaves only this helper, so the calling test goes
        // on to its own checks.
        window.ItemButtonPush(offer);
        FlavorWindow& detail = *hub().flavorwindow;
        ASSERT_TRUE(detail.GetButton->activeSelf());
        detail.GetButton->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_FALSE(detail.isOpen) << "taking closes the detail window";
    }
};

TEST_F(ItemGetWindowTest, ShowingItStopsPlayAndClosingGivesItBack) {
    AccessObject& box = MixedBox(1);
    ItemGetWindow& window = Open(box);
    EXPECT_TRUE(window.isOpen);
    EXPECT_TRUE(window.canvasgroup->interactable);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(control());

    window.WindowClose();
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(window.canvasgroup->interactable);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(control());
}

TEST_F(ItemGetWindowTest, OneButtonPerOfferWhileTheBoxHasUsesLeft) {
    AccessObject& box = MixedBox(1);
    ItemGetWindow& window = Open(box);
    EXPECT_EQ(ButtonsShown(window), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(window.UseCountText->text(), "1");
    // The third offer is of type 2, so its id 20 appears as an amount behind the name of the
    // scrap.
    EXPECT_EQ(window.ItemButtons[2].NameText->text(), Text(54) + " x 20");

    // The offers stay in the box. Only the spent uses hide the buttons.
    box.UseCount = 0;
    window.ListReload(box.ItemTypeID_List, box.ItemID_List, &box);
    EXPECT_EQ(ButtonsShown(window), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(window.UseCountText->text(), "0");

    box.UseCount = 2;
    // The buttons follow the lists passed in: the box still holds three offers, yet one button
    // shows. Two uses do not add a second button either.
    window.ListReload({0}, {5}, &box);
    EXPECT_EQ(ButtonsShown(window), (std::vector<bool>{true, false, false}));
}

TEST_F(ItemGetWindowTest, AZezodiBoxOffersNoRerollAndOthersQueueTheRerollTutorial) {
    // With the flag at 0 the tutorial can still be queued, which the second case depends on.
    UnlockManager::Required().TutorialFragList[ItemGetWindow::kRerollTutorial] = 0;
    struct Case {
        AccessObject::ForceSettingItem force;
        bool rerollShown;
        bool tutorialQueued;
    };
    for (const Case& c : {Case{AccessObject::ForceSettingItem::Zezodi, false, false},
                          Case{AccessObject::ForceSettingItem::none, true, true}}) {
        // The hub outlives each case, so an entry queued earlier would be mistaken for one queued
        // by this box.
        hub().WaitTutorialID.clear();
        AccessObject& box = MixedBox(1);
        box.forcesettingitem = c.force;
        ItemGetWindow& window = Open(box);
        // Open has already run ListReload once. Forcing the advert button on and reloading shows
        // that the reload itself hides it for a Zezodi box and leaves it alone for another one.
        window.AdButton->SetActive(true);
        window.ListReload(box.ItemTypeID_List, box.ItemID_List, &box);
        EXPECT_EQ(window.RerollButton->activeSelf(), c.rerollShown);
        EXPECT_EQ(window.AdButton->activeSelf(), c.rerollShown) << "the advert button goes with a Zezodi box";
        EXPECT_EQ(Contains(hub().WaitTutorialID, ItemGetWindow::kRerollTutorial), c.tutorialQueued);
        window.WindowClose();
        Frames(30);
    }
}

TEST_F(ItemGetWindowTest, TakingAnOfferHandsItOutAndUsesOneUse) {
    // The charm check at the end needs a heroine in the scene, since it reads her CharmList as
    // well as the run record.
    auto* heroine = engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
    record().Scrap_Cursed = 7;
    AccessObject& box = MixedBox(3);
    ItemGetWindow& window = Open(box);

    // The offers are taken from last to first, because each take erases its entry and would shift
    // the later ones down. Here 7 + 20 gives 27 scrap, and the uses go from 3 to 2.
    Take(window, 2);
    EXPECT_EQ(record().Scrap_Cursed, 27);
    EXPECT_EQ(PopUpText(), Text(54) + " x 20");
    EXPECT_EQ(box.ItemTypeID_List, (std::vector<int>{0, 1}));
    EXPECT_EQ(box.ItemID_List, (std::vector<int>{5, 3}));
    EXPECT_EQ(box.UseCount, 2);
    EXPECT_EQ(ButtonsShown(window), (std::vector<bool>{true, true, false}));

    Take(window, 1);
    EXPECT_TRUE(Contains(record().ZorizaChipList, 3)) << "no companion: the run record keeps the chip";
    EXPECT_EQ(box.ItemID_List, (std::vector<int>{5}));

    Take(window, 0);
    EXPECT_TRUE(Contains(record().ItemMods, 5));
    EXPECT_EQ(heroine->CharmList.at(5), 1) << "the heroine's flags follow the run's charms";
    EXPECT_TRUE(box.ItemID_List.empty());
    EXPECT_EQ(box.UseCount, 0);
    EXPECT_EQ(window.UseCountText->text(), "0");
}

TEST_F(ItemGetWindowTest, AChipGoesToTheCompanionWhenSheIsThere) {
    auto* companion = engine::GameObject::Create("Zoriza")->AddComponent<ZorizaBase>();
    AccessObject& box = MakeObject(Type::ZorizaChip);
    box.ItemTypeID_List = {1};
    box.ItemID_List = {3};
    ItemGetWindow& window = Open(box);
    // A copy made before the take, so that the comparison below can show that the run record did
    // not change.
    const std::vector<int> kept = record().ZorizaChipList;
    // With the companion in the scene the chip becomes a child of her GunsRoot and is not written
    // to ZorizaChipList, unlike the case without her.
    Take(window, 0);
    EXPECT_EQ(companion->GunsRoot->children().size(), 1u);
    EXPECT_EQ(record().ZorizaChipList, kept);
}

TEST_F(ItemGetWindowTest, NothingIsTakenOnceTheUsesAreSpent) {
    AccessObject& box = MixedBox(1);
    ItemGetWindow& window = Open(box);
    Take(window, 2);
    // The buttons are hidden once the uses are spent, so the selection is set directly and the
    // take is called without the detail window. GetButtonPush therefore has to check the uses
    // itself.
    window.SelectID = 0;
    window.GetButtonPush();
    EXPECT_EQ(box.ItemID_List, (std::vector<int>{5, 3}));
    EXPECT_EQ(box.UseCount, 0);
}

TEST_F(ItemGetWindowTest, ClosingEndsTheBoxsUseOnceItIsSpent) {
    struct Case {
        int uses;
        bool accessAfter;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        AccessObject& box = MixedBox(c.uses);
        ItemGetWindow& window = Open(box);
        // Set after opening, so that a false value afterwards can only come from the close. With
        // one use left the box must stay usable.
        box.isAccessEnabled = true;
        window.WindowClose();
        EXPECT_EQ(box.isAccessEnabled, c.accessAfter) << c.uses << " uses left";
        Frames(30);
    }
}

TEST_F(ItemGetWindowTest, ARerollIsFreeFirstThenPaidAndRefusedWithoutRerollsOrCores) {
    // A reroll costs RerollCost_Item (0) unstable cores, so -1 is the one balance short of it.
    ASSERT_EQ(MainManager::RerollCost_Item, 0);
    // The rerolls, free rerolls and cores before the push, then whether it goes through and what
    // the counters hold afterwards.
    struct Case {
        std::string name;
        int rerolls, free, cores;
        bool rerolled;
        int rerollsAfter, freeAfter;
        std::string popUp;
    };
    // A free reroll takes one from both counters: 2 and 1 become 1 and 0. A paid one takes only
    // from RerollCount. With no rerolls left, a remaining free one does not help and no message
    // appears, while a lack of cores does raise one.
    const std::vector<Case> cases = {
        {"no rerolls left", 0, 1, 5, false, 0, 1, ""},
        {"free", 2, 1, 5, true, 1, 0, ""},
        {"paid, exactly the price", 1, 0, 0, true, 0, 0, ""},
        {"short of cores", 2, 0, -1, false, 2, 0, Text(97) + " " + Text(82)},
    };
    for (const Case& c : cases) {
        AccessObject& box = MakeObject(Type::SelkaCharm);
        // A single offer, so that the three offers a reroll draws can be told from an untouched
        // list by size alone.
        box.ItemTypeID_List = {2};
        box.ItemID_List = {999};
        box.RerollCount = c.rerolls;
        box.RerollCount_Free = c.free;
        TokenStatus::Required().Core_Unstable = c.cores;
        ItemGetWindow& window = Open(box);
        // Starts with the hold lock shut. RerollButtonPush has to open it on every path, refusals
        // included, or the fill buttons would stay blocked.
        FillButton::PushEnabled = false;
        window.RerollButtonPush();
        EXPECT_EQ(box.ItemID_List.size(), c.rerolled ? 3u : 1u) << c.name;
        EXPECT_EQ(box.RerollCount, c.rerollsAfter) << c.name;
        EXPECT_EQ(box.RerollCount_Free, c.freeAfter) << c.name;
        // The balance stays the same even for the paid case, because the price is 0.
        EXPECT_EQ(TokenStatus::Required().Core_Unstable, c.cores) << c.name;
        EXPECT_EQ(PopUpText(), c.popUp) << c.name;
        EXPECT_TRUE(FillButton::PushEnabled) << c.name << ": the hold lock opens again";
        // The third button shows only when the list holds three offers, so this one index tells
        // the new list from the old.
        EXPECT_EQ(ButtonsShown(window)[2], c.rerolled) << c.name << ": the list shows the new offers";
        // Puts the message away so that it cannot be taken for the outcome of the next case.
        hub().minipopup_p()->gameObject().SetActive(false);
        window.WindowClose();
        Frames(30);
    }
}

class ShopWindowTest : public AccessPointWindowsFixture {
protected:
    // The index is both the slot and the item type, and the slot decides what the number means: a
    // charm id in slots 0 and 1, a chip id in 2 and 3, life points in 4 and crystals in 6. Slots 5
    // and 7 hold 0 and still give one shield and one element level.
    static constexpr std::array<int, 8> kWares = {4, 6, 2, 7, 30, 0, 25, 0};
    static constexpr std::array<int, 8> kPrices = {120, 110, 75, 80, 30, 20, 50, 100};

    // The heroine must exist before slot 0 is sold, since its check reads her CharmList. The added
    // shield levels leave room for the shield of slot 5.
    ShopWindowTest() {
        heroine = engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
        record().AddLv_MaxShieldCount = 2;
    }

    // Sells crystals and element levels of element 1.
    ShopWindow& OpenShop() {
        // A new shop object on each call, with nothing sold, so purchases in one case do not reach
        // the next.
        AccessObject& shop = MakeObject(Type::Shop);
        shop.Element = 1;
        shop.ItemTypeID_List = {0, 1, 2, 3, 4, 5, 6, 7};
        shop.ItemID_List.assign(kWares.begin(), kWares.end());
        shop.ItemCost_List.assign(kPrices.begin(), kPrices.end());
        shop.isSoldOut_List.assign(8, false);
        hub().ShopOpen(&shop);
        return *hub().shopwindow;
    }
    // Reads the shop back through the window, so the tests look at and change the same object the
    // window sells from.
    static AccessObject& shop(ShopWindow& window) { return *window.TargetAccessObj; }

    PlayerBase* heroine = nullptr;
};

TEST_F(ShopWindowTest, EachSlotSellsItsWareForExactlyItsPrice) {
    struct Case {
        int slot;
        // Tells whether the ware has arrived. It is called after the refusal, where it must be
        // false, and again after the sale, so the starting values may not already satisfy it.
        std::function<bool()> received;
    };
    // Traced from the reset values below: slot 4 lifts life from 10 by 30 to 40, slot 6 adds 25
    // crystals at index 1, the shop's element, and slot 7 adds one level at that same index.
    const std::vector<Case> cases = {
        {0, [this] { return Contains(record().ItemMods, 4) && heroine->CharmList.at(4) == 1; }},
        {1, [] { return Contains(record().ItemMods, 6); }},
        {2, [] { return Contains(record().ZorizaChipList, 2); }},
        {3, [] { return Contains(record().ZorizaChipList, 7); }},
        {4, [] { return record().Life == 40; }},
        {5, [] { return record().ShieldCount == 1; }},
        {6,
         [] {
             return record().ElementCrystal == std::array<int, 2>{0, 25};
         }},
        {7,
         [] {
             return record().AddLv_ElementValue == std::vector<int>{0, 1, 0};
         }},
    };
    for (const Case& c : cases) {
        record().ItemMods.clear();
        record().ZorizaChipList.clear();
        record().Life = 10;
        record().ShieldCount = 0;
        record().ElementCrystal = {0, 0};
        record().AddLv_ElementValue = {0, 0, 0};
        // The heroine's flags are built from the run's charms, so the reload has to come after
        // ItemMods is cleared. Otherwise a charm bought earlier would still be flagged.
        heroine->CharmListReload();
        ShopWindow& window = OpenShop();
        const int price = kPrices[static_cast<size_t>(c.slot)];

        // One scrap short of the price. For slot 0 that is 119 against 120, which must leave the
        // scrap, the stock and the record untouched.
        record().Scrap_Cursed = price - 1;
        FillButton::PushEnabled = false;
        window.ItemBuy(c.slot);
        EXPECT_EQ(record().Scrap_Cursed, price - 1) << "slot " << c.slot;
        EXPECT_FALSE(shop(window).isSoldOut_List[static_cast<size_t>(c.slot)]) << "slot " << c.slot;
        EXPECT_FALSE(c.received()) << "slot " << c.slot;
        EXPECT_EQ(PopUpText(), Text(54) + " " + Text(82)) << "slot " << c.slot;
        EXPECT_TRUE(FillButton::PushEnabled) << "slot " << c.slot << ": a refusal reopens the hold lock";
        hub().minipopup_p()->gameObject().SetActive(false);

        // Exactly the price, so the sale must go through and leave 0. Together with the refusal
        // this pins the limit to the price itself.
        record().Scrap_Cursed = price;
        window.ItemBuy(c.slot);
        EXPECT_EQ(record().Scrap_Cursed, 0) << "slot " << c.slot;
        EXPECT_TRUE(c.received()) << "slot " << c.slot;
        EXPECT_TRUE(shop(window).isSoldOut_List[static_cast<size_t>(c.slot)]) << "slot " << c.slot;
        EXPECT_TRUE(window.ItemButtons[static_cast<size_t>(c.slot)].SoldOutObj->activeSelf()) << c.slot;

        // The purse is filled again, so the refusal can only come from the ware being sold out.
        record().Scrap_Cursed = price;
        window.ItemBuy(c.slot);
        EXPECT_EQ(record().Scrap_Cursed, price) << "slot " << c.slot << ": a sold-out ware is not sold again";
        // An open window ignores a further open for another object, so it has to close before the
        // next case brings its new shop.
        window.WindowClose();
        Frames(30);
    }
}

TEST_F(ShopWindowTest, TheLastWareSoldHidesTheRerollAndGrantsItsAchievement) {
    ShopWindow& window = OpenShop();
    // Marks slots 0 to 5 as sold directly in the shop's list. The window learns of it only through
    // ShopReload, so the reload must follow this change.
    std::fill(shop(window).isSoldOut_List.begin(), shop(window).isSoldOut_List.begin() + 6, true);
    // Enough for both remaining wares, which cost 50 and 100.
    record().Scrap_Cursed = 1000;
    window.ShopReload();
    std::vector<int>& achievements = GameSetting::Required().AchieveStatus;

    window.ItemBuy(6);
    EXPECT_TRUE(window.RerollButton->activeSelf()) << "one ware left";
    EXPECT_EQ(achievements.at(ShopWindow::kSoldOutAchievement), 0);

    window.ItemBuy(7);
    EXPECT_FALSE(window.RerollButton->activeSelf());
    EXPECT_EQ(achievements.at(ShopWindow::kSoldOutAchievement), 1);
}

TEST_F(ShopWindowTest, ARerollRestocksAndKeepsWhatWasSold) {
    ShopWindow& window = OpenShop();
    AccessObject& stock = shop(window);
    stock.isSoldOut_List[0] = true;
    stock.RerollCount = 1;
    stock.RerollCount_Free = 0;
    // Every price is set to 1 as a marker: any price that differs after the reroll proves that the
    // wares were priced anew. The sold flag of slot 0 has to survive that.
    stock.ItemCost_List.assign(8, 1);
    TokenStatus::Required().Core_Unstable = 0;

    window.RerollButtonPush();
    EXPECT_EQ(stock.RerollCount, 0);
    EXPECT_TRUE(stock.isSoldOut_List[0]);
    EXPECT_EQ(stock.ItemCost_List.size(), 8u);
    EXPECT_NE(stock.ItemCost_List, std::vector<int>(8, 1)) << "the wares are drawn and priced again";

    // The marker prices go back in, and this time they must stay, because the first push used the
    // only reroll.
    stock.ItemCost_List.assign(8, 1);
    window.RerollButtonPush();
    EXPECT_EQ(stock.ItemCost_List, std::vector<int>(8, 1)) << "no reroll left";
}

}  // namespace
}  // namespace game
