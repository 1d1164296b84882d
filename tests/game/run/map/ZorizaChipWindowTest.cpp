// The companion's chip list: built one entry per frame after a fixed delay, whatever the time scale;
// its own buttons wait for the list; drags, marks and the deletion confirm decide the companion's chips
// as the list orders them; and the close gives the control back outside the boss rush.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/ItemResourceStorage.h"
#include "game/run/map/ZorizaChipWindow.h"
#include "game/run/map/ZorizaChipWindowButton.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "tests/game/run/map/AccessPointWindowsFixture.h"

namespace game {
namespace {

// Index into GameSetting's AchieveStatus, read through Achieved.
constexpr int kNoChipsAchievement = 26;
// Counted in frames, not seconds, which is why a stopped time scale does not hold the list back.
constexpr int kBuildDelay = 30;
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The colour of the delete button's frame while delete mode is on; out of it the frame is white.
const engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// A test normally sets up the chips with Companion, opens the window with Open or OpenBuilt, acts
// on the entries, and compares two lists: Listed for what the window shows and Equipped for what
// the companion holds. The two differ until the window applies its list.
class ZorizaChipWindowTest : public AccessPointWindowsFixture {
protected:
    // Catalogue entry `id` becomes a bare chip carrying its id, so that the test knows every field.
    static void Catalogue(int id) {
        // The template keeps the id by value, because its builder runs later, when a chip is made
        // from the entry. An id outside the catalogue throws here instead of writing past the
        // list.
        ItemResourceStorage::Required().ObjList_ZorizaTip.at(static_cast<size_t>(id)) =
            engine::Template{"Chip_" + std::to_string(id), [id](engine::GameObject& root) {
                                 GunsStatus* status = root.AddComponent<GunsStatus>();
                                 status->guntype = GunsStatus::GunType::Green;
                                 status->GunID = id;
                                 root.AddComponent<GreenGun>();
                             }};
    }

    // Makes a new companion each time and leaves any earlier one alone, so the tests that loop
    // destroy theirs before the next round.
    ZorizaBase& Companion(const std::vector<int>& ids) {
        companion = engine::GameObject::Create("Zoriza")->AddComponent<ZorizaBase>();
        for (int id : ids) {
            // The entry has to be replaced before the chip is added, so that the chip is built
            // from it. An id that comes twice, as in {17, 6, 17}, only writes the same entry
            // again.
            Catalogue(id);
            companion->AddChip(id);
        }
        // The companion's list of chips catches up with its chip objects one frame later, and the
        // window must find it complete.
        Frames(1);
        return *companion;
    }

    // Runs no frame, so a test can look at the window before the list is built.
    ZorizaChipWindow& Open() {
        hub().ChipSelectorOpen();
        return *hub().zorizachipwindow;
    }

    // Three chips need 30 + 3 = 33 frames: the entries appear on frames 30, 31 and 32, and the
    // flag is set on frame 33. Until then the window refuses its own buttons, so the tests that
    // use them start from here.
    ZorizaChipWindow& OpenBuilt(int chips) {
        ZorizaChipWindow& window = Open();
        Frames(kBuildDelay + chips);
        EXPECT_TRUE(window.isButtonInstanting);
        return window;
    }

    // Reads the entries in the list's present order, so a drag shows at once. The pointers are
    // fetched anew for each use, because a rebuild replaces the entries.
    static std::vector<ZorizaChipWindowButton*> Entries(ZorizaChipWindow& window) {
        std::vector<ZorizaChipWindowButton*> entries;
        for (engine::GameObject* object : window.ReOrderList->Items()) {
            entries.push_back(object->GetComponent<ZorizaChipWindowButton>());
        }
        return entries;
    }

    static std::vector<int> Listed(ZorizaChipWindow& window) {
        std::vector<int> ids;
        for (ZorizaChipWindowButton* entry : Entries(window)) {
            ids.push_back(entry->ItemID);
        }
        return ids;
    }

