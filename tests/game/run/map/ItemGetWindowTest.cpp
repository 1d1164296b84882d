// The charm and chip box window, opened as the heroine opens a box: its entries by type, taking one
// through the item detail window and its pop-up, the last use closing it, the box's end on closing, and
// the reroll button free, paid, short and hidden at the first room's free box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/run/map/DropListButton.h"
#include "game/shell/AdMobManager.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/progression/AdButton.h"
#include "tests/game/run/map/AccessPointWindowsFixture.h"

namespace game {
namespace {

using Type = AccessObject::AccessType;
using Force = AccessObject::ForceSettingItem;
// Type, id (or amount) and position of one listed entry.
using Entry = std::array<int, 3>;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A negative index turns into a huge size_t, so at() throws for it just as for one past the end. A
// wrong id therefore fails the test instead of reading outside the list.
std::string Sprite(const std::vector<std::string>& sprites, int index) {
    return sprites.at(static_cast<size_t>(index));
}

// Plays the box window from the outside: Access on a box opens the hub's window, a tap on an entry
// fills the item detail window, and the take button there grants the item and shows the pop-up.
// The hub's windows are reused between boxes, so loops close the window and run 30 frames for its
// close animation before opening the next box. Heroine, companion and advert manager are created
// just in the tests that need them.
class ItemGetWindowTest : public AccessPointWindowsFixture {
protected:
    // Charm 7 (rarity 2), chip 17 (rarity 3) and 20 cursed scrap.
    AccessObject& MixedBox(int uses, Type type = Type::SelkaCharm) {
        // The two lists run in parallel: position 0 is type 0 with id 7, position 1 type 1 with id
        // 17, position 2 type 2 with amount 20. UseCount is the number of takes allowed and may be
        // lower than the number of entries.
        AccessObject& box = MakeObject(type);
        box.ItemTypeID_List = {0, 1, 2};
        box.ItemID_List = {7, 17, 20};
        box.UseCount = uses;
        return box;
    }
    // As the heroine opens it.
    ItemGetWindow& Open(AccessObject& box) {
        box.Access();
        return window();
    }
    // Dereferences the hub's pointer, so a box must have been opened before this is used. The same
    // holds for detail(), whose window is there once an entry with a detail has been tapped.
    ItemGetWindow& window() { return *hub().itemgetwindow; }
    FlavorWindow& detail() { return *hub().flavorwindow; }

