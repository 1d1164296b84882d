// The trash box window: one roll per window of every group, the groups and offers the skill tree
// shows, the gun switch, taking a whole group (guns replacing the heroine's), the free and the paid
// reroll with its dissolve, and what a take or a plain close leaves of the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/ScrapObjWindow.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MiniPopUp.h"
#include "game/ui/hub/WeaponWindow.h"
#include "tests/game/run/map/AccessPointWindowsFixture.h"

namespace game {
namespace {

using Type = AccessObject::AccessType;

// Index into CommonSkillTree of the level that decides how many groups a window shows. In the
// cases below, levels 0, 1 and 2 show 1, 2 and 3 groups.
constexpr size_t kGroupSkill = 7;
// Index of the level that decides how many of a group's four slots are shown: levels 0, 2 and 3
// show 1, 3 and 4 offers.
constexpr size_t kOfferSkill = 4;
// One group's roll: four order draws on the item counter, and four item draws, each one on the item
// counter and two on the rarity counter; the template has three groups.
constexpr int kItemDrawsPerReroll = 3 * (4 + 4);
// Both totals come to 24, but by different sums and on separate counters, so a change to how a
// slot is drawn has to be worked into the right one.
constexpr int kRarityDrawsPerReroll = 3 * (4 * 2);

// What a window offers: per group, the order of its slots and the ids of its four offers.
struct Offers {
    // The slot numbers as drawn, not sorted: the leading entries are the ones shown when the offer
    // level allows fewer than four.
    std::vector<std::vector<int>> orders;
    // Indexed by slot: 0 is the red gun, 1 the blue gun, 2 the charm and 3 the chip. For the two
    // guns the slot is also the element, which is why tests can compare the gun in hand with
    // ids[element].
    std::vector<std::array<int, 4>> ids;
    // Order and ids are compared together, so a roll that drew the same ids in another order still
    // counts as different.
    bool operator==(const Offers&) const = default;
};

class ScrapObjWindowTest : public AccessPointWindowsFixture {
protected:
    // Levels 2 and 3 show all three groups with all four offers and the gun switch; a test that
    // wants less calls SetLevels again before it opens a window. The heroine and the companion
    // must exist because a take puts guns in her GunHolder and a chip under the GunsRoot of
    // ZorizaBase.
    void SetUp() override {
        RemoveBootLoader();
        CreateHeroineAndCompanion();
        Frames(1);
        SetLevels(2, 3);
    }

    static PlayerBase& heroine() { return PlayerBase::Required(); }
    static void SetLevels(int groups, int offers) {
        SkillTreeStatus::Required().CommonSkillTree[kGroupSkill] = groups;
        SkillTreeStatus::Required().CommonSkillTree[kOfferSkill] = offers;
    }

    // A trash box whose visible contents its window hides once taken.
    AccessObject& Box() {
        AccessObject& box = MakeObject(Type::TrashBox);
        box.AddObject = {engine::GameObject::Create("Contents", &box.gameObject())};
        return box;
    }
    // Opened as the heroine opens it, with the first frame of the window run.
    ScrapObjWindow& Open(AccessObject& box) {
        // The frame belongs to opening, since the offers are rolled on the window's first frame
        // and not by Access. The result refers to the hub's window of the moment, so a test that
        // destroys that window must go on with the reference from its next Open.
        box.Access();
        Frames(1);
        return *hub().scrapobjwindow;
    }

    // Old guns in both of the heroine's hands, made from catalogue gun 1.
    std::array<engine::Ref<engine::GameObject>, 2> HoldOldGuns() {
        const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
        std::array<engine::Ref<engine::GameObject>, 2> guns;
        for (size_t element = 0; element < 2; ++element) {
            // The hand is emptied first so that it holds exactly one gun, which the take test
            // relies on when it counts the children after a replacement.
            engine::DestroyChildren(heroine().GunHolder[element].get());
            guns[element] =
                engine::Instantiate((element == 0 ? catalogue.ObjList_RedGun : catalogue.ObjList_BlueGun)[1],
                                    heroine().GunHolder[element].get());
            // Instantiating only places the gun under the hand; the heroine's status has to be
            // pointed at it too, or the tests would compare against whatever she held before.
            heroine().GunsStatus[element] = guns[element]->GetComponent<GunsStatus>();
        }
        Frames(1);
        // A returned ref turns false once its gun is destroyed, which is how the tests tell a
        // replaced gun from a kept one. Comparing gun ids would not settle it if the offer were
        // gun 1 as well.
        return guns;
    }