    // The companion's list follows its chip objects one frame later.
    std::vector<int> Equipped() {
        // This frame counts toward a list being built, which matters where a test waits for an
        // exact number of frames.
        Frames(1);
        std::vector<int> ids;
        for (const engine::Ref<GunsStatus>& chip : companion->EquipGunStatus) {
            ids.push_back(chip->GunID);
        }
        return ids;
    }

    // Works on the entry's position and not on a chip id, so equal chips can be marked apart. A
    // second call on the same entry takes the mark off again.
    static void Mark(ZorizaChipWindow& window, size_t entry) {
        Entries(window).at(entry)->DeleteButton->GetComponent<engine::Button>()->onClick.Invoke();
    }

    // Sends the message by name, as the confirm button does when its hold completes, so no hold
    // has to be played out. The deletion test checks that the button carries this very name and
    // target.
    static void Confirm(ZorizaChipWindow& window) {
        window.gameObject().SendMessage("DeleteFinishButtonPush");
    }

    static bool Achieved(int id) {
        // 1 stands for granted; a test may write 0 to take the achievement back.
        return GameSetting::Required().AchieveStatus.at(static_cast<size_t>(id)) == 1;
    }

    // Compares channel by channel, so a failure names the entry or state through `what` and shows
    // which channel is off.
    static void ExpectColor(const engine::Color& actual, const engine::Color& expected,
                            const std::string& what) {
        EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
        EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
        EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
        EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
    }