    // Collects the entries afresh on each call, since a reload or a close replaces or destroys
    // them and kept pointers would go stale. Inactive children and children without the component
    // are skipped, so positions in the result count listed entries and not child objects.
    std::vector<DropListButton*> EntryButtons() {
        std::vector<DropListButton*> entries;
        for (engine::GameObject* child : window().DropListButton_Root->children()) {
            auto* entry = child->activeSelf() ? child->GetComponent<DropListButton>() : nullptr;
            if (entry) {
                entries.push_back(entry);
            }
        }
        return entries;
    }
    // Copies plain numbers out of the buttons, so a whole list can be compared at once and the
    // result stays valid after a reload. The third number is the ButtonID, which has to match the
    // entry's place in the list.
    std::vector<Entry> Entries() {
        std::vector<Entry> entries;
        for (const DropListButton* entry : EntryButtons()) {
            entries.push_back({entry->ItemTypeID, entry->ItemID, entry->ButtonID});
        }
        return entries;
    }
    // Throws when the position is past the listed entries, which ends the test instead of tapping
    // nothing.
    void Tap(size_t position) {
        EntryButtons().at(position)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // The detail window's take button, as the player presses it.
    void PressTake() {
        // A failed ASSERT here leaves this helper and not the calling test, so the test goes on
        // with nothing taken.
        ASSERT_TRUE(detail().GetButton->activeSelf());
        detail().GetButton->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // The tap has to come first: it opens the detail window that holds the take button and records
    // which entry was chosen.
    void Take(size_t position) {
        Tap(position);
        PressTake();
    }
    // Needs both the flag and the object, because they change at different times. PopUpClose drops
    // the flag at once, while the object stays active until its close animation has run.
    bool PopUpShown() { return window().isPopUpOpen && window().PopUp_Root->activeSelf(); }
    bool RerollShown() { return window().RerollButtonCanvasGroup->gameObject().activeSelf(); }
    bool AdvertShown() { return window().AdButton->activeSelf(); }
    static PlayerBase& AddHeroine() {
        return *engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
    }
};

TEST_F(ItemGetWindowTest, OpeningTheBoxStopsPlayAndEndsTheAimAndClosingGivesPlayBack) {
    PlayerBase& heroine = AddHeroine();
    // Both set before the box opens, so finding them false afterwards proves that opening ended
    // the aim.
    heroine.isAiming = true;
    heroine.isAttackMode = true;
    AccessObject& box = MixedBox(1);
    ItemGetWindow& shown = Open(box);
    EXPECT_TRUE(shown.isOpen);
    EXPECT_TRUE(shown.canvasgroup->interactable);
    EXPECT_EQ(shown.Anim->currentStateName(), "Open");
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(control());
    EXPECT_FALSE(heroine.isAiming);
    EXPECT_FALSE(heroine.isAttackMode);
    EXPECT_FALSE(box.isAccessEnabled);

    // A second opening changes nothing, not even the clock a pop-up may have started again.
    engine::Time::SetTimeScale(1.0f);
    // With the clock put back to 1, a repeated opening that ran its steps again would stop it and
    // be noticed.
    shown.WindowOpen();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // Stops the clock again by hand; otherwise the check that closing restores it to 1 would pass
    // without the close doing anything.
    engine::Time::SetTimeScale(0.0f);

    shown.WindowClose();
    EXPECT_FALSE(shown.isOpen);
    EXPECT_FALSE(shown.canvasgroup->interactable);
    EXPECT_EQ(shown.Anim->currentStateName(), "Close");
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(control());
    // The entries go at once on closing, while the window object itself stays active until the
    // animation hides it 30 frames later at the latest.
    EXPECT_TRUE(Entries().empty()) << "closing destroys the entries";
    Frames(30);
    EXPECT_FALSE(shown.gameObject().activeSelf()) << "the close animation hides the window";
}

TEST_F(ItemGetWindowTest, EachEntryShowsItsIconNameAndRarityFrameByType) {
    AccessObject& box = MixedBox(1);
    Open(box);
    // An ASSERT, because the lines below index three entries.
    ASSERT_EQ(Entries(), (std::vector<Entry>{{0, 7, 0}, {1, 17, 1}, {2, 20, 2}}));
    EXPECT_EQ(window().UseCountText->text(), Text(53) + " : 1");
    // Entry objects are named after their position counted from 0, so the third is
    // DropListButton_2. The lookup must give the same component as the list order does.
    const engine::Transform* named = window().transform().Find("DropListButton_Root/DropListButton_2");
    ASSERT_NE(named, nullptr) << "scripts reach an entry by its position";
    EXPECT_EQ(named->gameObject().GetComponent<DropListButton>(), EntryButtons()[2]);
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    struct Case {
        std::string icon, name;
        int rarity;
    };
    // Charm and chip names come from the sheets by id. For scrap, the id field is an amount: it is
    // appended to the name, as in 20, and does not pick the icon or the rarity, which is 0.
    const std::vector<Case> cases = {
        {Sprite(catalogue.SelkaCharm, 7), texts.GetCharmText(7, true), 2},
        {Sprite(catalogue.ZorizaTip, 17), texts.GetChipText(17, 0), 3},
        {Sprite(catalogue.TokenSprite, 0), Text(54) + " 20", 0},
    };
    const std::vector<DropListButton*> entries = EntryButtons();
    for (size_t position = 0; position < cases.size(); ++position) {
        const DropListButton& entry = *entries[position];
        const Case& c = cases[position];
        EXPECT_EQ(entry.ItemIconImage->sprite, c.icon) << position;
        EXPECT_EQ(entry.ItemNameText->text(), c.name) << position;
        EXPECT_EQ(entry.RarityFrame->sprite, Sprite(catalogue.RarityFrame, c.rarity)) << position;
        EXPECT_EQ(entry.RarityFrame->color, ColorStorage::RarityColor.at(static_cast<size_t>(c.rarity)))
            << position;
    }
}

TEST_F(ItemGetWindowTest, TheListHoldsOnlyMatchedEntriesAndNothingOnceTheUsesAreSpent) {
    AccessObject& box = MixedBox(1);
    ItemGetWindow& shown = Open(box);
    // Three types but one id give one entry: pairs are made as far as both lists reach, and the
    // unmatched types 1 and 2 are dropped.
    shown.ListReload({0, 1, 2}, {7}, &box);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{0, 7, 0}})) << "a type without an id is left out";

