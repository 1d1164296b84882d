// The prologue played on the generated tutorial rooms from a fresh save to the title: what each step's
// room holds, each step without enemies left through its gate, each step with enemies ended by
// clearing its room behind the encounter window, and the last scene's time warp back to the title.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/AccessObject.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/run/map/EncountWindow.h"
#include "game/ui/battle/ScenarioWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "tests/game/flow/SceneFlowFixture.h"

namespace game {
namespace {

// How each step ends, with the number of small enemies its room is built with.
enum class StepEnd { Gate, Clear, TimeWarp };
struct Step {
    int enemies;
    StepEnd end;
};
const Step kSteps[] = {
    {0, StepEnd::Gate},  {4, StepEnd::Clear}, {6, StepEnd::Clear}, {7, StepEnd::Clear}, {0, StepEnd::Gate},
    {2, StepEnd::Clear}, {4, StepEnd::Clear}, {6, StepEnd::Clear}, {0, StepEnd::Gate},  {0, StepEnd::TimeWarp},
};
constexpr int kFirstStepScene = 210;
constexpr int kStepFrames = 900;
constexpr int kTimeWarpFrames = 1800;

class PrologueWalkthroughTest : public SceneFlowFixture {
protected:
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) {
            runtime->Step();
        }
        return done();
    }
    // The step's set-up has ended with its story scene on screen.
    bool StepUntilSceneShows(int scenarioID) {
        return StepUntil(
            [this, scenarioID] {
                ScenarioWindow* scene = MainUI_Root::Required().scenariowindow.get();
                return !changer().isSequenceRunning() && scene && scene->isOpen && scene->ScenarioID == scenarioID;
            },
            kStepFrames);
    }
    static std::vector<AccessObject*> Gates() {
        std::vector<AccessObject*> gates;
        for (AccessObject* object : engine::FindObjectsOfType<AccessObject>()) {
            if (object->accesstype == AccessObject::AccessType::Gate) {
                gates.push_back(object);
            }
        }
        return gates;
    }
    static int Enemies() {
        return static_cast<int>(MapManager::Required().EnemyObjRoot->children().size());
    }
    static bool EncounterShown() {
        EncountWindow* window = MainUI_Root::Required().encountwindow.get();
        return window && window->gameObject().activeSelf() && window->isOpen;
    }

    void LeaveThroughTheGate() {
        std::vector<AccessObject*> gates = Gates();
        ASSERT_EQ(gates.size(), 1u);
        EXPECT_FALSE(AccessObject::isGateLock);
        gates[0]->Access();
    }
    // The scene's close hands the fight over behind the encounter window; the room, once empty, ends
    // the step, and not before.
    void ClearTheRoom(int step) {
        ASSERT_TRUE(EncounterShown());
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_FALSE(MainManager::Required().isPlayerControllEnabled);
        EXPECT_TRUE(MapManager::Required().isEnemyDestroyWait);
        MainUI_Root::Required().encountwindow->FightButtonPush();
        EXPECT_TRUE(MainManager::Required().isPlayerControllEnabled);
        runtime->RunFrames(30);
        EXPECT_EQ(GameSetting::Required().PrologueFrag, step + 1);
        engine::DestroyChildren(MapManager::Required().EnemyObjRoot.get());
    }
};

TEST_F(PrologueWalkthroughTest, AFreshSavePlaysEveryStepAndTheTimeWarpToTheTitle) {
    BootWithPrologueFrag(0);
    StepUntilScene(SceneChanger::kMainScene, kStepFrames);
    ASSERT_EQ(activeScene(), SceneChanger::kMainScene);
    for (int step = 0; step < static_cast<int>(std::size(kSteps)); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_TRUE(StepUntilSceneShows(step + kFirstStepScene));
        EXPECT_EQ(GameSetting::Required().PrologueFrag, step + 1);
        EXPECT_EQ(Enemies(), kSteps[step].enemies);
        EXPECT_EQ(Gates().size(), kSteps[step].end == StepEnd::Gate ? 1u : 0u);

        MainUI_Root::Required().scenariowindow->WindowClose();
        switch (kSteps[step].end) {
            case StepEnd::Gate:
                EXPECT_TRUE(MainManager::Required().isPlayerControllEnabled);
                EXPECT_FALSE(EncounterShown());
                LeaveThroughTheGate();
                break;
            case StepEnd::Clear:
                ClearTheRoom(step);
                break;
            case StepEnd::TimeWarp:
                EXPECT_TRUE(changer().isSequenceRunning());
                break;
        }
        if (HasFatalFailure()) {
            return;
        }
    }
    ASSERT_TRUE(StepUntil(
        [this] { return activeScene() == SceneChanger::kTitleScene && !changer().isSequenceRunning(); },
        kTimeWarpFrames));
    EXPECT_EQ(GameSetting::Required().PrologueFrag, 999);
    EXPECT_EQ(Stored("GameSettingData").value("PrologueFrag", 0), 999);
}

}  // namespace
}  // namespace game
