// The pause window shows the run's guns and items from the heroine while she exists and from the run
// record without her; its icon and row lists fill one entry a frame, only while shown, from pools that
// a rebuild reuses; and abandoning the run stores the pending result before the way to the title begins.
#include "game/ui/hub/PauseWindow_Root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/ui/battle/ResultWindow.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/ItemIcon.h"
#include "game/ui/hub/ItemViewWindow.h"
#include "game/ui/hub/ItemView_Obj.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/flow/EventManagerFixture.h"
#include "tests/game/flow/SceneFlowFixture.h"
#include "tests/game/ui/hub/LabelFit.h"
#include "tests/game/ui/hub/WeaponWindowFixture.h"

namespace game {
namespace {

// Buttons are pressed by their path in the object tree, so these tests also depend on the names in
// the window's template.
constexpr const char* kPausePath = "MainUI_Root/PauseWindow_Root/";

// Answers false when there is no event system or when it refuses the press. Tests use a false
// answer as proof that a button cannot be tapped at that moment.
bool Press(const std::string& path) {
    auto* events = engine::Runtime::Current().FindObjectOfType<engine::EventSystem>();
    return events && events->PressButton(path);
}

// Fills the run record or makes a heroine, opens the pause through the hub and reads back what the
// window built. The icon and row helpers read the children that exist, not the queues that feed
// them, so their sizes tell how far the filling of one entry a frame has got.
class PauseWindowTest : public WeaponWindowFixture {
protected:
    // Past the prologue, which hides the companion's half.
    PauseWindowTest() {
        MainManager::Required().isPlayerControllEnabled = true;
        GameSetting::Required().PrologueFrag = 999;
    }

    static InGameDataManager& record() { return InGameDataManager::Required(); }
    // Builds the window on first use but does not show it, so a test can work on it while hidden.
    // PauseShowing reads the field instead and builds nothing.
    PauseWindow_Root& pause() { return *hub().pausewindow_p(); }
    ItemViewWindow& view() { return *hub().itemviewwindow_p(); }
    bool PauseShowing() { return hub().PauseWindow_Root && hub().PauseWindow_Root->activeSelf(); }