    // Stays null in a test that never calls Companion, and must not be used once its object is
    // destroyed; Companion points it at the next one.
    ZorizaBase* companion = nullptr;
};

// All of this is checked without running a frame, so it is the opening itself that takes the
// control and puts the window out of delete mode.
TEST_F(ZorizaChipWindowTest, OpeningTakesControlButLeavesTimeRunning) {
    Companion({});
    ZorizaChipWindow& window = Open();
    EXPECT_TRUE(window.isOpen);
    EXPECT_TRUE(window.canvasgroup->interactable);
    EXPECT_FALSE(control());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "time runs on under the chip list";
    EXPECT_FALSE(window.isDeleteMode);
    EXPECT_TRUE(window.ReOrderList->isDraggable());
    EXPECT_FALSE(window.DeleteButton->activeSelf());
    ExpectColor(window.DeleteButtonFrame->color, kWhite, "frame");
}

// With n chips the list is ready after 30 + n frames: 30 of delay, then one per entry.
struct BuildCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    std::vector<int> chips;
    float timeScale;
};

class ZorizaChipWindowBuildTest : public ZorizaChipWindowTest,
                                  public testing::WithParamInterface<BuildCase> {};

TEST_P(ZorizaChipWindowBuildTest, TheEntriesComeOnePerFrameAfterThirtyFramesWhateverTheTimeScale) {
    const BuildCase& c = GetParam();
    const int n = static_cast<int>(c.chips.size());
    Companion(c.chips);
    // Set after the companion is ready and before the window opens, so the whole build runs at
    // this scale.
    engine::Time::SetTimeScale(c.timeScale);
    ZorizaChipWindow& window = Open();
    EXPECT_FALSE(window.isButtonInstanting);
    // Stops one frame short of the delay, so the next single frame shows whether the build begins
    // on frame 30 exactly.
    Frames(kBuildDelay - 1);
    EXPECT_TRUE(Listed(window).empty()) << "frame 29";
    EXPECT_FALSE(window.isButtonInstanting) << "frame 29";
    Frames(1);
    // An empty companion has nothing to list, and for it this same frame already sets the flag, as
    // 30 + 0 = 30.
    EXPECT_EQ(Listed(window).size(), n == 0 ? 0u : 1u) << "frame 30";
    if (n > 0) {
        // One entry came on frame 30, so n - 1 more frames bring the rest. For n = 3 the last
        // comes on frame 32, and the flag follows on frame 33; for n = 1 no frame is run here.
        Frames(n - 1);
        EXPECT_EQ(Listed(window), c.chips) << "every entry, in the companion's order";
        EXPECT_FALSE(window.isButtonInstanting) << "the frame of the last entry";
        Frames(1);
    }
    EXPECT_TRUE(window.isButtonInstanting) << "frame " << kBuildDelay + n;
}

// The scale of 0 would stall a delay measured in scaled time. {17, 6, 17} shows that equal chips
// get an entry each.
INSTANTIATE_TEST_SUITE_P(Chips, ZorizaChipWindowBuildTest,
                         testing::Values(BuildCase{"None", {}, 1.0f}, BuildCase{"One", {6}, 1.0f},
                                         BuildCase{"Three", {6, 9, 10}, 1.0f},
                                         BuildCase{"ThreeWithTimeStopped", {6, 9, 10}, 0.0f},
                                         BuildCase{"OneChipTwice", {17, 6, 17}, 1.0f}),
                         [](const testing::TestParamInfo<BuildCase>& info) { return info.param.name; });

TEST_F(ZorizaChipWindowTest, AnEntryShowsItsChipsNamePictureAndRarityFrame) {
    // Rarity tiers 0, 1, 2 and 3; only tier 1 tints the frame (orange).
    struct Case {
        int id;
        int rarity;
        engine::Color frame;
    };
    // In the same order as the ids given to the companion below, because entries and cases are
    // matched by index.
    const std::vector<Case> cases = {
        {9, 0, kWhite}, {6, 1, {1.0f, 0.65f, 0.0f, 1.0f}}, {10, 2, kWhite}, {17, 3, kWhite}};
    Companion({9, 6, 10, 17});
    ZorizaChipWindow& window = OpenBuilt(4);
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    const std::vector<ZorizaChipWindowButton*> entries = Entries(window);
    // Ends the test on a wrong count, since the loop indexes the entries by the number of cases.
    ASSERT_EQ(entries.size(), cases.size());
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& c = cases[index];
        const ZorizaChipWindowButton& entry = *entries[index];
        const std::string name = "chip " + std::to_string(c.id);
        EXPECT_EQ(entry.ItemID, c.id) << name;
        EXPECT_EQ(entry.text->text(), ExcelSheetManager::Required().GetChipText(c.id, 0)) << name;
        EXPECT_EQ(entry.image->sprite, catalogue.ZorizaTip.at(static_cast<size_t>(c.id))) << name;
        EXPECT_EQ(entry.RarityFrame->sprite, catalogue.RarityFrame.at(static_cast<size_t>(c.rarity))) << name;
        ExpectColor(entry.RarityFrame->color, c.frame, name);
        EXPECT_FALSE(entry.isDelete) << name;
        EXPECT_FALSE(entry.DeleteButton->activeSelf()) << name;
    }
}

TEST_F(ZorizaChipWindowTest, TappingAnIconOpensTheChipsDetails) {
    Companion({9, 6});
    ZorizaChipWindow& window = OpenBuilt(2);
    // Puts a foreign tip into the shared list, so the loop below can tell whether the window
    // cleared it before filling in this chip's own.
    FlavorWindow::TipsList = {"a tip of another item"};
    // Position 1 is chip 6, so a window that opened the first entry's details would fail the title
    // check.
    Entries(window).at(1)->IconButton->onClick.Invoke();
    FlavorWindow& details = *hub().flavorwindow;
    EXPECT_TRUE(details.gameObject().activeSelf());
    EXPECT_EQ(details.TitleText->text(), ExcelSheetManager::Required().GetChipText(6, 0));
    EXPECT_EQ(details.IconImage->sprite, ItemResourceStorage::Required().ZorizaTip.at(6));
    ExpectColor(details.FrameImage->color, {0.0f, 1.0f, 0.0f, 1.0f}, "the chips' frame colour");
    EXPECT_EQ(details.windowmode, FlavorWindow::WindowMode::Basic);
    for (const std::string& tip : FlavorWindow::TipsList) {
        EXPECT_NE(tip, "a tip of another item") << "the tips are those of this chip";
    }
}

