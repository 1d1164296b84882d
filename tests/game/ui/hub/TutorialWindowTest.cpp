// A tutorial page fills from the text sheet and its picture paths, closes only by its hold button,
// marks itself seen for good, gives control back as it found it and does what its opener asked.
#include "game/ui/hub/TutorialWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/EncountWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/FillButton.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

// Opens tutorial pages through the hub, directly or from its waiting queue, and checks what a page
// shows, what closing it changes and when the next one may open. A page takes player control away
// while it shows, and closing it marks it seen, restores control and then applies the effect of
// its event ID. The hub shows one page at a time and ignores a direct request meanwhile, so a test
// that opens several has to get rid of each before the next. The seen list, the control flag and
// the time scale are shared state that the tests set for themselves.
constexpr int kEnglish = 1;
constexpr int kPage = 7;  // its texts are row 407 of the equipment-name sheet
constexpr int kOtherPage = 8;
constexpr int kFirstSheetID = 2;
// High enough to cover the rows of both pages, 407 and 408.
constexpr int kLastSheetID = 410;

class TutorialWindowTest : public HubFixture {
protected:
    TutorialWindowTest() {
        ExcelSheetManager& texts = ExcelSheetManager::Required();
        texts.equipnamesheet.sheets.assign(1, {});
        // A row's ID follows from its position, starting at 2, so row 407 is the entry at index
        // 405 and the empty rows before it have to be there.
        for (int id = kFirstSheetID; id <= kLastSheetID; ++id) {
            EquipNameSheetParam row;
            row.Text_EN = id == 407 ? "Dodging" : id == 408 ? "Guarding" : "";
            row.Text_EN_Add = id == 407 ? "Hold the button to dodge." : "";
            texts.equipnamesheet.sheets[0].list.push_back(row);
        }
        ConfigHolder::Required().SetLanguageID = kEnglish;
        GameSetting::Required().PrologueFrag = 999;
        // Unseen at the start, so a test can watch the close change it from 0 to 1.
        UnlockManager::Required().TutorialFragList[kPage] = 0;
    }

    static bool& control() { return MainManager::Required().isPlayerControllEnabled; }
    static std::vector<int>& seen() { return UnlockManager::Required().TutorialFragList; }