    // List 0 holds the charms from ItemMods and list 1 the chips from ZorizaChipList, in the order
    // shown.
    std::vector<int> IconIds(int list) {
        std::vector<int> ids;
        for (engine::GameObject* icon : pause().ItemContents_Obj[static_cast<size_t>(list)]->children()) {
            ids.push_back(icon->GetComponent<ItemIcon>()->ItemID);
        }
        return ids;
    }
    // Counts the instances the pool has made, including those given back. A number that stays the
    // same over a reopening means the icons were reused.
    size_t PooledIcons(int list) {
        size_t count = 0;
        for (const auto& [source, instances] :
             pause().ItemIconPool[static_cast<size_t>(list)]->pooledGameObjects) {
            count += instances.objects.size();
        }
        return count;
    }
    std::vector<std::string> PauseModLines(int panel) {
        std::vector<std::string> lines;
        for (engine::GameObject* line : pause().GunContent_Obj[static_cast<size_t>(panel)]->children()) {
            // A destroyed line can still be among the children until the frame ends. Without this
            // test the lines of the previous opening would be counted too.
            if (!line->isDestroyed()) {
                lines.push_back(line->GetComponent<engine::Text>()->text());
            }
        }
        return lines;
    }
    // The defaulted comparison lets whole lists of rows be compared in one check, kind and id
    // together.
    struct Row {
        ItemView_Obj::ItemType type;
        int id;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (engine::GameObject* row : view().ViewContent->children()) {
            const ItemView_Obj* item = row->GetComponent<ItemView_Obj>();
            rows.push_back({item->itemtype, item->ItemID});
        }
        return rows;
    }
    // Builds the expected lines from the same sheet lookup the game offers, so the tests do not
    // depend on the wording or the language.
    static std::vector<std::string> ModTexts(const std::vector<int>& mods) {
        std::vector<std::string> texts;
        for (int mod : mods) {
            texts.push_back(ExcelSheetManager::Required().GetGunModText(mod, false));
        }
        return texts;
    }
};

TEST_F(PauseWindowTest, TenCharmsAndThreeChipsFillOverTenAndThreeFramesFromTheFirstShownFrame) {
    // The double 3 and the 0 are deliberate: duplicates must both show, and 0 is an ordinary id,
    // not an empty slot.
    record().ItemMods = {40, 3, 3, 17, 0, 88, 12, 5, 61, 9};
    record().ZorizaChipList = {6, 0, 21};

    // A refresh of the stored-hidden window queues the icons but creates none while it is hidden.
    pause().ItemIcon_Reload();
    Frames(3);
    EXPECT_FALSE(PauseShowing());
    EXPECT_TRUE(IconIds(0).empty());
    // All ten are still queued after three frames, so a hidden window uses up nothing.
    EXPECT_EQ(pause().SelkaIcon_InstantID.size(), 10u);

    hub().StatusOpen();
    // Opening alone creates no icon; the first one comes with the next frame.
    EXPECT_TRUE(IconIds(0).empty());
    // After frame 4 there are 4 charms and 3 chips, after frame 10 all 10 charms. Frame 11 must
    // add nothing, which also shows that the queue from the hidden refresh was replaced: kept, it
    // would go on to 20.
    for (int frame = 1; frame <= 11; ++frame) {
        Frames(1);
        EXPECT_EQ(IconIds(0).size(), static_cast<size_t>(std::min(frame, 10))) << "frame " << frame;
        EXPECT_EQ(IconIds(1).size(), static_cast<size_t>(std::min(frame, 3))) << "frame " << frame;
    }
    EXPECT_EQ(IconIds(0), record().ItemMods);
    EXPECT_EQ(IconIds(1), record().ZorizaChipList);
    const ItemIcon& chip = *pause().ItemContents_Obj[1]->children().front()->GetComponent<ItemIcon>();
    EXPECT_EQ(chip.itemtype, ItemIcon::ItemType::ZorizaChip);
    EXPECT_EQ(chip.image->sprite, ItemResourceStorage::Required().ZorizaTip[6]);

    // Closing gives every icon back; a reopening with fewer charms reuses the pooled icons.
    hub().PauseOff();
    // The icons leave with the close itself, before any frame runs.
    EXPECT_TRUE(IconIds(0).empty());
    record().ItemMods = {7, 8};
    hub().StatusOpen();
    Frames(10);
    EXPECT_EQ(IconIds(0), (std::vector<int>{7, 8}));
    // The pools still hold ten and three: two charms and three chips were shown again without
    // making a new icon.
    EXPECT_EQ(PooledIcons(0), 10u);
    EXPECT_EQ(PooledIcons(1), 3u);
}

TEST_F(PauseWindowTest, TheStatusViewWithoutAHeroineReadsTheRunRecordEverywhere) {
    ASSERT_FALSE(PlayerBase::Instance);
    record().GunID_Red = 6;    // rarity 1, the one tinted frame
    record().GunID_Blue = 10;  // rarity 3
    // Index 0 is the level of the red gun and index 1 that of the blue one, the same order as the
    // panels.
    record().Gun_UpGradeLv = {2, 4};
    record().GunMods_Red.get() = {12, 3};
    record().GunMods_Blue.get() = {};
    hub().StatusOpen();

    ExcelSheetManager& texts = ExcelSheetManager::Required();
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    // The level from the record is part of the lookup: red gun 6 at level 2, and below it blue gun
    // 10 at level 4.
    EXPECT_EQ(pause().GunName_Text[0]->text(), texts.GetGunName(0, 6, 0, 2));
    EXPECT_EQ(pause().GunName_Text[1]->text(), texts.GetGunName(1, 10, 0, 4));
    EXPECT_EQ(pause().GunImage[0]->sprite, catalogue.GunSprite_Red_Image[6]);
    EXPECT_EQ(pause().GunImage[1]->sprite, catalogue.GunSprite_Blue_Image[10]);
    EXPECT_EQ(pause().RarityFrame[0]->sprite, catalogue.RarityFrame[1]);
    EXPECT_EQ(pause().RarityFrame[0]->color, (engine::Color{1, 0.65f, 0, 1}));
    EXPECT_EQ(pause().RarityFrame[1]->sprite, catalogue.RarityFrame[3]);
    // Rarity 3 gets plain white. The colour has to be set for untinted frames too, or a tint from
    // an earlier gun would stay.
    EXPECT_EQ(pause().RarityFrame[1]->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(PauseModLines(0), ModTexts({12, 3}));
    EXPECT_TRUE(PauseModLines(1).empty());
    // Without a heroine there is no run to abandon from here, so this button and the settings
    // button are off.
    EXPECT_FALSE(pause().ReturnButton->activeSelf());
    EXPECT_FALSE(pause().ConfigButton->activeSelf());

    // The detail window gets the catalogue gun and takes level and mods from the record.
    const size_t liveGuns = engine::FindObjectsOfType<GunsStatus>(true).size();
    ASSERT_TRUE(Press(std::string(kPausePath) + "GunPanel_0/GunButton"));
    EXPECT_FALSE(Hidden());
    EXPECT_EQ(window().windowtype, WindowType::Inspector);
    EXPECT_EQ(window().Text_GunName[0]->text(), texts.GetGunName(0, 6, 0, 2));
    EXPECT_EQ(ModLines(0), ModTexts({12, 3}));
    CloseAndWait();
    ASSERT_TRUE(Press(std::string(kPausePath) + "GunPanel_1/GunButton"));
    EXPECT_EQ(window().Text_GunName[0]->text(), texts.GetGunName(1, 10, 0, 4));
    // The blue gun has no mods, so the two lines of the red one must not be left in the reused
    // detail window.
    EXPECT_TRUE(ModLines(0).empty());
    // Gives destroyed objects a frame to go. The count then equals the one taken before both
    // presses, so looking at a gun leaves no object behind.
    Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<GunsStatus>(true).size(), liveGuns) << "the catalogue copies go";
}

TEST_F(PauseWindowTest, AbandonSettingsAndTheCompanionsHalfFollowTheHeroineThePrologueAndTheStory) {
    struct Case {
        const char* name;
        bool heroine;
        int prologueFrag;
        int story10;
        int story11;
        bool abandon;
        bool settings;
        bool companion;
    };
    // The prologue ends between 9 and 10: at 9 abandoning and the companion's half are off while
    // settings stay on, and at 10 all three show. Story flags 10 and 11 concern only the
    // companion: 1 and 0 hide her half, 1 and 1 show it, and so do 0 and 0.
    const Case cases[] = {
        {"no heroine", false, 999, 0, 0, false, false, true},
        {"heroine after the prologue", true, 999, 0, 0, true, true, true},
        {"last prologue step", true, 9, 0, 0, false, true, false},
        {"first step after the prologue", true, 10, 0, 0, true, true, true},
        {"companion met, not joined", true, 999, 1, 0, true, true, false},
        {"companion joined", true, 999, 1, 1, true, true, true},
    };
    std::vector<int>& story = UnlockManager::Required().StoryFragList;
    for (const Case& c : cases) {
        // The heroine is made once and stays for the remaining rows, so a row without her has to
        // come before all rows with her.
        if (c.heroine && !PlayerBase::Instance) {
            MakeHeroine(0, 0);
        }
        GameSetting::Required().PrologueFrag = c.prologueFrag;
        story[10] = c.story10;
        story[11] = c.story11;
        hub().StatusOpen();
        EXPECT_EQ(pause().ReturnButton->activeSelf(), c.abandon) << c.name;
        EXPECT_EQ(pause().ConfigButton->activeSelf(), c.settings) << c.name;
        EXPECT_EQ(pause().ZorizaWindow_Root->activeSelf(), c.companion) << c.name;
        // Closed after each row, so that the next StatusOpen is a real opening that works out the
        // buttons again.
        hub().PauseOff();
    }
}

TEST_F(PauseWindowTest, TheHeroinesGunsAreShownAndAGunWithoutModsLeavesNoLineOfThePreviousOpening) {
    PlayerBase& heroine = MakeHeroine(6, 10);
    heroine.GunsStatus[0]->UpgradeLv = 3;
    heroine.GunsStatus[0]->GunMods.get() = {1, 2};
    heroine.GunsStatus[1]->GunMods.get() = {5};
    // The record is given a different gun and different mods on purpose. Gun 0 or three lines of
    // mod 9 on the panel would mean the record was read although the heroine exists.
    record().GunID_Red = 0;
    record().GunMods_Red.get() = {9, 9, 9};
    hub().PauseON();
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    EXPECT_EQ(pause().GunName_Text[0]->text(), texts.GetGunName(0, 6, 0, 3));
    EXPECT_EQ(PauseModLines(0), ModTexts({1, 2}));
    EXPECT_EQ(PauseModLines(1), ModTexts({5}));
    ASSERT_TRUE(Press(std::string(kPausePath) + "GunPanel_0/GunButton"));
    EXPECT_EQ(window().Text_GunName[0]->text(), texts.GetGunName(0, 6, 0, 3));
    CloseAndWait();
    hub().PauseOff();

    // Changed while the pause is closed, so the next opening has to notice that the gun now has no
    // mods.
    heroine.GunsStatus[0]->GunMods.get().clear();
    hub().PauseON();
    // Lets the destroyed lines leave the child list, because the next check counts raw children
    // and does not skip destroyed ones.
    Frames(1);
    EXPECT_TRUE(pause().GunContent_Obj[0]->children().empty());
    // One line and not two: the lines of the first opening were removed before the new ones were
    // made.
    EXPECT_EQ(PauseModLines(1), ModTexts({5}));
}

TEST_F(PauseWindowTest, TheListViewReopenedInTheOtherModeShowsOnlyThatModesPortraitAndRows) {
    using Type = ItemView_Obj::ItemType;
    record().ItemMods = {4, 30, 2};
    record().ZorizaChipList = {11, 1};
    record().ElementMax.get() = {30.9f, 12.0f};
    record().StatusLv = {1, 0, 5};
    hub().StatusOpen();

    ASSERT_TRUE(Press(std::string(kPausePath) + "SelkaWindow/ItemViewButton"));
    EXPECT_TRUE(view().isOpen);
    EXPECT_TRUE(view().CharaIconObj[0]->activeSelf());
    EXPECT_FALSE(view().CharaIconObj[1]->activeSelf());
    // The maximum is cut to a whole number, not rounded: 30.9 shows as 30.
    EXPECT_EQ(view().EnergyCountText[0]->text(), "30");
    EXPECT_EQ(view().EnergyCountText[1]->text(), "12");
    // Two frames give two of the three rows, in the order of the record; the third comes with the
    // frame after.
    Frames(2);
    EXPECT_EQ(Rows(), (std::vector<Row>{{Type::SelkaCharm, 4}, {Type::SelkaCharm, 30}}));
    Frames(1);
    EXPECT_EQ(view().ViewContent->children()[2]->GetComponent<ItemView_Obj>()->text->text(),
              ExcelSheetManager::Required().GetCharmText(2, false));

    // The back key reaches the list view on top, not the pause window under it.
    PressBack();
    EXPECT_FALSE(view().isOpen);
    // The rows go when the close starts, while the window itself stays until its animation has
    // ended.
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(pause().isOpen);
    Frames(20);
    EXPECT_FALSE(view().gameObject().activeSelf());

    ASSERT_TRUE(Press(std::string(kPausePath) + "ZorizaWindow_Root/ItemViewButton"));
    // The same window now serves the other character, so the portrait of the first opening has to
    // be switched off explicitly.
    EXPECT_FALSE(view().CharaIconObj[0]->activeSelf());
    EXPECT_TRUE(view().CharaIconObj[1]->activeSelf());
    const std::string level = ExcelSheetManager::Required().LanguageTextSearch(120, false);
    // Status levels show as the word for level, a colon and the number: index 0 gives 1 and index
    // 2 gives 5.
    EXPECT_EQ(view().ZorizaStatusLv[0]->text(), level + ":1");
    EXPECT_EQ(view().ZorizaStatusLv[2]->text(), level + ":5");
    // One frame more than there are chips, so a charm row left in the queue would show up here.
    Frames(3);
    EXPECT_EQ(Rows(), (std::vector<Row>{{Type::ZorizaChip, 11}, {Type::ZorizaChip, 1}}));
}

TEST_F(PauseWindowTest, ACloseDuringTheCloseAnimationIsIgnoredAndItsEndResumesThePauseProper) {
    hub().PauseON();
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(Press(std::string(kPausePath) + "CloseButton"));
    engine::Animator& animator = *pause().Anim;
    EXPECT_EQ(animator.currentStateName(), PauseWindow_Root::kCloseState);
    // The state's name would read the same if the animation were started again. The number of
    // entries would go up, so it is the number that is compared.
    const uint64_t entries = animator.stateEntryCount();
    EXPECT_FALSE(pause().canvasgroup->interactable);
    EXPECT_FALSE(Press(std::string(kPausePath) + "CloseButton")) << "no taps while it animates out";

    Frames(5);
    // Tries the two ways to close that do not go through the disabled button: the direct call and
    // the back key.
    pause().CloseStart();
    PressBack();
    EXPECT_EQ(animator.stateEntryCount(), entries) << "the animation does not start over";
    EXPECT_TRUE(PauseShowing());
    // Twenty frames after the press the window is gone. The animation ran while the time scale was
    // 0, so it cannot depend on game time; if it did, the pause could never end.
    Frames(15);
    EXPECT_FALSE(PauseShowing());
    EXPECT_FALSE(hub().isPause);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(MainManager::Required().isPlayerControllEnabled);
}

TEST_F(PauseWindowTest, TappingAnIconOpensTheItemDetailsOfItsKind) {
    // One charm and one chip, so that each path below names a single icon and one frame is enough
    // to create both.
    record().ItemMods = {12};
    record().ZorizaChipList = {3};
    hub().StatusOpen();
    Frames(1);
    // The tips list is static and outlives an opening. The planted entry shows whether a new
    // opening clears it first.
    FlavorWindow::TipsList = {"a tip of an earlier opening"};
    ASSERT_TRUE(Press(std::string(kPausePath) + "SelkaWindow/ItemContents/ItemIcon_Charm"));
    FlavorWindow& details = *hub().flavorwindow;
    EXPECT_TRUE(details.isOpen);
    EXPECT_EQ(details.TitleText->text(), ExcelSheetManager::Required().GetCharmText(12, true));
    // The frame colour follows the kind of item: index 2 for a charm, and index 3 for the chip
    // further down.
    EXPECT_EQ(details.FrameImage->color, ColorStorage::ItemImageColor[2]);
    EXPECT_EQ(details.IconImage->sprite, ItemResourceStorage::Required().SelkaCharm[12]);
    EXPECT_TRUE(std::find(FlavorWindow::TipsList.begin(), FlavorWindow::TipsList.end(),
                          "a tip of an earlier opening") == FlavorWindow::TipsList.end());

    details.FlavorWindow_Close();
    // Waits for the details to finish closing before the pause window beneath is tapped again.
    Frames(20);
    ASSERT_TRUE(Press(std::string(kPausePath) + "ZorizaWindow_Root/ItemContents/ItemIcon_Chip"));
    EXPECT_EQ(details.TitleText->text(), ExcelSheetManager::Required().GetChipText(3, 0));
    EXPECT_EQ(details.FrameImage->color, ColorStorage::ItemImageColor[3]);
    // A reverse search limited to position 0 finds the text only at the very start, so 0 means
    // that the description begins with it.
    EXPECT_EQ(details.FlavorText->text().rfind(ExcelSheetManager::Required().GetChipText(3, 1), 0), 0u)
        << "the description starts with the chip's text";
}

// Uses the scene flow fixture instead of the weapon window one, because abandoning goes through
// real scene changes and stored files.
class PauseWindowAbandonTest : public SceneFlowFixture {
protected:
    MainUI_Root& hub() { return MainUI_Root::Required(); }
};

TEST_F(PauseWindowAbandonTest, AbandoningSavesTheRunAndThePendingResultBeforeTheWayToTheTitleBegins) {
    BootToTitle();
    // Leaves the title first, so that arriving there at the end is a real change of scene.
    changer().SceneChange(kElsewhere, 1.0f, 1.0f);
    StepUntilScene(kElsewhere, 600);
    // The new scene is reached before the change sequence is over. It must have ended here, or the
    // check after the press that a sequence runs would prove nothing.
    runtime->RunFrames(70);
    ASSERT_FALSE(changer().isSequenceRunning());
    // The abandon button is off without a heroine.
    engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
    InGameDataManager::Required().ItemMods = {14, 2};
    MainManager::Required().isPlayerControllEnabled = true;
    hub().PauseON();
    ASSERT_TRUE(hub().isPause);

    // Notes for each save whether the scene change was already running at that moment; after the
    // press this could no longer be found out.
    struct Save {
        std::string key;
        bool sequenceRunning;
    };
    std::vector<Save> saves;
    const int listener =
        engine::SaveFile::AddSaveListener([&saves](const std::string&, const std::string& key) {
            saves.push_back({key, SceneChanger::Required().isSequenceRunning()});
        });
    ASSERT_TRUE(Press(std::string(kPausePath) + "ReturnButton"));
    // Removed right after the press, so saves made on the way to the title do not count and the
    // listener does not outlive the local list it writes to.
    engine::SaveFile::RemoveSaveListener(listener);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].key, "InGameData");
    EXPECT_EQ(saves[1].key, "GameSettingData");
    // The change starts only after both saves. If it began earlier, the scene could change before
    // the result was stored.
    EXPECT_FALSE(saves[0].sequenceRunning);
    EXPECT_FALSE(saves[1].sequenceRunning);
    EXPECT_TRUE(changer().isSequenceRunning());
    EXPECT_EQ(Stored("InGameData")["ItemMods"], (std::vector<int>{14, 2}));
    EXPECT_EQ(Stored("GameSettingData")["isResultWaiting"], true);
    // Control stays off after the press, unlike after an ordinary close of the pause.
    EXPECT_FALSE(MainManager::Required().isPlayerControllEnabled);
    EXPECT_FALSE(Press(std::string(kPausePath) + "ReturnButton")) << "a second press cannot start another";