    // An unknown type is still listed, with an empty name, and tapping it must do nothing. The
    // later check allows for a detail window that was never created.
    shown.ListReload({9}, {7}, &box);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(EntryButtons()[0]->ItemNameText->text(), "") << "an unknown type leaves the name as it is";
    Tap(0);
    EXPECT_FALSE(hub().flavorwindow && hub().flavorwindow->isOpen) << "an unknown type has no detail to show";

    // The box still holds its three entries here. With no uses left the reload lists none of them,
    // and the counter shows 0.
    box.UseCount = 0;
    shown.ListReload(box.ItemTypeID_List, box.ItemID_List, &box);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(shown.UseCountText->text(), Text(53) + " : 0");
}

TEST_F(ItemGetWindowTest, TappingAnEntryShowsItsDetailAsSomethingToTake) {
    AccessObject& box = MixedBox(1);
    Open(box);
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    struct Case {
        std::string icon, title, textStart;
        engine::Color frame;
        int rarity;
    };
    const std::vector<Case> cases = {
        {Sprite(catalogue.SelkaCharm, 7), texts.GetCharmText(7, true), texts.GetCharmText(7, false),
         ColorStorage::ItemImageColor[2], 2},
        {Sprite(catalogue.ZorizaTip, 17), texts.GetChipText(17, 0), texts.GetChipText(17, 1),
         ColorStorage::ItemImageColor[3], 3},
        {Sprite(catalogue.TokenSprite, 0), Text(54), Text(59), {1.0f, 1.0f, 1.0f, 1.0f}, 0},
    };
    for (size_t position = 0; position < cases.size(); ++position) {
        const Case& c = cases[position];
        // Planted before the tap, and later searched for by its text instead of expecting an empty
        // list, since the tap may add tips that belong to the item.
        FlavorWindow::TipsList = {"a tip left by another window"};
        Tap(position);
        EXPECT_TRUE(detail().isOpen) << position;
        EXPECT_TRUE(detail().GetButton->activeSelf()) << position << ": a get window";
        EXPECT_EQ(detail().IconImage->sprite, c.icon) << position;
        EXPECT_EQ(detail().IconImage->rectTransform().sizeDelta().x, 64.0f) << position;
        EXPECT_EQ(detail().TitleText->text(), c.title) << position;
        // rfind with start position 0 matches at the very beginning or not at all, so this is a
        // prefix test. It lets the detail append more text after the sheet's own words.
        EXPECT_EQ(detail().FlavorText->text().rfind(c.textStart, 0), 0u) << position;
        EXPECT_EQ(detail().FrameImage->color, c.frame) << position;
        EXPECT_EQ(detail().RarityFrameImage->sprite, Sprite(catalogue.RarityFrame, c.rarity)) << position;
        EXPECT_EQ(std::count(FlavorWindow::TipsList.begin(), FlavorWindow::TipsList.end(),
                             "a tip left by another window"),
                  0)
            << position << ": the tips are cleared first";
        // The tap stores type, id and position in the window. The take reads this selection later,
        // so all three must point to the same entry of the box.
        EXPECT_EQ(window().LastSelectedTypeID, box.ItemTypeID_List[position]) << position;
        EXPECT_EQ(window().LastSelectedItemID, box.ItemID_List[position]) << position;
        EXPECT_EQ(window().LastSelectedButtonID, static_cast<int>(position)) << position;
        // Closed between entries, so that the open check of the next position depends on its own
        // tap.
        detail().FlavorWindow_Close();
    }
}

TEST_F(ItemGetWindowTest, TakingWhileUsesRemainGrantsItAndShiftsTheLaterEntriesDown) {
    PlayerBase& heroine = AddHeroine();
    AccessObject& box = MixedBox(3);
    ItemGetWindow& shown = Open(box);

    // The box goes from three entries and three uses to two of each. The chip moves from position
    // 1 to 0 and the scrap from 2 to 1, and their ButtonIDs must be renumbered, or the next tap
    // would take the wrong entry.
    Take(0);
    EXPECT_FALSE(detail().isOpen) << "taking closes the detail window";
    EXPECT_TRUE(Contains(record().ItemMods, 7));
    EXPECT_EQ(heroine.CharmList.at(7), 1) << "the heroine's flags follow the run's charms";
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(shown.PopUpText->text(), Text(29) + ":" + ExcelSheetManager::Required().GetCharmText(7, true));
    EXPECT_EQ(shown.PopUpImage->sprite, Sprite(ItemResourceStorage::Required().SelkaCharm, 7));
    EXPECT_EQ(box.ItemTypeID_List, (std::vector<int>{1, 2}));
    EXPECT_EQ(box.ItemID_List, (std::vector<int>{17, 20}));
    EXPECT_EQ(box.UseCount, 2);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{1, 17, 0}, {2, 20, 1}}));
    EXPECT_EQ(shown.UseCountText->text(), Text(53) + " : 2");

    // Closing the pop-up gives play back only when the uses are spent. Here two remain, so the
    // window stays open and the clock stays at 0.
    shown.PopUpClose();
    EXPECT_FALSE(shown.isPopUpOpen);
    EXPECT_FALSE(shown.PopUpGroup->interactable);
    EXPECT_TRUE(shown.isOpen) << "uses remain, so the window stays";
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    Frames(30);
    EXPECT_FALSE(shown.PopUp_Root->activeSelf()) << "the pop-up's close animation hides it";

    // Position 0 is now the chip, since the charm before it has gone. This second take brings the
    // uses from 2 to 1 and leaves the scrap as the single entry.
    Take(0);
    EXPECT_TRUE(Contains(record().ZorizaChipList, 17)) << "no companion: the run record keeps the chip";
    EXPECT_EQ(Entries(), (std::vector<Entry>{{2, 20, 0}}));
    EXPECT_EQ(box.UseCount, 1);
}