    static ScrapObjWindowGroup& Group(ScrapObjWindow& window, size_t group) {
        return *window.ItemListGroup.at(group);
    }
    // The slots come back in ascending order whatever order the group drew, so an expectation
    // taken from ActivateOrderList must be sorted before the two are compared.
    static std::vector<int> ShownSlots(const ScrapObjWindowGroup& group) {
        std::vector<int> shown;
        for (size_t slot = 0; slot < group.ButtonObj.size(); ++slot) {
            if (group.ButtonObj[slot]->activeSelf()) {
                shown.push_back(static_cast<int>(slot));
            }
        }
        return shown;
    }
    static int ShownGroups(const ScrapObjWindow& window) {
        int shown = 0;
        for (const engine::Ref<ScrapObjWindowGroup>& group : window.ItemListGroup) {
            shown += group->gameObject().activeSelf() ? 1 : 0;
        }
        return shown;
    }
    // Hidden groups and slots are read as well, because every group is rolled at any skill level.
    // The result is a copy, so it still holds the old offers after a reroll and can be compared
    // with the new ones.
    static Offers OffersOf(const ScrapObjWindow& window) {
        Offers offers;
        for (const engine::Ref<ScrapObjWindowGroup>& group : window.ItemListGroup) {
            offers.orders.push_back(group->ActivateOrderList);
            offers.ids.push_back({group->ItemButton[0]->ItemID, group->ItemButton[1]->ItemID,
                                  group->ItemIcon[0]->ItemID, group->ItemIcon[1]->ItemID});
        }
        return offers;
    }

    // The pop-up's shown lines and icons, top down.
    std::vector<std::string> PopUpLines() {
        std::vector<std::string> lines;
        for (const engine::Ref<engine::GameObject>& frame : hub().minipopup->PopFrame) {
            if (frame->activeSelf()) {
                // The number of lines found so far doubles as the text index, so the first shown
                // frame is paired with PopText[0], the second with PopText[1] and so on. This
                // holds as long as the pop-up fills its frames from the top without a gap.
                lines.push_back(hub().minipopup->PopText[lines.size()]->text());
            }
        }
        return lines;
    }
    // What the pop-up can show of the lines a take lists: it has a fixed number of lines.
    std::vector<std::string> AsShown(std::vector<std::string> lines) {
        // Taking the smaller size makes this a cut only: resizing straight to the pop-up's line
        // count would pad a short list with empty lines that PopUpLines never returns for hidden
        // frames.
        lines.resize(std::min(lines.size(), hub().minipopup->PopText.size()));
        return lines;
    }
    static std::string Taken(const std::string& name) { return Text(29) + ":" + name; }

    // Returned by value, so a snapshot taken before an action can be subtracted from one taken
    // after it. Index 1 is the item counter and index 2 the rarity counter.
    static std::array<int, 4> Counters() { return record().AddItemRand; }
};

TEST_F(ScrapObjWindowTest, OpeningStopsPlayAndTheFirstFrameRollsEveryGroupOnce) {
    AccessObject& box = Box();
    // Starting from 5 in each entry makes the zeros expected after the first frame the work of the
    // rolls and not merely the starting value.
    record().AddRarityPer = {5, 5, 5, 5};
    // Access is called directly instead of through Open, which would already run the frame that
    // rolls and hide the state before it.
    box.Access();
    ScrapObjWindow& window = *hub().scrapobjwindow;
    EXPECT_TRUE(window.isOpen);
    EXPECT_EQ(window.TargetAccessObj.get(), &box);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(control());
    for (const engine::Ref<ScrapObjWindowGroup>& group : window.ItemListGroup) {
        EXPECT_TRUE(group->ActivateOrderList.empty()) << "nothing is rolled before the first frame";
        EXPECT_TRUE(ShownSlots(*group).empty()) << "a group not yet rolled shows no offer";
    }

    const std::array<int, 4> before = Counters();
    Frames(1);
    EXPECT_EQ(Counters()[1] - before[1], kItemDrawsPerReroll);
    EXPECT_EQ(Counters()[2] - before[2], kRarityDrawsPerReroll);
    EXPECT_EQ(record().AddRarityPer, (std::array<int, 4>{})) << "the rolls leave no rarity pity behind";
    for (const engine::Ref<ScrapObjWindowGroup>& group : window.ItemListGroup) {
        // The order is random, so only a sorted copy can be compared; the window's own list stays
        // as drawn.
        std::vector<int> order = group->ActivateOrderList;
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3})) << "every slot once, in a random order";
    }
    EXPECT_EQ(window.RerollCountText->text(), Text(63));

    // Three more frames must leave all four counters where the first frame put them, including 0
    // and 3, which the roll does not use.
    Frames(3);
    EXPECT_EQ(Counters(), (std::array<int, 4>{before[0], before[1] + kItemDrawsPerReroll,
                                              before[2] + kRarityDrawsPerReroll, before[3]}))
        << "one roll per window";
}

