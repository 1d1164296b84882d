// The pause proper owns time and player control while it shows; the status view borrows neither. The
// story and tutorial queues hand out one item a frame, scenes first, and only onto a free screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/ScenarioWindow.h"
#include "game/ui/hub/LoginBonusWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/TutorialWindow.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

using Mode = MainUI_Root::PauseWindowMode;

// Checks who borrows time and player control while the pause window shows. SetPlay puts both into
// a chosen state before a hub call and ExpectPlay reads them back after it, which tells apart a
// window that took them, one that returned them and one that left them alone. The window is built
// in the constructor and its root kept, so that what shows is checked separately from the hub's
// isPause flag and its mode.
class PauseTest : public HubFixture {
protected:
    PauseTest() {
        // Must come before the next line: the root is read from the hub only once the window has
        // been built.
        hub().pausewindow_p();
        pauseRoot = hub().PauseWindow_Root;
    }
    // Returns a reference to the live flag, so one accessor serves for reading and for setting.
    static bool& control() { return MainManager::Required().isPlayerControllEnabled; }
    void SetPlay(float scale, bool controlOn) {
        engine::Time::SetTimeScale(scale);
        control() = controlOn;
    }
    void ExpectPlay(float scale, bool controlOn) {
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
        EXPECT_EQ(control(), controlOn);
    }
    // Puts a bare window component on a new object and stores it in the hub's field, without the
    // template or an open call. That is enough for the hub to treat the window as showing. The
    // returned reference lets the test hide or destroy it later.
    template <class Window>
    engine::Ref<Window> ShowWindow(engine::Ref<Window>& field) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Window");
        field = object->AddComponent<Window>();
        return field;
    }

    engine::Ref<engine::GameObject> pauseRoot;
};

TEST_F(PauseTest, ThePauseProperStopsTimeAndControlAndGivesBothBack) {
    ASSERT_FALSE(PlayerBase::Instance);  // outside a run the heroine's gimmick test cannot refuse
    hub().PauseON();
    EXPECT_TRUE(hub().isPause);
    EXPECT_EQ(hub().pausewindowmode, Mode::Default);
    EXPECT_TRUE(pauseRoot->activeSelf());
    ExpectPlay(0.0f, false);

    hub().PauseOff();
    EXPECT_FALSE(hub().isPause);
    EXPECT_FALSE(pauseRoot->activeSelf());
    ExpectPlay(1.0f, true);

    // A second close has nothing to give back.
    SetPlay(0.0f, false);
    // A close that resumed without looking at isPause would turn the 0 and off set above into 1
    // and on.
    hub().PauseOff();
    ExpectPlay(0.0f, false);
}