TEST_F(ItemGetWindowTest, TakingTheLastUseShowsThePopUpAndItsCloseClosesTheWindowAndTheBox) {
    // A balance other than 0 shows that the scrap is added and not assigned: 7 and 20 make 27.
    record().Scrap_Cursed = 7;
    AccessObject& box = MixedBox(1);
    ItemGetWindow& shown = Open(box);
    // Opening the box switched its access off. Turning it on by hand lets the later check see that
    // spending the last use switches it off again.
    box.isAccessEnabled = true;

    Take(2);
    EXPECT_EQ(record().Scrap_Cursed, 27);
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(shown.PopUpText->text(), Text(29) + ":" + Text(54) + " 20");
    EXPECT_EQ(shown.PopUpImage->sprite, Sprite(ItemResourceStorage::Required().TokenSprite, 0));
    EXPECT_EQ(box.UseCount, 0);
    EXPECT_EQ(box.ItemID_List, (std::vector<int>{7, 17})) << "untaken entries stay in the box";
    // The list empties because the uses are gone, not because the box is: charm 7 and chip 17 are
    // still in its lists.
    EXPECT_TRUE(Entries().empty()) << "no uses left, nothing listed";
    EXPECT_TRUE(shown.isOpen) << "the window waits for the pop-up";

    // The last take leaves the window open so that the pop-up can be read. Closing the pop-up is
    // what closes the window, restarts the clock, returns control and ends the box's use.
    shown.PopUpClose();
    EXPECT_FALSE(shown.isOpen);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(control());
    EXPECT_FALSE(box.isAccessEnabled) << "the box's use ends";
    // A box without an animator is accepted; with one, its end flag must be set.
    EXPECT_TRUE(box.anim == nullptr || box.anim->GetBool("isUseEnd"));
}