TEST_F(ScrapObjWindowTest, TheSkillTreeDecidesTheGroupsAndOffersShownButEveryGroupIsRolled) {
    struct Case {
        int groupLevel;
        int offerLevel;
        int groupsShown;
        size_t offersShown;
        bool isSwitchShown;
    };
    const Case cases[] = {
        {0, 0, 1, 1, false},
        {1, 2, 2, 3, false},
        {2, 3, 3, 4, true},
    };
    for (const Case& c : cases) {
        // The trace packs both levels into one number: group level 1 with offer level 2 reads as
        // 12.
        SCOPED_TRACE(c.groupLevel * 10 + c.offerLevel);
        SetLevels(c.groupLevel, c.offerLevel);
        AccessObject& box = Box();
        const std::array<int, 4> before = Counters();
        ScrapObjWindow& window = Open(box);
        EXPECT_EQ(Counters()[1] - before[1], kItemDrawsPerReroll) << "the same draws at any skill level";
        EXPECT_EQ(Counters()[2] - before[2], kRarityDrawsPerReroll);
        EXPECT_EQ(ShownGroups(window), c.groupsShown);
        for (int group = 0; group < c.groupsShown; ++group) {
            const ScrapObjWindowGroup& shown = Group(window, static_cast<size_t>(group));
            // The leading entries of the drawn order are the slots to show. With the order 2, 0,
            // 3, 1 and three offers, that is 2, 0, 3, which sorts to 0, 2, 3 as ShownSlots would
            // list it.
            std::vector<int> expected(shown.ActivateOrderList.begin(),
                                      shown.ActivateOrderList.begin() + static_cast<long>(c.offersShown));
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(ShownSlots(shown), expected) << "the first offers of the group's own order";
        }
        EXPECT_EQ(window.WeaponGetButton->activeSelf(), c.isSwitchShown);
        // The window is closed, given 30 frames to finish and then destroyed, so the next case
        // opens a fresh one under its own levels instead of reusing this one and what it rolled.
        window.WindowClose();
        Frames(30);
        engine::Destroy(&window.gameObject());
        Frames(1);
    }
}

TEST_F(ScrapObjWindowTest, EachOfferShowsItsPictureAndRarityFrame) {
    ScrapObjWindow& window = Open(Box());
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    // Listed in slot order, so that one index picks the picture list, the offered id and the item
    // kind passed to GetItemRarity.
    const std::vector<std::string>* pictures[] = {&catalogue.GunSprite_Red_Image,
                                                  &catalogue.GunSprite_Blue_Image, &catalogue.SelkaCharm,
                                                  &catalogue.ZorizaTip};
    const Offers offers = OffersOf(window);
    for (size_t group = 0; group < offers.ids.size(); ++group) {
        const ScrapObjWindowGroup& shown = Group(window, group);
        for (size_t slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(group * 10 + slot);
            const int id = offers.ids[group][slot];
            const int rarity = ItemManager::GetItemRarity(static_cast<int>(slot), id);
            EXPECT_EQ(shown.Image_ItemIcon[slot]->sprite, ItemResourceStorage::SpriteAt(*pictures[slot], id));
            EXPECT_EQ(shown.Image_RarityFrame[slot]->sprite,
                      ItemResourceStorage::SpriteAt(catalogue.RarityFrame, rarity));
            EXPECT_EQ(shown.Image_RarityFrame[slot]->color,
                      ColorStorage::RarityColor[static_cast<size_t>(rarity)]);
        }
    }
}