TEST_F(PauseTest, ThePauseProperIsRefusedWhileControlIsOffTheHeroineIsHeldOrItShowsAlready) {
    struct Case {
        const char* name;
        bool heroine;
        bool gimmickLock;
        bool controlOn;
        bool statusViewShowing;
        bool pauses;
    };
    // Each refused row has a single obstacle. With control off there is no heroine, and in the
    // last row control is on and only the status view stands in the way, so a refusal can be
    // traced to its one cause.
    const Case cases[] = {
        {"heroine free", true, false, true, false, true},
        {"heroine held by a gimmick", true, true, true, false, false},
        {"control off", false, false, false, false, false},
        {"status view showing", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::GameObject> heroine;
        if (c.heroine) {
            heroine = engine::GameObject::Create("Player");
            heroine->AddComponent<PlayerBase>()->GimmickLock = c.gimmickLock;
        }
        SetPlay(1.0f, c.controlOn);
        if (c.statusViewShowing) {
            hub().StatusOpen();
        }
        hub().PauseON();
        // isPause is true for the status view as well, so it cannot tell whether the pause proper
        // was refused; the mode on the next line can.
        EXPECT_EQ(hub().isPause, c.pauses || c.statusViewShowing);
        EXPECT_EQ(hub().pausewindowmode, c.statusViewShowing ? Mode::Encount : Mode::Default);
        // A refused pause leaves time at 1 and control as the row set it.
        ExpectPlay(c.pauses ? 0.0f : 1.0f, c.pauses ? false : c.controlOn);

        hub().PauseOff();
        if (heroine) {
            // The next rows count on there being no heroine. She is gone only after the frame
            // below.
            engine::Destroy(heroine.get());
        }
        Frames(1);
    }
}

TEST_F(PauseTest, TheStatusViewLeavesTimeAndControlExactlyAsItFindsThem) {
    struct Case {
        float scale;
        bool controlOn;
    };
    // Time already stopped by the window beneath, running, and slowed.
    const Case cases[] = {{0.0f, false}, {0.0f, true}, {1.0f, true}, {0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        SetPlay(c.scale, c.controlOn);
        hub().StatusOpen();
        EXPECT_TRUE(hub().isPause);
        // The mode decides what closing does: in Encount mode PauseOff hides the window and
        // touches neither time nor control.
        EXPECT_EQ(hub().pausewindowmode, Mode::Encount);
        EXPECT_TRUE(pauseRoot->activeSelf());
        ExpectPlay(c.scale, c.controlOn);

        hub().PauseOff();
        EXPECT_FALSE(hub().isPause);
        EXPECT_FALSE(pauseRoot->activeSelf());
        // The row with 0.5 and control off catches a close that writes 1 and on instead of leaving
        // things alone.
        ExpectPlay(c.scale, c.controlOn);
    }
}

TEST_F(PauseTest, AStatusRequestOverThePauseProperKeepsItsModeSoClosingResumes) {
    hub().PauseON();
    hub().StatusOpen();
    // Had the request switched the mode to Encount, the close below would leave time at 0 and
    // control off for good.
    EXPECT_EQ(hub().pausewindowmode, Mode::Default);
    hub().PauseOff();
    ExpectPlay(1.0f, true);
}

TEST_F(PauseTest, ClosingThePauseProperOverTheShowingMapLeavesTimeAndControlToTheMap) {
    engine::Ref<MapWindow> map = ShowWindow(hub().mapwindow);
    hub().PauseON();
    hub().PauseOff();
    EXPECT_FALSE(hub().isPause);
    // The pause is over, yet play stays stopped because the map under it still needs it so.
    ExpectPlay(0.0f, false);

    // A hidden map takes nothing over.
    map->gameObject().SetActive(false);
    // Set back by hand: the first half left control off, and PauseON is refused in that state.
    SetPlay(1.0f, true);
    hub().PauseON();
    hub().PauseOff();
    ExpectPlay(1.0f, true);
}

// Adds a log sink that collects the info lines starting with "ScenarioID:" in the order they come.
// That list tells which scene the queue opened and, read between frames, on which frame.
class QueueTest : public PauseTest {
protected:
    QueueTest() {
        infoSink = engine::Log::AddSink(engine::LogLevel::Info, [this](const engine::LogLine& line) {
            if (line.text.starts_with("ScenarioID:")) {
                openedScenes.push_back(line.text);
            }
        });
    }
    // The sink captures this object, so it must be gone before the fixture is.
    ~QueueTest() override { engine::Log::RemoveSink(infoSink); }

    int infoSink = 0;
    std::vector<std::string> openedScenes;
};

TEST_F(QueueTest, SeenIdsAreDroppedAndOthersQueueInOrderEvenTwice) {
    UnlockManager& unlocks = UnlockManager::Required();
    // A flag of 1 at an index marks that id as seen: scene 4 and page 2 here.
    unlocks.ScenarioFragList[4] = 1;
    unlocks.TutorialFragList[2] = 1;
    // Scenes get 3, 4, 5, 3 and lose the 4. Pages get 2, 3, 4, 2 and lose both 2s, which leaves 3
    // and 4. The scene 3 queued twice stays twice, since waiting in the queue does not count as
    // seen.
    for (int id : {3, 4, 5, 3}) {
        hub().WaitNobelAdd(id);
        hub().WaitTutorialAdd(id - 1);
    }
    EXPECT_EQ(hub().WaitNobelID, (std::vector<int>{3, 5, 3}));
    EXPECT_EQ(hub().WaitTutorialID, (std::vector<int>{3, 4}));
}

// Ids just outside the seen-flag lists name nothing: refused with a log line, never read past a list.
TEST_F(QueueTest, IdsOutsideTheSeenFlagsAreRefused) {
    UnlockManager& unlocks = UnlockManager::Required();
    const int scenes = static_cast<int>(unlocks.ScenarioFragList.size());
    const int pages = static_cast<int>(unlocks.TutorialFragList.size());
    engine::LogCapture log(engine::LogLevel::Error);
    // The list size is the first index past the end; together with -1 it tests both edges.
    for (int id : {-1, scenes}) {
        hub().WaitNobelAdd(id);
    }
    for (int id : {-1, pages}) {
        hub().WaitTutorialAdd(id);
    }
    // The last valid index is accepted, so the upper check is not one too strict.
    hub().WaitNobelAdd(scenes - 1);
    hub().WaitTutorialAdd(pages - 1);
    EXPECT_EQ(hub().WaitNobelID, (std::vector<int>{scenes - 1}));
    EXPECT_EQ(hub().WaitTutorialID, (std::vector<int>{pages - 1}));
    // Two refusals for each queue; the two accepted ids add no error line.
    EXPECT_EQ(log.Texts().size(), 4u);
}

TEST_F(QueueTest, OneItemLeavesPerFrameScenesFirstAndNothingOverAnotherWindow) {
    enum class Blocker { None, Scenario, Tutorial, LoginBonus };
    struct Case {
        const char* name;
        std::vector<int> scenes;
        std::vector<int> pages;
        Blocker blocker;
        std::vector<int> scenesLeft;
        std::vector<int> pagesLeft;
    };
    // In the second row one 7 leaves and the other stays, so an opening removes one entry and not
    // every equal id. With any of the three blockers both queues keep what they have.
    const Case cases[] = {
        {"scene before page", {7, 8}, {9}, Blocker::None, {8}, {9}},
        {"same scene twice", {7, 7}, {}, Blocker::None, {7}, {}},
        {"page when no scene waits", {}, {9, 10}, Blocker::None, {}, {10}},
        {"scenario window showing", {7}, {9}, Blocker::Scenario, {7}, {9}},
        {"tutorial window showing", {7}, {9}, Blocker::Tutorial, {7}, {9}},
        {"login bonus showing", {7}, {9}, Blocker::LoginBonus, {7}, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the queues directly and so passes by the seen check of the add calls.
        hub().WaitNobelID = c.scenes;
        hub().WaitTutorialID = c.pages;
        // Held by the common base type so that one variable can keep any of the three window
        // classes.
        engine::Ref<engine::Behaviour> blocker;
        switch (c.blocker) {
            case Blocker::Scenario:
                blocker = ShowWindow(hub().scenariowindow);
                break;
            case Blocker::Tutorial:
                blocker = ShowWindow(hub().tutorialwindow);
                break;
            case Blocker::LoginBonus:
                blocker = ShowWindow(hub().loginbonuswindow);
                break;
            case Blocker::None:
                break;
        }
        // Exactly one frame: a second could hand out another item and hide a wrong order.
        Frames(1);
        EXPECT_EQ(hub().WaitNobelID, c.scenesLeft);
        EXPECT_EQ(hub().WaitTutorialID, c.pagesLeft);
        if (blocker) {
            engine::Destroy(&blocker->gameObject());
        }
        // A scene the queue opened is on screen until it closes; the next case starts on a free screen.
        if (hub().scenariowindow) {
            engine::Destroy(&hub().scenariowindow->gameObject());
        }
        // Emptied before the cleanup frame. An 8 or 9 left over from the case could otherwise open
        // in it and block the next one.
        hub().WaitNobelID.clear();
        hub().WaitTutorialID.clear();
        Frames(1);
    }
}

TEST_F(QueueTest, TwoScenesAndAPageOpenOnThreeFramesEachAfterThePreviousWindowIsGone) {
    hub().WaitNobelAdd(21);
    hub().WaitNobelAdd(22);
    hub().WaitTutorialAdd(5);
    Frames(1);
    // Both scenes were waiting, but one frame opens only the first.
    EXPECT_EQ(openedScenes, (std::vector<std::string>{"ScenarioID:21"}));

    // The first scene is on screen for a while; the queues wait for it.
    engine::Ref<ScenarioWindow> scene = ShowWindow(hub().scenariowindow);
    Frames(3);
    EXPECT_EQ(hub().WaitNobelID, (std::vector<int>{22}));
    engine::Destroy(&scene->gameObject());
    Frames(1);  // the window goes at the end of this frame
    // During this frame the window still held the screen, so scene 22 has to wait for the next
    // one.
    EXPECT_EQ(openedScenes.size(), 1u);
    Frames(1);
    EXPECT_EQ(openedScenes, (std::vector<std::string>{"ScenarioID:21", "ScenarioID:22"}));
    // The page still waits although it was queued before any frame ran, because scenes go first.
    EXPECT_EQ(hub().WaitTutorialID, (std::vector<int>{5}));

    engine::Ref<ScenarioWindow> second = ShowWindow(hub().scenariowindow);
    Frames(2);
    EXPECT_EQ(hub().WaitTutorialID, (std::vector<int>{5}));
    engine::Destroy(&second->gameObject());
    // The window goes in the first of these frames and the page leaves its queue in the second.
    Frames(2);
    EXPECT_TRUE(hub().WaitTutorialID.empty());
}

}  // namespace
}  // namespace game