    StepUntilScene(SceneChanger::kTitleScene, 600);
    ASSERT_EQ(activeScene(), SceneChanger::kTitleScene);
    EXPECT_FALSE(hub().isPause);
    // The pause window went with the old scene, while the result stored as waiting is shown at the
    // title.
    EXPECT_FALSE(hub().pausewindow);
    ASSERT_TRUE(hub().resultwindow);
    EXPECT_TRUE(hub().resultwindow->gameObject().activeSelf());
}

using PauseWindowNextAreaTest = EventManagerFixture;

TEST_F(PauseWindowNextAreaTest, TheNextAreaRefreshesTheIconsOfTheStoredHiddenWindowWithoutShowingIt) {
    InGameDataManager& record = InGameDataManager::Required();
    record.AreaID_List = {0, 4, 6};
    record.AreaCount = 1;
    // Charms 125 and 122 are lost on the way to the next area and 10 stays, so the refresh must
    // read the record after the loss.
    record.ItemMods = {125, 10, 122};
    // Nothing has built the window yet; the move to the next area has to do it.
    ASSERT_FALSE(hub().pausewindow);
    events->ToNextStage();
    // Steps until the area count moves from 1 to 2, but at most 200 times, so a transition that
    // never ends fails the check below instead of hanging.
    for (int frame = 0; frame < 200 && record.AreaCount == 1; ++frame) {
        runtime->Step();
    }
    ASSERT_EQ(record.AreaCount, 2);
    ASSERT_TRUE(hub().pausewindow);
    EXPECT_FALSE(hub().pausewindow->gameObject().activeSelf());
    // The id still waits in the queue because a hidden window creates no icons.
    EXPECT_EQ(hub().pausewindow->SelkaIcon_InstantID, (std::vector<int>{10}))
        << "the unstable charms are gone";
}