TEST_F(ScrapObjWindowTest, DrawsThatFindNothingOfferGunZeroCharm96AndChipZeroAndStillGrantThem) {
    UnlockManager& unlocks = UnlockManager::Required();
    // With all four unlock lists locked, no draw can find an item, and each group falls back to
    // the fixed ids 0, 0, 96, 0.
    for (std::vector<int>* status : {&unlocks.UnlockStatus_SelkaCharm, &unlocks.UnlockStatus_ZorizaChip,
                                     &unlocks.UnlockStatus_RedGun, &unlocks.UnlockStatus_BlueGun}) {
        std::fill(status->begin(), status->end(), UnlockManager::kLocked);
    }
    // The heroine starts with guns made from catalogue gun 1, so gun 0 in both hands after the
    // take shows that the fallback offer was really granted.
    HoldOldGuns();
    ScrapObjWindow& window = Open(Box());
    for (const std::array<int, 4>& ids : OffersOf(window).ids) {
        EXPECT_EQ(ids, (std::array<int, 4>{0, 0, 96, 0}));
    }
    EXPECT_EQ(Group(window, 0).Image_ItemIcon[2]->sprite,
              ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().SelkaCharm, 96));

    Group(window, 0).GetButtonPush();
    Frames(1);
    EXPECT_EQ(record().ItemMods.back(), 96);
    EXPECT_EQ(heroine().GunsStatus[0]->GunID, 0);
    EXPECT_EQ(heroine().GunsStatus[1]->GunID, 0);
    const std::vector<engine::GameObject*>& chips = ZorizaBase::Required().GunsRoot->children();
    // Taking the last element of an empty list is undefined, so the test has to stop here if no
    // chip was added.
    ASSERT_FALSE(chips.empty());
    EXPECT_EQ(chips.back()->GetComponent<GunsStatus>()->GunID, 0);
}

TEST_F(ScrapObjWindowTest, TakingAGroupGrantsAllItShowsReplacesBothGunsAndUsesTheBoxUp) {
    std::array<engine::Ref<engine::GameObject>, 2> oldGuns = HoldOldGuns();
    const size_t chipsBefore = ZorizaBase::Required().GunsRoot->children().size();
    AccessObject& box = Box();
    ScrapObjWindow& window = Open(box);
    const std::array<int, 4> ids = OffersOf(window).ids[1];
    // Switched on by hand so that finding it off afterwards is the doing of the take.
    box.isAccessEnabled = true;
    Click(window, "ItemList/ItemListGroup_1/GetButton");

    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(box.AddObject[0]->activeSelf()) << "the box's contents are gone";
    // A take uses the box up, whereas a plain close leaves the count at 1.
    EXPECT_EQ(box.UseCount, 0);
    EXPECT_FALSE(box.isAccessEnabled);
    EXPECT_EQ(record().ItemMods.back(), ids[2]);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "the pop-up keeps play stopped";
    EXPECT_FALSE(control());
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    EXPECT_EQ(PopUpLines(),
              AsShown({Taken(texts.GetGunName(0, ids[0], 0, 0)), Taken(texts.GetGunName(1, ids[1], 0, 0)),
                       Taken(texts.GetCharmText(ids[2], true)), Taken(texts.GetChipText(ids[3], 0))}))
        << "in slot order";
    EXPECT_FALSE(hub().minipopup->IconImage[0]->gameObject().activeSelf()) << "a gun line has no icon";
    EXPECT_FALSE(hub().minipopup->IconImage[1]->gameObject().activeSelf());
    EXPECT_EQ(hub().minipopup->IconImage[2]->sprite,
              ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().SelkaCharm, ids[2]));

    // The checks on the old guns wait for one frame, after which the destroyed objects are gone
    // and each hand holds a single child.
    Frames(1);
    for (size_t element = 0; element < 2; ++element) {
        SCOPED_TRACE(element);
        EXPECT_FALSE(oldGuns[element]) << "the old gun is destroyed";
        const std::vector<engine::GameObject*>& held = heroine().GunHolder[element]->children();
        ASSERT_EQ(held.size(), 1u);
        // The heroine's status must follow the new gun; left pointing at the old one, it would
        // refer to a destroyed object.
        EXPECT_EQ(heroine().GunsStatus[element].get(), held[0]->GetComponent<GunsStatus>());
        EXPECT_EQ(heroine().GunsStatus[element]->GunID, ids[element]);
    }
    const std::vector<engine::GameObject*>& chips = ZorizaBase::Required().GunsRoot->children();
    ASSERT_EQ(chips.size(), chipsBefore + 1);
    EXPECT_EQ(chips.back()->GetComponent<GunsStatus>()->GunID, ids[3]);

    // Ten steps of 0.2 give the pop-up two seconds before it is closed. Play stands at time scale
    // 0 meanwhile, and is expected back once the pop-up closes.
    for (int frame = 0; frame < 10; ++frame) {
        runtime->Step(0.2);
    }
    hub().minipopup->PopUpClose();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "closing the pop-up gives play back";
    EXPECT_TRUE(control());
}