TEST_F(ItemGetWindowTest, ScrapReachingOneThousandGrantsItsAchievement) {
    struct Case {
        int before;
        int achieved;
    };
    // The two sides of the limit: 979 and 20 make 999, which grants nothing, while 980 and 20 make
    // exactly 1000, which does. The flag is set to 0 for each case so that an earlier result
    // cannot count.
    for (const Case& c : {Case{979, 0}, Case{980, 1}}) {
        GameSetting::Required().AchieveStatus.at(35) = 0;
        record().Scrap_Cursed = c.before;
        AccessObject& box = MixedBox(1);
        Open(box);
        Take(2);
        EXPECT_EQ(record().Scrap_Cursed, c.before + 20);
        EXPECT_EQ(GameSetting::Required().AchieveStatus.at(35), c.achieved) << c.before;
        window().PopUpClose();
        Frames(30);
    }
}

// With a companion in the scene, the chip becomes a child of her GunsRoot and the run record stays
// as it was. Without one it goes into the record, as the test of taking with uses left shows.
TEST_F(ItemGetWindowTest, AChipGoesToTheCompanionWhenSheIsThere) {
    auto* companion = engine::GameObject::Create("Zoriza")->AddComponent<ZorizaBase>();
    AccessObject& box = MakeObject(Type::ZorizaChip);
    box.ItemTypeID_List = {1};
    box.ItemID_List = {17};
    Open(box);
    // Copied before the take, so the comparison shows that nothing was added to the record.
    const std::vector<int> kept = record().ZorizaChipList;
    Take(0);
    EXPECT_EQ(companion->GunsRoot->children().size(), 1u);
    EXPECT_EQ(record().ZorizaChipList, kept);
}

TEST_F(ItemGetWindowTest, ATakeNeedsATappedEntryAndAUseLeft) {
    struct Case {
        std::string name;
        int uses;
        int selected;
    };
    // In each case one condition alone forbids the take. The list has positions 0 to 2, so 3 is
    // the first one past its end; the case without uses selects position 0, which would otherwise
    // be valid.
    const std::vector<Case> cases = {
        {"no uses left", 0, 0},
        {"nothing tapped", 2, ItemGetWindow::kNoSelection},
        {"a position past the list", 2, 3},
    };
    for (const Case& c : cases) {
        AccessObject& box = MixedBox(c.uses);
        ItemGetWindow& shown = Open(box);
        // Written directly instead of tapping, so that GetButtonPush itself has to refuse. Type 0
        // with id 7 is a real charm in the box, which rules out a bad item as the reason.
        shown.LastSelectedTypeID = 0;
        shown.LastSelectedItemID = 7;
        shown.LastSelectedButtonID = c.selected;
        shown.GetButtonPush();
        EXPECT_EQ(box.ItemID_List, (std::vector<int>{7, 17, 20})) << c.name;
        EXPECT_EQ(box.UseCount, c.uses) << c.name;
        EXPECT_FALSE(Contains(record().ItemMods, 7)) << c.name;
        EXPECT_FALSE(shown.isPopUpOpen) << c.name;
        shown.WindowClose();
        Frames(30);
    }
}