// The entries' own buttons work from the first entry on; the window's wait for the whole list.
TEST_F(ZorizaChipWindowTest, OnlyTheEntriesButtonsWorkWhileTheListIsBuilt) {
    Companion({6, 9});
    ZorizaChipWindow& window = Open();
    // Exactly the delay: the first of two entries is there and the flag is not yet set, which is
    // the state this test needs.
    Frames(kBuildDelay);
    ASSERT_EQ(Listed(window), std::vector<int>{6});
    Click(window, "DeleteButtonFrame/DeleteModeButton");
    EXPECT_FALSE(window.isDeleteMode) << "delete mode";
    Confirm(window);
    EXPECT_FALSE(window.PopUp->gameObject().activeSelf()) << "confirm";
    // Both ways out are tried, the direct close and the back key. A close that went through would
    // apply a list holding only chip 6 and cost the companion chip 9.
    window.WindowClose();
    PressBack();
    EXPECT_TRUE(window.isOpen) << "close and back key";
    EXPECT_FALSE(control());
    EXPECT_EQ(Equipped(), (std::vector<int>{6, 9})) << "the companion is left alone";

    // With two chips the list is done on frame 32, which has been reached by now although the
    // window's buttons were pushed during the build.
    ASSERT_TRUE(window.isButtonInstanting);
    Entries(window).at(0)->IconButton->onClick.Invoke();
    EXPECT_TRUE(hub().flavorwindow->gameObject().activeSelf()) << "an entry's icon";
}

TEST_F(ZorizaChipWindowTest, DeleteModeSwitchesDraggingTheConfirmTheFrameAndTheEntriesToggles) {
    Companion({6, 9});
    ZorizaChipWindow& window = OpenBuilt(2);
    Click(window, "DeleteButtonFrame/DeleteModeButton");
    EXPECT_TRUE(window.isDeleteMode);
    EXPECT_FALSE(window.ReOrderList->isDraggable());
    // The list itself has to refuse the move, not only look locked; otherwise the order could
    // change while entries are being marked.
    EXPECT_FALSE(window.ReOrderList->Move(0, 1)) << "no drag in delete mode";
    EXPECT_TRUE(window.DeleteButton->activeSelf());
    EXPECT_TRUE(window.Anim->GetBool("isDeleteMode"));
    ExpectColor(window.DeleteButtonFrame->color, kMagenta, "frame in delete mode");
    // The toggles appear unmarked, and the icons still take taps, so a chip's details can be read
    // before it is marked.
    for (ZorizaChipWindowButton* entry : Entries(window)) {
        EXPECT_TRUE(entry->DeleteButton->activeSelf());
        EXPECT_FALSE(entry->DeleteCheckIcon->activeSelf());
        EXPECT_TRUE(entry->IconButton->interactable);
    }

    // The mark is a toggle that shows in two places, the isDelete flag and the check icon, and
    // both have to follow each tap.
    Mark(window, 1);
    EXPECT_TRUE(Entries(window)[1]->isDelete);
    EXPECT_TRUE(Entries(window)[1]->DeleteCheckIcon->activeSelf());
    Mark(window, 1);
    EXPECT_FALSE(Entries(window)[1]->isDelete) << "a second tap unmarks";
    EXPECT_FALSE(Entries(window)[1]->DeleteCheckIcon->activeSelf());

    Click(window, "DeleteButtonFrame/DeleteModeButton");
    EXPECT_FALSE(window.isDeleteMode);
    EXPECT_TRUE(window.ReOrderList->isDraggable());
    EXPECT_FALSE(window.DeleteButton->activeSelf());
    EXPECT_FALSE(window.Anim->GetBool("isDeleteMode"));
    ExpectColor(window.DeleteButtonFrame->color, kWhite, "frame out of delete mode");
    for (ZorizaChipWindowButton* entry : Entries(window)) {
        EXPECT_FALSE(entry->DeleteButton->activeSelf());
    }
}