TEST_F(ScrapObjWindowTest, TheGunSwitchLeavesTheGunsAndGrantsOnlyTheCharmAndChip) {
    std::array<engine::Ref<engine::GameObject>, 2> oldGuns = HoldOldGuns();
    ScrapObjWindow& window = Open(Box());
    const std::array<int, 4> ids = OffersOf(window).ids[0];
    Click(window, "WeaponGetButton");
    EXPECT_FALSE(window.isWeaponGet);
    EXPECT_FALSE(window.WeaponGetToggleObj->activeSelf());
    for (const engine::Ref<ScrapObjWindowGroup>& group : window.ItemListGroup) {
        // All four offers are allowed here, so removing gun slots 0 and 1 leaves exactly the charm
        // and the chip.
        EXPECT_EQ(ShownSlots(*group), (std::vector<int>{2, 3}));
    }

    Group(window, 0).GetButtonPush();
    Frames(1);
    for (size_t element = 0; element < 2; ++element) {
        ASSERT_TRUE(oldGuns[element]) << element;
        EXPECT_EQ(heroine().GunsStatus[element].get(), oldGuns[element]->GetComponent<GunsStatus>());
    }
    EXPECT_EQ(record().ItemMods.back(), ids[2]);
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    // Without gun lines the charm moves up to the first line of the pop-up and the chip to the
    // second.
    EXPECT_EQ(PopUpLines(),
              AsShown({Taken(texts.GetCharmText(ids[2], true)), Taken(texts.GetChipText(ids[3], 0))}));
}

TEST_F(ScrapObjWindowTest, TheSwitchFlipsBackAndBelowTheTopOfferLevelChangesNoOffer) {
    ScrapObjWindow& window = Open(Box());
    window.WeaponGetButtonPush();
    window.WeaponGetButtonPush();
    EXPECT_TRUE(window.isWeaponGet);
    EXPECT_TRUE(window.WeaponGetToggleObj->activeSelf());
    EXPECT_EQ(ShownSlots(Group(window, 0)), (std::vector<int>{0, 1, 2, 3}));
    window.WindowClose();
    Frames(30);
    engine::Destroy(&window.gameObject());
    Frames(1);

    // One level below the top, three of the four offers are shown. Which three is random, so the
    // test compares the slots before and after the push instead of naming them.
    SetLevels(2, 2);
    ScrapObjWindow& lower = Open(Box());
    const std::vector<int> shown = ShownSlots(Group(lower, 0));
    lower.WeaponGetButtonPush();
    EXPECT_EQ(ShownSlots(Group(lower, 0)), shown);
}