TEST_F(ItemGetWindowTest, TheTakeButtonTakesOnceForOneTap) {
    AccessObject& box = MixedBox(3);
    Open(box);
    Take(0);
    // After the first take, chip 17 has moved to position 0. If the old selection were kept, this
    // push would take it too, as two uses are still left, so a take has to drop the selection.
    window().GetButtonPush();
    EXPECT_EQ(box.ItemID_List, (std::vector<int>{17, 20})) << "the entry that moved up stays";
    EXPECT_EQ(box.UseCount, 2);
}

TEST_F(ItemGetWindowTest, ClosingEndsTheBoxsUseOnceItIsSpent) {
    struct Case {
        Type type;
        int uses;
        bool accessAfter;
    };
    // The window ends a box's use on closing when no uses are left, for charm and chip boxes
    // alike. With one use left the heroine can open it again.
    for (const Case& c : {Case{Type::SelkaCharm, 0, false}, Case{Type::SelkaCharm, 1, true},
                          Case{Type::ZorizaChip, 0, false}}) {
        AccessObject& box = MixedBox(c.uses, c.type);
        ItemGetWindow& shown = Open(box);
        // Access is off while the window is open. It is turned on here so that the case with no
        // uses left can be seen to switch it off.
        box.isAccessEnabled = true;
        shown.WindowClose();
        EXPECT_EQ(box.isAccessEnabled, c.accessAfter) << c.uses << " uses left";
        Frames(30);
    }
}

TEST_F(ItemGetWindowTest, OpenedAgainTheBoxShowsTheSameEntriesOnce) {
    AccessObject& box = MixedBox(3);
    Open(box);
    // Takes the middle entry, so charm 7 keeps position 0 and scrap moves from 2 to 1. Opening
    // again must list these two once, with no entries left over from the first opening.
    Take(1);
    window().PopUpClose();
    window().WindowClose();
    Frames(30);
    Open(box);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{0, 7, 0}, {2, 20, 1}}));
}

TEST_F(ItemGetWindowTest, TheBackKeyClosesThePopUpFirstThenTheWindow) {
    // Two uses, so one is left after the take. With a single use, closing the pop-up would close
    // the window as well, and the order of the two key presses could not be told apart.
    AccessObject& box = MixedBox(2);
    ItemGetWindow& shown = Open(box);
    Frames(1);
    Take(0);
    Frames(1);
    PressBack();
    EXPECT_FALSE(shown.isPopUpOpen);
    EXPECT_TRUE(shown.isOpen);
    // Lets the pop-up's close animation finish before the second press, which then reaches the
    // window.
    Frames(30);
    PressBack();
    EXPECT_FALSE(shown.isOpen);
}

TEST_F(ItemGetWindowTest, AZezodiBoxShowsNoRerollNorAdvertAndQueuesNoTutorial) {
    // Set to 0 so that the tutorial can still be queued; otherwise the ordinary box would not
    // queue it and the two cases would look the same.
    UnlockManager::Required().TutorialFragList[ItemGetWindow::kRerollTutorial] = 0;
    struct Case {
        Force force;
        bool rerollShown;
        bool advertShown;
        bool tutorialQueued;
    };
    // Both boxes get the same uses, reroll counts and balance, so the force setting alone explains
    // the difference. The waiting list is emptied for each case because it belongs to the hub and
    // not to the box.
    for (const Case& c : {Case{Force::Zezodi, false, false, false}, Case{Force::none, true, true, true}}) {
        hub().WaitTutorialID.clear();
        AccessObject& box = MixedBox(1);
        box.forcesettingitem = c.force;
        box.RerollCount = 2;
        box.RerollCount_Free = 0;
        // The price is 0, so only a balance below it falls short and calls for an advert.
        TokenStatus::Required().Core_Unstable = -1;
        ItemGetWindow& shown = Open(box);
        EXPECT_EQ(RerollShown(), c.rerollShown);
        EXPECT_EQ(AdvertShown(), c.advertShown);
        EXPECT_EQ(Contains(hub().WaitTutorialID, ItemGetWindow::kRerollTutorial), c.tutorialQueued);
        shown.WindowClose();
        Frames(30);
    }
}