TEST_F(PauseWindowTest, TheWidestGunNamesOfEveryLanguageShowWholeInTheirCards) {
    ASSERT_FALSE(PlayerBase::Instance);
    for (int language = 0; language < kLanguageCount; ++language) {
        SetLanguage(language);
        // Chosen anew for each language, since the widest name in one need not be the widest in
        // another, and measured with the label that will show it.
        record().GunID_Red = WidestGunName(0, *pause().GunName_Text[0]);
        record().GunID_Blue = WidestGunName(1, *pause().GunName_Text[1]);
        record().Gun_UpGradeLv = {kLongUpgradeLevel, kLongUpgradeLevel};
        hub().StatusOpen();
        ASSERT_TRUE(PauseShowing());
        for (int panel = 0; panel < PauseWindow_Root::kGunPanels; ++panel) {
            engine::Text& name = *pause().GunName_Text[static_cast<size_t>(panel)];
            // Checks the text first, so that the fit below is judged on the intended long name and
            // not on one from an earlier opening.
            EXPECT_EQ(name.text(), ExcelSheetManager::Required().GetGunName(
                                       panel, panel == 0 ? record().GunID_Red : record().GunID_Blue, 0,
                                       kLongUpgradeLevel));
            EXPECT_TRUE(ShowsWholeInside(name)) << "language " << language << ", panel " << panel;
        }
        // The window takes its names when it opens, so it has to close before the next language is
        // set.
        hub().PauseOff();
        Frames(30);
    }
}

}  // namespace
}  // namespace game
