/*
 * Chooses and runs what happens when a story scene ends: ClosingOf looks the scene id up in a
 * short table and RunClosing acts on the answer.
 */
#include "game/ui/battle/ScenarioClosing.h"

#include <array>

#include "game/core/MainManager.h"
#include "game/flow/SceneChanger.h"
#include "game/run/map/EncountWindow.h"
#include "game/ui/battle/BattleUI.h"

namespace game {
namespace {

struct SceneClosing {
    int scenarioID;
    ScenarioClosing closing;
};
// The prologue's steps with enemies hand their fight over as their scene closes; its last scene warps.
constexpr std::array<SceneClosing, 7> kClosings = {{
    {211, ScenarioClosing::Encounter},
    {212, ScenarioClosing::Encounter},
    {213, ScenarioClosing::Encounter},
    {215, ScenarioClosing::Encounter},
    {216, ScenarioClosing::Encounter},
    {217, ScenarioClosing::Encounter},
    {219, ScenarioClosing::TimeWarp},
}};

// Runs for ControlBack alone; the other two closings do not touch these flags here.
void GiveControlBack() {
    MainManager::Required().isPlayerControllEnabled = true;
    // Player control comes back even when there is no HUD to show.
    if (BattleUI::Instance) {
        BattleUI::Instance->isViewUI = true;
    }
}

}  // namespace

// An id that is not in the table counts as an ordinary scene: 213 gives Encounter, while 214,
// which lies between listed ids, gives ControlBack.
ScenarioClosing ClosingOf(int scenarioID) {
    for (const SceneClosing& entry : kClosings) {
        if (entry.scenarioID == scenarioID) {
            return entry.closing;
        }
    }
    return ScenarioClosing::ControlBack;
}

void RunClosing(ScenarioClosing closing) {
    switch (closing) {
        case ScenarioClosing::ControlBack:
            GiveControlBack();
            break;
        case ScenarioClosing::Encounter:
            OpenRoomEncounter();
            break;
        case ScenarioClosing::TimeWarp:
            if (SceneChanger::Instance) {
                SceneChanger::Instance->TimeWarpToMainScene();
            }
            break;
    }
}

}  // namespace game