TEST_F(ItemGetWindowTest, TheRerollButtonShowsWhetherItCanPayAndItsPrice) {
    // Stops here if the price changes, since the balances and the cost texts in the table are
    // worked out for a price of 0.
    ASSERT_EQ(MainManager::RerollCost_Item, 0);
    SkillTreeStatus::Required().CommonSkillTree[6] = 1;
    struct Case {
        std::string name;
        int rerolls, free, cores;
        bool usable, advert;
        std::string cost;
    };
    // The button is usable when a reroll is left and it is either free or covered by the cores: a
    // balance of 0 covers the price of 0, while -1 does not. An advert is offered just when the
    // cores are what is missing, so with no rerolls left there is none, even at 5 cores. A free
    // reroll replaces the price text with its own count.
    const std::vector<Case> cases = {
        {"cores exactly the price", 2, 0, 0, true, false, "-0 (0)"},
        {"one core short", 2, 0, -1, false, true, "-0 (-1)"},
        {"no rerolls left", 0, 0, 5, false, false, "-0 (5)"},
        {"a free reroll while short", 2, 1, -1, true, false, Text(253) + "(1)"},
    };
    for (const Case& c : cases) {
        AccessObject& box = MixedBox(1);
        box.RerollCount = c.rerolls;
        box.RerollCount_Free = c.free;
        TokenStatus::Required().Core_Unstable = c.cores;
        // Static and shared by the hold buttons, so it is locked before each opening to show that
        // opening the window releases it.
        FillButton::PushEnabled = false;
        ItemGetWindow& shown = Open(box);
        EXPECT_FLOAT_EQ(shown.RerollButtonCanvasGroup->alpha(), c.usable ? 1.0f : 0.3f) << c.name;
        EXPECT_EQ(shown.RerollButtonCanvasGroup->interactable, c.usable) << c.name;
        EXPECT_EQ(AdvertShown(), c.advert) << c.name;
        EXPECT_EQ(shown.RerollCostText->text(), c.cost) << c.name;
        EXPECT_EQ(shown.RerollCountText->text(), Text(63) + " " + std::to_string(c.rerolls) + "/4") << c.name;
        EXPECT_EQ(shown.RerollIconImage->sprite, Sprite(ItemResourceStorage::Required().TokenSprite, 5));
        EXPECT_TRUE(FillButton::PushEnabled) << c.name << ": the hold lock opens again";
        shown.WindowClose();
        Frames(30);
    }
}