// Switching the mode off or closing clears every mark, so neither deletes anything.
TEST_F(ZorizaChipWindowTest, MarksLeftByLeavingDeleteModeOrClosingDeleteNothing) {
    // Both rounds end by closing the window in delete mode. In the first the mark was cleared by
    // leaving the mode; in the second it is still set when the close begins.
    for (bool leaveByClosing : {false, true}) {
        const std::string name = leaveByClosing ? "closed" : "delete mode switched off";
        Companion({6, 9, 10});
        ZorizaChipWindow& window = OpenBuilt(3);
        Click(window, "DeleteButtonFrame/DeleteModeButton");
        Mark(window, 1);
        if (!leaveByClosing) {
            Click(window, "DeleteButtonFrame/DeleteModeButton");
            EXPECT_FALSE(Entries(window)[1]->isDelete) << name;
            // Entering the mode again must not bring the old mark back, since a confirm would then
            // delete chip 9.
            Click(window, "DeleteButtonFrame/DeleteModeButton");
            EXPECT_FALSE(Entries(window)[1]->isDelete) << name << ": back in delete mode, still unmarked";
        }
        Click(window, "CloseButton");
        EXPECT_FALSE(window.isOpen) << name;
        EXPECT_EQ(Equipped(), (std::vector<int>{6, 9, 10})) << name;
        // The window counts as closed at once, but its object stays active until the animation has
        // run.
        Frames(30);
        EXPECT_FALSE(window.gameObject().activeSelf()) << name << ": the close animation hides the window";
        // The next round makes a companion of its own, so this one is destroyed and a frame is run
        // to let it go.
        engine::Destroy(&companion->gameObject());
        Frames(1);
    }
}

TEST_F(ZorizaChipWindowTest, AnOrderChangedByDraggingBecomesTheCompanionsOnClose) {
    Companion({6, 9, 10});
    ZorizaChipWindow& window = OpenBuilt(3);
    // Takes chip 6 from the front to the end, so {6, 9, 10} becomes {9, 10, 6}.
    ASSERT_TRUE(window.ReOrderList->Move(0, 2));
    EXPECT_EQ(Listed(window), (std::vector<int>{9, 10, 6}));
    EXPECT_EQ(Equipped(), (std::vector<int>{6, 9, 10}))
        << "the companion changes only when the list is applied";
    window.WindowClose();
    EXPECT_EQ(Equipped(), (std::vector<int>{9, 10, 6}));
    // Applying a list that still holds chips must not count as leaving the companion without any.
    EXPECT_FALSE(Achieved(kNoChipsAchievement));
}

TEST_F(ZorizaChipWindowTest, ClosingGivesControlBackExceptInTheBossRush) {
    struct Case {
        InGameDataManager::GameMode mode;
        bool control;
    };
    for (const Case& c : {Case{InGameDataManager::GameMode::MainStory, true},
                          Case{InGameDataManager::GameMode::TimeOfSea, true},
                          Case{InGameDataManager::GameMode::BossRush, false}}) {
        const std::string name = "mode " + std::to_string(static_cast<int>(c.mode));
        // Set before the window is opened and closed, so the close finds this mode.
        record().gamemode = c.mode;
        Companion({6});
        ZorizaChipWindow& window = OpenBuilt(1);
        PressBack();
        EXPECT_FALSE(window.isOpen) << name << ": the back key closes";
        EXPECT_EQ(control(), c.control) << name;
        // Control is taken away by hand, so a second close that gave it back would show in every
        // mode, including those where the first close had already done so.
        MainManager::Required().isPlayerControllEnabled = false;
        window.WindowClose();
        EXPECT_FALSE(control()) << name << ": a second close changes nothing";
        Frames(30);
        engine::Destroy(&companion->gameObject());
        Frames(1);
    }
}

