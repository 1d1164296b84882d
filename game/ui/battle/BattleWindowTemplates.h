// The window templates of the battle HUD's subsystem (cut-in, scenario, continue, results, boss rush).
#pragma once

namespace game {

// Registers them under "UI/MainUI/" + name; registering again replaces them.
void RegisterBattleWindowTemplates();

}  // namespace game