TEST_F(ItemGetWindowTest, ARerollIsFreeFirstThenPaidAndAnAdvertIsAskedForWhenShort) {
    auto* adverts = engine::GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
    struct Case {
        std::string name;
        int rerolls, free, cores;
        bool rerolled, advertAsked;
        int rerollsAfter, freeAfter;
    };
    // A free reroll lowers both counters, so 2 and 1 become 1 and 0, and it works with a balance
    // of -1. A paid one lowers just the total, from 1 to 0. When cores are short, nothing is
    // rerolled and both counters stay, but an advert is asked for.
    const std::vector<Case> cases = {
        {"no rerolls left", 0, 0, 5, false, false, 0, 0},
        {"free, though short", 2, 1, -1, true, false, 1, 0},
        {"paid, exactly the price", 1, 0, 0, true, false, 0, 0},
        {"short of cores", 2, 0, -1, false, true, 2, 0},
    };
    for (const Case& c : cases) {
        // The manager is shared by the cases, so a request made in one would otherwise still be
        // there in the next.
        adverts->adrewardtype = AdMobManager::AdRewardType::None;
        AccessObject& box = MakeObject(Type::SelkaCharm);
        box.ItemTypeID_List = {2};
        // One scrap entry with an amount of 999 gives a starting size of 1, while a reroll fills
        // the box with three entries. The size alone then tells whether the reroll happened.
        box.ItemID_List = {999};
        box.UseCount = 2;
        box.RerollCount = c.rerolls;
        box.RerollCount_Free = c.free;
        TokenStatus::Required().Core_Unstable = c.cores;
        ItemGetWindow& shown = Open(box);
        // Kept for the refused cases, where the effect must not restart. A successful reroll sets
        // it to 0.
        const float dissolveBefore = shown.effect->value();
        FillButton::PushEnabled = false;
        shown.RerollButtonPush();
        EXPECT_EQ(box.ItemID_List.size(), c.rerolled ? 3u : 1u) << c.name;
        EXPECT_EQ(Entries().size(), c.rerolled ? 3u : 1u) << c.name << ": the list shows the new entries";
        EXPECT_EQ(box.RerollCount, c.rerollsAfter) << c.name;
        EXPECT_EQ(box.RerollCount_Free, c.freeAfter) << c.name;
        EXPECT_EQ(box.UseCount, 2) << c.name << ": a reroll leaves the uses";
        EXPECT_FALSE(box.isAccessEnabled) << c.name;
        // The balance is the same in all four cases; a paid reroll does not move it, because the
        // price is 0.
        EXPECT_EQ(TokenStatus::Required().Core_Unstable, c.cores) << c.name;
        EXPECT_EQ(adverts->adrewardtype == AdMobManager::AdRewardType::Reroll_CharmChip, c.advertAsked)
            << c.name;
        EXPECT_TRUE(FillButton::PushEnabled) << c.name << ": the hold lock opens again";
        EXPECT_FLOAT_EQ(shown.effect->value(), c.rerolled ? 0.0f : dissolveBefore) << c.name;
        shown.WindowClose();
        Frames(30);
    }
}

TEST_F(ItemGetWindowTest, TheDissolveReturnsToWholeInUnscaledTime) {
    AccessObject& box = MixedBox(1);
    box.RerollCount = 1;
    box.RerollCount_Free = 1;
    ItemGetWindow& shown = Open(box);
    shown.RerollButtonPush();
    ASSERT_FLOAT_EQ(shown.effect->value(), 0.0f);
    Frames(1);
    // The open window holds the time scale at 0, so an effect driven by scaled time would never
    // move. It grows by 1.5 per unscaled second, which takes it from 0 to 1 in two thirds of a
    // second.
    EXPECT_NEAR(shown.effect->value(), 1.5f * engine::Time::unscaledDeltaTime(), 1e-5f);
    Frames(120);
    // An exact comparison: the value must stop at 1 and not run past it while further frames pass.
    EXPECT_EQ(shown.effect->value(), 1.0f);
}

TEST_F(ItemGetWindowTest, AGrantedAdvertMakesTheRerollButtonUsable) {
    auto* adverts = engine::GameObject::Create("AdMobManager")->AddComponent<AdMobManager>();
    AccessObject& box = MixedBox(1);
    box.RerollCount = 2;
    box.RerollCount_Free = 0;
    // Below the price of 0 with no free reroll, which is the state where the advert is offered in
    // place of the reroll button.
    TokenStatus::Required().Core_Unstable = -1;
    ItemGetWindow& shown = Open(box);
    ASSERT_TRUE(AdvertShown());
    auto* advert = shown.AdButton->GetComponent<AdButton>();
    ASSERT_NE(advert, nullptr);
    EXPECT_EQ(advert->AdType, AdMobManager::AdRewardType::Reroll_CharmChip);
    // The tap tells the manager which reward is wanted, and it has to come before the reward is
    // reported.
    shown.AdButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(adverts->adrewardtype, AdMobManager::AdRewardType::Reroll_CharmChip);

    // Reports the reward as if the advert had been watched. The window that is already open must
    // then update itself: the advert goes and the reroll button accepts input, without opening the
    // box again.
    adverts->HandleUserEarnedReward();
    EXPECT_FALSE(AdvertShown());
    EXPECT_TRUE(shown.RerollButtonCanvasGroup->interactable);
}

}  // namespace
}  // namespace game