// The window does its work in the confirm call itself: mode, pop-up and empty list are checked
// before a frame runs. Only the companion's chips and the new entries need frames.
TEST_F(ZorizaChipWindowTest, ConfirmingRemovesTheMarkedChipsTellsSoAndRebuildsTheList) {
    Companion({6, 9, 10});
    ZorizaChipWindow& window = OpenBuilt(3);
    auto* hold = window.DeleteButton->GetComponent<FillButton>();
    ASSERT_NE(hold, nullptr) << "the confirm is a hold";
    // Ties the button to the message that Confirm sends; with another name or target the rest of
    // the test would pass while the real button did nothing.
    EXPECT_EQ(hold->SendMethod, "DeleteFinishButtonPush");
    EXPECT_EQ(hold->SendTarget.get(), &window.gameObject());

    Click(window, "DeleteButtonFrame/DeleteModeButton");
    Mark(window, 1);
    // Starts false, so only the confirm can have set it to true below.
    FillButton::PushEnabled = false;
    Confirm(window);
    EXPECT_TRUE(FillButton::PushEnabled) << "the hold lock is re-armed";
    EXPECT_FALSE(window.isDeleteMode);
    EXPECT_FALSE(window.DeleteButton->activeSelf());
    EXPECT_TRUE(window.ReOrderList->isDraggable());
    EXPECT_FALSE(window.Anim->GetBool("isDeleteMode"));
    ExpectColor(window.DeleteButtonFrame->color, kWhite, "frame");
    ASSERT_TRUE(window.PopUp->gameObject().activeSelf());
    EXPECT_EQ(window.PopUp->PopText[0]->text(), Text(61));
    EXPECT_FALSE(window.PopUp->isPause) << "the pop-up does not pause";
    EXPECT_EQ(PopUpText(), "") << "the window's own pop-up, not the hub's";
    EXPECT_FALSE(window.isButtonInstanting);
    EXPECT_TRUE(Listed(window).empty()) << "the list is cleared at once";

    EXPECT_EQ(Equipped(), (std::vector<int>{6, 10}));
    // Two chips are left, so the list is ready after 30 + 2 = 32 frames. Equipped has run one of
    // them, and these are the other 31.
    Frames(kBuildDelay + 1);
    EXPECT_EQ(Listed(window), (std::vector<int>{6, 10})) << "rebuilt from the companion's new chips";
    EXPECT_TRUE(window.isButtonInstanting);
    EXPECT_TRUE(window.isOpen);
    EXPECT_FALSE(Achieved(kNoChipsAchievement));
}

TEST_F(ZorizaChipWindowTest, ConfirmingWithNothingMarkedKeepsTheChipsInListOrder) {
    Companion({6, 9, 10});
    ZorizaChipWindow& window = OpenBuilt(3);
    // Takes chip 10 to the front, giving {10, 6, 9}. It is done before delete mode is entered,
    // because the list cannot be dragged in it.
    ASSERT_TRUE(window.ReOrderList->Move(2, 0));
    Click(window, "DeleteButtonFrame/DeleteModeButton");
    // The confirm applies the list's order even when it removes nothing, so the drag is kept
    // without closing the window.
    Confirm(window);
    EXPECT_EQ(window.PopUp->PopText[0]->text(), Text(61));
    EXPECT_EQ(Equipped(), (std::vector<int>{10, 6, 9}));
    EXPECT_FALSE(Achieved(kNoChipsAchievement));
}

// A chip held twice is two entries: marking one removes only that one.
TEST_F(ZorizaChipWindowTest, MarkingOneOfTwoEqualChipsRemovesOnlyThatOne) {
    Companion({17, 6, 17});
    ZorizaChipWindow& window = OpenBuilt(3);
    Click(window, "DeleteButtonFrame/DeleteModeButton");
    Mark(window, 0);
    Confirm(window);
    // Removing by id would leave {6}, and removing the other 17 would leave {17, 6}; only removal
    // by position gives {6, 17}.
    EXPECT_EQ(Equipped(), (std::vector<int>{6, 17}));
}

