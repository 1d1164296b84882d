// What a story scene's last command does as the scene closes, kept apart from the player until the
// scenes' rows are played: every scene hands control and the HUD back, except the few listed whose
// last command hands the player a fight or ends the prologue.
#pragma once

namespace game {

// The closing commands by their number in the scenes' rows.
enum class ScenarioClosing {
    ControlBack = 9,  // the HUD and player control come back
    Encounter = 17,   // the room's fight starts behind the encounter window
    TimeWarp = 21,    // the prologue ends in the time warp back to the title
};

ScenarioClosing ClosingOf(int scenarioID);
void RunClosing(ScenarioClosing closing);

}  // namespace game
