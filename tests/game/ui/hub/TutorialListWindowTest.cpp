// The tutorial list offers the pages already seen, built once as the window first shows; its entries
// open a page for quick re-reading, one page at a time.
#include "game/ui/hub/TutorialListWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/UnlockManager.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/TutorialList_Button.h"
#include "game/ui/hub/TutorialWindow.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Drives the tutorial list through the hub and checks which pages it offers, when it is built and
// what an entry opens. The tests mark pages in the live seen list, show the window, press buttons
// by their scene path and read back the windows, sounds and records. Pages have to be marked
// before the list is first shown, because a built list is not refreshed. The text sheet gets a
// numbered row for each page, so a page's title proves which row was read.
constexpr int kEnglish = 1;
constexpr int kFirstSheetID = 2;
constexpr int kTutorialTextOffset = 400;
constexpr int kLastTutorial = UnlockManager::TutorialFragCount - 1;
constexpr const char* kListPath = "MainUI_Root/TutorialListWindow";

class TutorialListWindowTest : public HubFixture {
protected:
    TutorialListWindowTest() {
        ExcelSheetManager& texts = ExcelSheetManager::Required();
        texts.equipnamesheet.sheets.assign(1, {});
        // The rows carry no ID of their own and count by position from ID 2, so page 12 uses ID
        // 412 at index 410. The IDs below 400 are filler that keeps the later rows in place; the
        // first of them reads "Page -398".
        for (int id = kFirstSheetID; id <= kTutorialTextOffset + kLastTutorial; ++id) {
            EquipNameSheetParam row;
            row.Text_EN = "Page " + std::to_string(id - kTutorialTextOffset);
            texts.equipnamesheet.sheets[0].list.push_back(row);
        }
        ConfigHolder::Required().SetLanguageID = kEnglish;
        GameSetting::Required().PrologueFrag = 999;
        // Starts with no page seen, so a list holds just what the test itself marks.
        seen().assign(UnlockManager::TutorialFragCount, 0);
        SoundPool& sounds = SoundPool::Required();
        for (const char* name : {"Tap", "Close", "Refuse"}) {
            sounds.SE_List.push_back(engine::AudioClip::Silent(name, 48000, 1, 48000));
        }
    }

    static std::vector<int>& seen() { return UnlockManager::Required().TutorialFragList; }
    // Writes the live record and saves nothing; a test that looks at the stored record has to call
    // DataSave itself.
    static void MarkSeen(const std::vector<int>& ids) {
        for (int id : ids) {
            seen()[static_cast<size_t>(id)] = 1;
        }
    }

    // Built by the hub and shown, as the settings window does.
    TutorialListWindow& ShownList() {
        TutorialListWindow* list = hub().tutoriallistwindow_p();
        EXPECT_NE(list, nullptr);
        list->gameObject().SetActive(true);
        return *list;
    }
    // Reads the IDs in child order, which is the order on screen, so comparing the result checks
    // sorting as well as content.
    static std::vector<int> ListedIDs(const TutorialListWindow& list) {
        std::vector<int> ids;
        for (engine::GameObject* entry : list.ScrollContent->children()) {
            ids.push_back(entry->GetComponent<TutorialList_Button>()->ButtonID);
        }
        return ids;
    }
    static bool PressEntry(int id) {
        return engine::EventSystem::current()->PressButton(
            std::string(kListPath) + "/ScrollView/Content/TutorialListButton_" + std::to_string(id));
    }
    // The interface sounds playing now, by clip name, with their pitch.
    static std::vector<std::pair<std::string, float>> Playing() {
        std::vector<std::pair<std::string, float>> playing;
        SoundPool::Required().ForEachVoice([&](SoundObject& voice) {
            // A voice at rest in the pool is inactive or has no clip, and counts as silent.
            if (voice.gameObject().activeSelf() && voice.clip() != nullptr) {
                playing.emplace_back(voice.clip()->name(), voice.Audio->pitch());
            }
        });
        return playing;
    }
    // Long enough for any window's close animation to end.
    void LetCloseAnimationEnd() {
        // Four frames of 0.25 s give one second.
        for (int frame = 0; frame < 4; ++frame) {
            runtime->Step(0.25);
        }
    }

    // A member of this class, so it is built after the inherited runtime it refers to and
    // destroyed before it.
    engine::AudioRuntime audio{*runtime};
};

TEST_F(TutorialListWindowTest, BuildingTheListOffersSeenPagesInOrderAndForgetsTheProloguesOwn) {
    // Marked in descending order, so the ascending result below comes from the list and not from
    // the order of marking.
    MarkSeen({kLastTutorial, 10, 9, 8, 7, 6, 5, 4, 0});
    seen()[3] = 2;  // not a seen page
    // Saved while pages 5 to 9 still count as seen, so the stored record can be told apart from
    // the live one after the build.
    UnlockManager::Required().DataSave();

    TutorialListWindow& list = ShownList();
    // Page 3 is left out because its value is 2 rather than 1, and pages 5 to 9 because the build
    // clears them; their neighbours 4 and 10 stay.
    EXPECT_EQ(ListedIDs(list), (std::vector<int>{0, 4, 10, kLastTutorial}));
    for (int id = 5; id <= 9; ++id) {
        EXPECT_EQ(seen()[static_cast<size_t>(id)], 0) << id;
    }
    EXPECT_EQ(seen()[4], 1);
    EXPECT_EQ(seen()[10], 1);
    const engine::GameObject* last = list.ScrollContent->children().back();
    EXPECT_EQ(last->name(), "TutorialListButton_39");
    EXPECT_EQ(last->GetComponent<TutorialList_Button>()->TitleText->text(), "Page 39");
    EXPECT_EQ(last->GetComponent<TutorialList_Button>()->tutoriallistwindow.get(), &list);

    // Forgotten in the live record only: the stored one changes with the record's next save.
    EXPECT_EQ(Stored("UnlockManagerData")["TutorialFragList"][5], 1);
    EXPECT_EQ(Stored("UnlockManagerData")["TutorialFragList"][9], 1);
}