TEST_F(ScrapObjWindowTest, WithOneOfferPerGroupATakeGrantsThatOneOffer) {
    SetLevels(0, 0);
    HoldOldGuns();
    const size_t charmsBefore = record().ItemMods.size();
    const size_t chipsBefore = ZorizaBase::Required().GunsRoot->children().size();
    // These addresses are only compared and never followed, because a gun may be destroyed by the
    // take.
    const std::array<GunsStatus*, 2> gunsBefore = {heroine().GunsStatus[0].get(),
                                                   heroine().GunsStatus[1].get()};
    ScrapObjWindow& window = Open(Box());
    // The one offer can be any of the four kinds, so each check below compares "did this change"
    // with "was this offered". If slot 2 was drawn, both guns and the chip count must stay and the
    // charm count must rise by one.
    const int offered = Group(window, 0).ActivateOrderList[0];
    ASSERT_EQ(ShownSlots(Group(window, 0)), (std::vector<int>{offered}));
    Group(window, 0).GetButtonPush();
    Frames(1);
    EXPECT_EQ(heroine().GunsStatus[0].get() != gunsBefore[0], offered == 0);
    EXPECT_EQ(heroine().GunsStatus[1].get() != gunsBefore[1], offered == 1);
    EXPECT_EQ(record().ItemMods.size(), charmsBefore + (offered == 2 ? 1 : 0));
    EXPECT_EQ(ZorizaBase::Required().GunsRoot->children().size(), chipsBefore + (offered == 3 ? 1 : 0));
    EXPECT_EQ(PopUpLines().size(), 1u);
}

TEST_F(ScrapObjWindowTest, AGunTheCatalogueLacksIsRefusedAndHerGunStays) {
    std::array<engine::Ref<engine::GameObject>, 2> oldGuns = HoldOldGuns();
    ScrapObjWindow& window = Open(Box());
    ScrapObjWindowGroup& group = Group(window, 0);
    const int pastTheList = ItemResourceStorage::Required().RedGunCount();
    // The count is one past the last valid index, so this id has no gun behind it. Changing the
    // button's id is enough, since that is where the take gets the gun from.
    group.ItemButton[0]->ItemID = pastTheList;
    const std::array<int, 4> ids = OffersOf(window).ids[0];
    group.GetButtonPush();
    Frames(1);
    ASSERT_TRUE(oldGuns[0]);
    EXPECT_EQ(heroine().GunsStatus[0].get(), oldGuns[0]->GetComponent<GunsStatus>());
    EXPECT_FALSE(oldGuns[1]) << "the blue gun is still replaced";
    EXPECT_EQ(heroine().GunsStatus[1]->GunID, ids[1]);
    EXPECT_FALSE(logLines.empty());
    // The refused red gun adds no line, which lets the blue gun's name move up to the front.
    EXPECT_EQ(PopUpLines().front(), Taken(ExcelSheetManager::Required().GetGunName(1, ids[1], 0, 0)))
        << "no line for the refused gun";
}

TEST_F(ScrapObjWindowTest, AGunPictureShowsItsGunsDetailsAndAnItemIconItsItem) {
    ScrapObjWindow& window = Open(Box());
    const std::array<int, 4> ids = OffersOf(window).ids[2];
    // Slot 1 is the blue gun, so its name is looked up with element 1. The second click, on slot
    // 2, goes to the charm and opens a different window.
    Click(window, "ItemList/ItemListGroup_2/ButtonObj_1");
    WeaponWindow& details = *hub().weaponwindow;
    EXPECT_TRUE(details.gameObject().activeSelf());
    EXPECT_EQ(details.windowtype, WeaponWindow::WindowType::Inspector);
    EXPECT_TRUE(details.WeaponFrame[0]->activeSelf());
    EXPECT_EQ(details.Text_GunName[0]->text(), ExcelSheetManager::Required().GetGunName(1, ids[1], 0, 0));

    Click(window, "ItemList/ItemListGroup_2/ButtonObj_2");
    EXPECT_TRUE(hub().flavorwindow->isOpen);
    EXPECT_EQ(hub().flavorwindow->TitleText->text(),
              ExcelSheetManager::Required().GetCharmText(ids[2], true));
}

