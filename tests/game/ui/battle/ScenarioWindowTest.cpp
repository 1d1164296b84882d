// The scenario player marks each scene read as it starts it; a scene read before runs straight to its
// end unless it is forced, or a boss scene while the options keep boss scenes. While a scene is on
// screen the hub's story queue waits, and the scene's close lets the next one through.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/ConfigHolder.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/EncountWindow.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/battle/ScenarioClosing.h"
#include "game/ui/battle/ScenarioWindow.h"
#include "tests/game/ui/hub/HubFixture.h"

namespace game {
namespace {

constexpr int kScene = 30;

class ScenarioWindowTest : public HubFixture {
protected:
    static int& readMark(int id) {
        return UnlockManager::Required().ScenarioFragList[static_cast<size_t>(id)];
    }
    static bool& control() { return MainManager::Required().isPlayerControllEnabled; }
};

TEST_F(ScenarioWindowTest, AReadSceneRunsToItsEndUnlessForcedOrAKeptBossScene) {
    struct Case {
        const char* name;
        bool wasRead;
        bool isBossEvent;
        bool isForseEvent;
        bool isBossEventSkip;
        bool fastForward;
    };
    const Case cases[] = {
        {"new scene", false, false, false, true, false},
        {"read scene", true, false, false, true, true},
        {"read scene, forced", true, false, true, true, false},
        {"read boss scene, boss scenes skipped", true, true, false, true, true},
        {"read boss scene, boss scenes kept", true, true, false, false, false},
        {"read boss scene, forced", true, true, true, true, false},
        {"new boss scene, boss scenes skipped", false, true, false, true, false},
    };
    engine::GameObject* hudObject = engine::GameObject::Create("HUD");
    BattleUI* hud = hudObject->AddComponent<BattleUI>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        readMark(kScene) = c.wasRead ? 1 : 0;
        ConfigHolder::Required().isBossEventSkip = c.isBossEventSkip;
        control() = false;
        hud->isViewUI = false;

        hub().ScenarioWindowOpen(kScene, c.isBossEvent, c.isForseEvent);
        engine::Ref<ScenarioWindow> window = hub().scenariowindow;
        ASSERT_TRUE(window);
        EXPECT_EQ(readMark(kScene), 1);
        EXPECT_EQ(window->isOpen, !c.fastForward);
        // A scene that ran to its end gave back what its last commands give back.
        EXPECT_EQ(control(), c.fastForward);
        EXPECT_EQ(hud->isViewUI, c.fastForward);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(hub().scenariowindow), !c.fastForward);
        if (window) {
            engine::Destroy(&window->gameObject());
            Frames(1);
        }
    }
}

TEST_F(ScenarioWindowTest, APlayingSceneShowsItsIdAndTakesControlAway) {
    control() = true;
    hub().ScenarioWindowOpen(kScene, false, false);
    ScenarioWindow& window = *hub().scenariowindow;
    EXPECT_EQ(window.ScenarioID, kScene);
    EXPECT_EQ(window.ScenarioIDText->text(), "30");
    EXPECT_FALSE(control());
}

TEST_F(ScenarioWindowTest, ALiveSceneHoldsTheQueueAndItsCloseReleasesIt) {
    hub().WaitNobelAdd(31);
    hub().WaitNobelAdd(32);
    Frames(1);
    engine::Ref<ScenarioWindow> first = hub().scenariowindow;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ScenarioID, 31);
    Frames(30);
    EXPECT_EQ(hub().WaitNobelID, (std::vector<int>{32}));

    PressBack();
    EXPECT_FALSE(first->isOpen);
    EXPECT_TRUE(control());
    Frames(30);  // the close animation ends and destroys the window
    EXPECT_FALSE(first);
    ASSERT_TRUE(hub().scenariowindow);
    EXPECT_EQ(hub().scenariowindow->ScenarioID, 32);
    EXPECT_TRUE(hub().WaitNobelID.empty());
}

TEST_F(ScenarioWindowTest, ATapClosesTheSceneOnce) {
    hub().ScenarioWindowOpen(kScene, false, true);
    ScenarioWindow& window = *hub().scenariowindow;
    engine::Button* tapArea = window.transform().Find("TapArea")->gameObject().GetComponent<engine::Button>();
    tapArea->onClick.Invoke();
    EXPECT_FALSE(window.isOpen);
    EXPECT_TRUE(control());
    control() = false;  // a later step took control; a second tap must not hand it back
    tapArea->onClick.Invoke();
    EXPECT_FALSE(control());
}

// The prologue's scenes 210 to 219: its steps with enemies (1 to 3, 5 to 7) hand their fight over, its
// last scene warps; the steps left through a gate, and every scene past the prologue's, give control
// back.
TEST(ScenarioClosingTest, TheProloguesScenesCloseByWhatTheirStepNeeds) {
    struct Case {
        int scenarioID;
        ScenarioClosing closing;
    };
    const Case cases[] = {
        {209, ScenarioClosing::ControlBack}, {210, ScenarioClosing::ControlBack},
        {211, ScenarioClosing::Encounter},   {213, ScenarioClosing::Encounter},
        {214, ScenarioClosing::ControlBack}, {215, ScenarioClosing::Encounter},
        {217, ScenarioClosing::Encounter},   {218, ScenarioClosing::ControlBack},
        {219, ScenarioClosing::TimeWarp},    {220, ScenarioClosing::ControlBack},
        {223, ScenarioClosing::ControlBack},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClosingOf(c.scenarioID), c.closing) << c.scenarioID;
    }
}

TEST_F(ScenarioWindowTest, AFightScenesCloseOpensTheEncounterWithTimeAndControlStopped) {
    hub().ScenarioWindowOpen(211, false, true);
    hub().scenariowindow->WindowClose();
    Frames(1);
    ASSERT_TRUE(hub().encountwindow);
    EXPECT_TRUE(hub().encountwindow->isOpen);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(control());
}

}  // namespace
}  // namespace game