TEST_F(ZorizaChipWindowTest, LeavingTheCompanionWithoutChipsGrantsTheAchievement) {
    struct Case {
        std::string name;
        std::vector<int> chips;
        bool deleteAll;
    };
    for (const Case& c :
         {Case{"every chip deleted", {6, 9}, true}, Case{"an empty companion closed", {}, false}}) {
        // Taken back for each case, or the grant from the first would satisfy the second.
        GameSetting::Required().AchieveStatus.at(kNoChipsAchievement) = 0;
        Companion(c.chips);
        ZorizaChipWindow& window = OpenBuilt(static_cast<int>(c.chips.size()));
        EXPECT_EQ(Listed(window).size(), c.chips.size()) << c.name;
        if (c.deleteAll) {
            Click(window, "DeleteButtonFrame/DeleteModeButton");
            Mark(window, 0);
            Mark(window, 1);
            Confirm(window);
            // With no chips left the rebuild ends with the delay itself, after 30 + 0 frames. The
            // close below needs this, as the window refuses to close during a build.
            Frames(kBuildDelay);
            EXPECT_TRUE(window.isButtonInstanting) << c.name;
            EXPECT_TRUE(Listed(window).empty()) << c.name;
        }
        window.WindowClose();
        EXPECT_TRUE(Equipped().empty()) << c.name;
        EXPECT_TRUE(Achieved(kNoChipsAchievement)) << c.name;
        Frames(30);
        engine::Destroy(&companion->gameObject());
        Frames(1);
    }
}

// Tells a missing companion from an empty one: both give an empty list, but only a companion
// without chips earns the achievement. Control has to come back all the same.
TEST_F(ZorizaChipWindowTest, WithoutACompanionTheListIsEmptyAndClosingGrantsNothing) {
    ZorizaChipWindow& window = OpenBuilt(0);
    EXPECT_TRUE(Listed(window).empty());
    window.WindowClose();
    EXPECT_FALSE(window.isOpen);
    EXPECT_TRUE(control());
    EXPECT_FALSE(Achieved(kNoChipsAchievement)) << "no chips were taken from anyone";
}

// Closed in delete mode, the window opens again out of it.
TEST_F(ZorizaChipWindowTest, ReopeningListsTheCompanionsChipsAfreshOutOfDeleteMode) {
    Companion({6, 9});
    ZorizaChipWindow& window = OpenBuilt(2);
    Click(window, "DeleteButtonFrame/DeleteModeButton");
    window.WindowClose();
    Frames(30);
    ASSERT_FALSE(window.gameObject().activeSelf());
    // The chip is added while the window is closed, so its entry can come only from a fresh
    // reading of the companion.
    Catalogue(10);
    companion->AddChip(10);
    Frames(1);
    // Open is used rather than OpenBuilt, so that the emptied list can be seen before the first
    // new entry appears.
    Open();
    EXPECT_TRUE(window.isOpen);
    EXPECT_FALSE(window.isDeleteMode);
    EXPECT_TRUE(window.ReOrderList->isDraggable());
    EXPECT_FALSE(window.DeleteButton->activeSelf());
    ExpectColor(window.DeleteButtonFrame->color, kWhite, "frame");
    EXPECT_TRUE(Listed(window).empty()) << "the last opening's entries are gone";
    // Two old chips and the new one make three entries, so the list is complete after 33 frames.
    Frames(kBuildDelay + 3);
    EXPECT_EQ(Listed(window), (std::vector<int>{6, 9, 10}));
    for (ZorizaChipWindowButton* entry : Entries(window)) {
        EXPECT_FALSE(entry->DeleteButton->activeSelf());
    }
}

}  // namespace
}  // namespace game