TEST_F(TutorialListWindowTest, TheListOpensAndClosesLikeEveryWindowAndIsNotRebuiltWhenShownAgain) {
    MarkSeen({2});
    TutorialListWindow& list = ShownList();
    EXPECT_TRUE(list.isOpen);
    EXPECT_TRUE(list.canvasgroup->interactable);
    EXPECT_TRUE(list.canvasgroup->blocksRaycasts);
    EXPECT_EQ(list.Anim->currentStateName(), "WindowOpen");

    // Taken just before the close, so the checks below measure the difference and do not depend on
    // earlier unloads.
    const int unloads = engine::Resources::unloadCount();
    ASSERT_TRUE(engine::EventSystem::current()->PressButton(std::string(kListPath) + "/CloseButton"));
    EXPECT_FALSE(list.isOpen);
    EXPECT_FALSE(list.canvasgroup->interactable);
    EXPECT_FALSE(list.canvasgroup->blocksRaycasts);
    EXPECT_EQ(list.Anim->currentStateName(), "WindowClose");
    EXPECT_EQ(engine::Resources::unloadCount(), unloads + 1);
    EXPECT_EQ(Playing(), (std::vector<std::pair<std::string, float>>{{"Close", 1.25f}}));
    // A second close of a closed window must return early; without that the unload count would
    // rise to two above the start.
    list.WindowClose();
    EXPECT_EQ(engine::Resources::unloadCount(), unloads + 1);

    LetCloseAnimationEnd();
    EXPECT_FALSE(list.gameObject().activeSelf());
    // Marked while the window is hidden. If showing it again rebuilt the list, 12 would appear and
    // 5 would be reset to 0; neither happens.
    MarkSeen({12, 5});
    list.gameObject().SetActive(true);
    EXPECT_TRUE(list.isOpen);
    EXPECT_EQ(ListedIDs(list), (std::vector<int>{2}));
    EXPECT_EQ(seen()[5], 1);

    PressBack();
    EXPECT_FALSE(list.isOpen);
    // Once the old window is gone the hub builds a new one, and that build picks up page 12 and
    // clears page 5.
    engine::Destroy(&list.gameObject());
    Frames(1);
    EXPECT_EQ(ListedIDs(ShownList()), (std::vector<int>{2, 12}));
    EXPECT_EQ(seen()[5], 0);
}

TEST_F(TutorialListWindowTest, AnEntryOpensItsPageQuicklyWithThePlayersOwnHoldTime) {
    MarkSeen({12});
    ShownList();
    Frames(1);
    ASSERT_TRUE(PressEntry(12));
    ASSERT_TRUE(hub().tutorialwindow);
    // The reference turns false when the window is destroyed, which the last check relies on.
    engine::Ref<TutorialWindow> page = hub().tutorialwindow;
    EXPECT_EQ(Playing(), (std::vector<std::pair<std::string, float>>{{"Tap", 1.0f}}));
    EXPECT_EQ(page->NowTutorialID, 12);
    EXPECT_EQ(page->EventID, TutorialWindow::FromList);
    EXPECT_TRUE(page->isQuickMode);
    EXPECT_EQ(page->TitleText->text(), "Page 12");
    EXPECT_FLOAT_EQ(page->Anim->speed, 2.0f);
    EXPECT_FALSE(page->CloseFillButton->SubmitTimeFixed);

    // The default hold of 0.3 s, where a page the game shows would need its fixed second.
    ASSERT_TRUE(engine::EventSystem::current()->HoldButton("MainUI_Root/TutorialWindow/CloseFillButton"));
    // The two steps add up to 0.3 s: at 0.2 s the page has to be open still, and the step to 0.3 s
    // completes the hold.
    runtime->Step(0.2);
    EXPECT_TRUE(page->isOpen);
    runtime->Step(0.1);
    EXPECT_FALSE(page->isOpen);
    engine::EventSystem::current()->ReleaseButton();

    // At twice the speed the 0.25 s close animation is over in half that; the 0.24 s from the frame that
    // ended the hold to the next one would be too short at normal speed.
    runtime->Step(0.125);
    Frames(1);
    EXPECT_FALSE(page);
}

TEST_F(TutorialListWindowTest, ASecondPageIsRefusedWhileOneShowsAndNotKeptForLater) {
    MarkSeen({11, 20});
    ShownList();
    Frames(1);
    ASSERT_TRUE(PressEntry(11));
    // The press itself succeeds, since the entry stays pressable; it is the hub that ignores the
    // request while page 11 shows.
    ASSERT_TRUE(PressEntry(20));
    ASSERT_TRUE(hub().tutorialwindow);
    TutorialWindow& page = *hub().tutorialwindow;
    EXPECT_EQ(page.NowTutorialID, 11);
    EXPECT_EQ(HubChildrenNamed("TutorialWindow"), 1);

    page.WindowClose();
    LetCloseAnimationEnd();
    // A request kept in the queue would open page 20 in these frames, once the first page is gone.
    Frames(2);
    EXPECT_FALSE(hub().tutorialwindow);
    // The refusal leaves nothing behind, so the same entry works on the next press.
    ASSERT_TRUE(PressEntry(20));
    ASSERT_TRUE(hub().tutorialwindow);
    EXPECT_EQ(hub().tutorialwindow->NowTutorialID, 20);
}

}  // namespace
}  // namespace game