TEST_F(ScrapObjWindowTest, ARerollAtNoCostIsAlwaysThereAndNeverCountedWithTheFreeOnesFirst) {
    TokenStatus::Required().Core_Unstable = 0;
    AccessObject& box = Box();
    box.RerollCount_Free = 2;
    box.RerollCount = 0;
    ScrapObjWindow& window = Open(box);
    EXPECT_EQ(window.RerollCostText->text(), Text(253) + "(2)");

    // Each push in turn: the free rerolls left after it and the price line it leaves.
    struct Push {
        int freeLeft;
        std::string cost;
    };
    // Two free rerolls are spent first, leaving 1 and then 0. From then on the line reads as price
    // and, in brackets, the cores held, and the pushes go on at price 0 with no cores.
    const Push pushes[] = {{1, Text(253) + "(1)"}, {0, "-0 (0)"}, {0, "-0 (0)"}, {0, "-0 (0)"}};
    for (const Push& push : pushes) {
        SCOPED_TRACE(push.cost);
        const Offers before = OffersOf(window);
        const std::array<int, 4> counters = Counters();
        // Set to false as the state to recover from; a push that left it so would fail the next
        // line.
        FillButton::PushEnabled = false;
        window.gameObject().SendMessage("RerollButtonPush", 0);
        EXPECT_TRUE(FillButton::PushEnabled) << "the hold lock opens again";
        EXPECT_EQ(box.RerollCount_Free, push.freeLeft);
        EXPECT_EQ(box.RerollCount, 0) << "rerolls are not counted";
        EXPECT_EQ(TokenStatus::Required().Core_Unstable, 0);
        EXPECT_EQ(Counters()[1] - counters[1], kItemDrawsPerReroll);
        // The comparison covers the orders and ids of all three groups, so a chance repeat of the
        // whole set is very unlikely.
        EXPECT_FALSE(OffersOf(window) == before) << "new offers";
        EXPECT_EQ(window.RerollCostText->text(), push.cost);
        EXPECT_FLOAT_EQ(window.RerollButtonCanvasGroup->alpha(), 1.0f);
        EXPECT_TRUE(window.RerollButtonCanvasGroup->interactable);
        EXPECT_FALSE(window.AdButton->activeSelf()) << "no advert while the price is covered";
    }
}

TEST_F(ScrapObjWindowTest, TheDissolveReturnsOnUnscaledTimeWhilePlayIsStopped) {
    ScrapObjWindow& window = Open(Box());
    window.RerollButtonPush();
    EXPECT_FLOAT_EQ(window.effect->value(), 0.0f);
    // Five steps of 0.1 at 1.5 a second bring the value from 0 to 0.75. The last step of 0.2 would
    // add 0.3 and reach 1.05, so it must be held at 1.
    for (int frame = 0; frame < 5; ++frame) {
        runtime->Step(0.1);
    }
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_NEAR(window.effect->value(), 0.75f, 1e-4f) << "1.5 a second";
    runtime->Step(0.2);
    EXPECT_FLOAT_EQ(window.effect->value(), 1.0f) << "lands on whole";
}

TEST_F(ScrapObjWindowTest, APlainCloseKeepsTheBoxAndItsOffersWhileATakeEndsIt) {
    AccessObject& box = Box();
    ScrapObjWindow& window = Open(box);
    const Offers offers = OffersOf(window);
    // Switched off before the close, so that finding it on after the next opening proves that
    // opening resets it.
    window.WeaponGetButtonPush();
    box.isAccessEnabled = true;
    Click(window, "CloseButton");
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(box.isAccessEnabled) << "off until the heroine steps away";
    EXPECT_EQ(box.UseCount, 1);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(control());
    const size_t charms = record().ItemMods.size();
    // The take is tried straight after the close, while the window object still exists, so the
    // refusal has to come from the window's closed state.
    Group(window, 0).GetButtonPush();
    EXPECT_EQ(record().ItemMods.size(), charms) << "a closed window grants nothing";
    Frames(30);

    // The counters are taken before the second opening; together with the unchanged offers they
    // show that the window kept its roll and did not merely draw the same one.
    const std::array<int, 4> counters = Counters();
    Open(box);
    EXPECT_TRUE(window.isOpen);
    EXPECT_EQ(OffersOf(window), offers) << "the same offers";
    EXPECT_EQ(Counters(), counters) << "and no new roll";
    EXPECT_TRUE(window.isWeaponGet) << "the gun switch is on again";
    EXPECT_TRUE(window.WeaponGetToggleObj->activeSelf());
    EXPECT_EQ(ShownSlots(Group(window, 0)), (std::vector<int>{0, 1, 2, 3}));

    Group(window, 0).GetButtonPush();
    Frames(30);
    box.Access();
    EXPECT_FALSE(window.isOpen) << "a used-up box opens no more";
}

}  // namespace
}  // namespace game