    // Goes through the hub as the game does. With a page already open the hub keeps that one, and
    // this would return the old window with its old settings.
    TutorialWindow& Popped(int id, int event, bool quick) {
        hub().TutorialWindowPop(id, event, quick);
        TutorialWindow* window = hub().tutorialwindow.get();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Holds the close button for two frames of half a second each: exactly its fixed hold time.
    void HoldClose(TutorialWindow& window) {
        // Nothing releases the button afterwards; the hold completes by itself in the second step.
        window.CloseFillButton->PushDown();
        runtime->Step(0.5);
        runtime->Step(0.5);
    }
    // Gone at the end of the frame.
    void Dismiss(engine::GameObject& object) {
        engine::Destroy(&object);
        Frames(1);
    }
    // Long enough for the close animation, even at normal speed, to end and destroy the window.
    void LetCloseAnimationEnd() {
        for (int frame = 0; frame < 4; ++frame) {
            runtime->Step(0.25);
        }
    }
};

TEST_F(TutorialWindowTest, FillingShowsTheTextsAndPicturesAndSetsTheHoldForTheReadingKind) {
    struct Case {
        const char* name;
        bool quick;
        float animSpeed;
        bool fixedHold;
        float holdSeconds;
    };
    // Differs from both the fixed second and the 0.3 s default, so the re-reading case proves that
    // the configured value is used.
    ConfigHolder::Required().FillButtonSubmitTime = 0.4f;
    const Case cases[] = {
        {"first reading", false, 1.0f, true, 1.0f},
        {"re-reading", true, 2.0f, false, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialWindow& window = Popped(kPage, TutorialWindow::FromQueue, c.quick);
        EXPECT_TRUE(window.gameObject().activeSelf());
        EXPECT_TRUE(window.isOpen);
        EXPECT_EQ(window.NowTutorialID, kPage);
        EXPECT_EQ(window.isQuickMode, c.quick);
        EXPECT_EQ(window.TitleText->text(), "Dodging");
        EXPECT_EQ(window.MainText->text(), "Hold the button to dodge.");
        // The path is made of the page ID and the picture's index, here page 7 with pictures 0 and
        // 1.
        EXPECT_EQ(window.MainImage[0]->sprite, "Sprite/TutorialImage/TutorialImage_7_0");
        EXPECT_EQ(window.MainImage[1]->sprite, "Sprite/TutorialImage/TutorialImage_7_1");
        EXPECT_FLOAT_EQ(window.Anim->speed, c.animSpeed);
        EXPECT_EQ(window.CloseFillButton->SubmitTimeFixed, c.fixedHold);
        EXPECT_FLOAT_EQ(window.CloseFillButton->HoldTime(), c.holdSeconds);
        // Without this the hub would refuse the second case and the checks would read the first
        // window again.
        Dismiss(window.gameObject());
    }
}

TEST_F(TutorialWindowTest, ASecondRequestWhileAPageShowsChangesNothing) {
    TutorialWindow& window = Popped(kPage, TutorialWindow::FromQueue, false);
    // Differs from the open page in ID, event and reading speed, so any part of it that got
    // through would show.
    hub().TutorialWindowPop(kOtherPage, TutorialWindow::FromList, true);
    EXPECT_EQ(hub().tutorialwindow.get(), &window);
    EXPECT_EQ(window.NowTutorialID, kPage);
    EXPECT_EQ(window.TitleText->text(), "Dodging");
    EXPECT_EQ(HubChildrenNamed("TutorialWindow"), 1);
}

TEST_F(TutorialWindowTest, TheHoldHintShowsOnlyDuringThePrologue) {
    struct Case {
        int prologueStep;
        bool hintShown;
    };
    // The hint goes between steps 9 and 10; 0 and 999 stand for the far ends.
    const Case cases[] = {{0, true}, {9, true}, {10, false}, {999, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prologueStep);
        GameSetting::Required().PrologueFrag = c.prologueStep;
        TutorialWindow& window = Popped(kPage, TutorialWindow::FromQueue, false);
        EXPECT_EQ(window.LongPushTextObj->activeSelf(), c.hintShown);
        Dismiss(window.gameObject());
    }
}

TEST_F(TutorialWindowTest, HoldingTheCloseButtonMarksThePageSeenForGoodAndTheWindowGoes) {
    engine::Ref<TutorialWindow> window = &Popped(kPage, TutorialWindow::FromQueue, false);
    window->CloseFillButton->PushDown();
    runtime->Step(0.5);
    ASSERT_TRUE(window);  // half the hold time
    EXPECT_TRUE(window->isOpen);
    // The mark belongs to closing, not to opening or to starting the hold.
    EXPECT_EQ(seen()[kPage], 0);
    runtime->Step(0.5);
    // Set in the frame that completes the hold, before the close animation has run.
    EXPECT_EQ(seen()[kPage], 1);
    EXPECT_TRUE(FillButton::PushEnabled);  // re-armed after the completed hold closed the lock

    LetCloseAnimationEnd();
    EXPECT_FALSE(window);
    EXPECT_FALSE(hub().tutorialwindow);
    EXPECT_EQ(HubChildrenNamed("TutorialWindow"), 0);

    // The mark has to come back from the stored record here, so closing must have saved it and not
    // just changed the live list.
    Restart();
    EXPECT_EQ(seen()[kPage], 1);
}

TEST_F(TutorialWindowTest, ClosingTwiceOrAPageSeenBeforeTouchesNothingMore) {
    seen()[kPage] = 1;
    // Uses the event that switches control on, because a repeated close would then be visible in
    // the control flag.
    TutorialWindow& window = Popped(kPage, TutorialWindow::ResumeControl, false);
    window.WindowClose();
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(window.canvasgroup->interactable);
    EXPECT_FALSE(window.canvasgroup->blocksRaycasts);
    control() = false;
    window.WindowClose();  // already closed: its event must not switch control on again
    EXPECT_FALSE(control());
    // The mark is still 1 after two closes of a page already seen; it is a flag, not a counter.
    EXPECT_EQ(seen()[kPage], 1);
}

TEST_F(TutorialWindowTest, ControlIsSwitchedOffWhileThePageShowsAndRestoredAsItWasFound) {
    // Both starting states are needed: a close that simply switched control on would pass with
    // true and fail with false.
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        control() = before;
        TutorialWindow& window = Popped(kPage, TutorialWindow::FromQueue, false);
        EXPECT_FALSE(control());
        // The window remembers the state it found, and the close puts that value back.
        EXPECT_EQ(window.isControllEnabled, before);
        HoldClose(window);
        EXPECT_EQ(control(), before);
        // The closing window still occupies the hub's single place, so the second round has to
        // wait until it is gone.
        LetCloseAnimationEnd();
    }
}

TEST_F(TutorialWindowTest, TheEventIdSaysWhatClosingDoesBesideTheCommonSteps) {
    BattleUI* hud = BattleUI::CreateInScene();
    MapManager* rooms = MapManager::CreateInScene();
    auto* heroine = engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
    heroine->SetEnabled(false);
    struct Case {
        int event;
        bool controlAfter;
        bool heroineStopped;
        bool hudShown;
        bool encounter;  // time stopped, the room armed and the encounter window open
    };
    // Control starts off, so the common steps leave it off and a true in the second column comes
    // from the event alone. Both resuming events also stop the heroine and show the HUD. The bare
    // 6 does nothing beyond the common steps, just like FromList and FromQueue.
    const Case cases[] = {
        {TutorialWindow::FromList, false, false, false, false},
        {TutorialWindow::ResumeControl, true, true, true, false},
        {TutorialWindow::StartEncounter, false, false, true, true},
        {TutorialWindow::FromQueue, false, false, false, false},
        {TutorialWindow::RevealHud, false, false, true, false},
        {TutorialWindow::ResumeControlLater, true, true, true, false},
        {6, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Everything an event can change is put back first, so one case's effect cannot pass for
        // the next one's.
        control() = false;
        engine::Time::SetTimeScale(1.0f);
        hud->isViewUI = false;
        rooms->isEnemyDestroyWait = false;
        heroine->isMoving = true;
        TutorialWindow& window = Popped(kPage, c.event, false);
        window.WindowClose();
        EXPECT_EQ(control(), c.controlAfter);
        EXPECT_EQ(!heroine->isMoving, c.heroineStopped);
        EXPECT_EQ(hud->isViewUI, c.hudShown);
        EXPECT_EQ(rooms->isEnemyDestroyWait, c.encounter);
        // Compares two booleans, so it also checks that time keeps running in the cases without an
        // encounter.
        EXPECT_EQ(engine::Time::timeScale() == 0.0f, c.encounter);
        EXPECT_EQ(hub().encountwindow && hub().encountwindow->isOpen, c.encounter);
        Dismiss(window.gameObject());
        // StartEncounter leaves its window open; if it stayed, the next case would find an open
        // encounter it did not cause.
        if (hub().encountwindow) {
            Dismiss(hub().encountwindow->gameObject());
        }
    }
}

TEST_F(TutorialWindowTest, TheQueueOpensOnePageAndTheNextOnlyOnceThatPageHasGone) {
    // The constructor clears kPage alone, so the second page is made unseen here.
    seen()[kOtherPage] = 0;
    hub().WaitTutorialAdd(kPage);
    hub().WaitTutorialAdd(kOtherPage);
    Frames(1);
    ASSERT_TRUE(hub().tutorialwindow);
    TutorialWindow& first = *hub().tutorialwindow;
    EXPECT_EQ(first.NowTutorialID, kPage);
    EXPECT_EQ(first.EventID, TutorialWindow::FromQueue);
    // A page leaves the queue when it opens, not when it closes, so just the second one is still
    // waiting.
    EXPECT_EQ(hub().WaitTutorialID, (std::vector<int>{kOtherPage}));

    // Frames alone do not move the queue on while the first page is open.
    Frames(3);
    EXPECT_EQ(hub().WaitTutorialID, (std::vector<int>{kOtherPage}));
    EXPECT_EQ(HubChildrenNamed("TutorialWindow"), 1);

    HoldClose(first);
    LetCloseAnimationEnd();
    // The queue is looked at once per frame, so the second page needs a frame after the first has
    // gone.
    Frames(1);
    ASSERT_TRUE(hub().tutorialwindow);
    EXPECT_EQ(hub().tutorialwindow->NowTutorialID, kOtherPage);
    EXPECT_EQ(hub().tutorialwindow->TitleText->text(), "Guarding");
    EXPECT_TRUE(hub().WaitTutorialID.empty());
}

}  // namespace
}  // namespace game
