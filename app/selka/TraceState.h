// The state line of the trace: where the game stands in one frame, for following a run from outside
// without reading its log.
#pragma once

#include <nlohmann/json.hpp>

namespace selka {

// {"type":"state","frame","scene","timeScale","control","FadeParam","balances","enemies","enemyAt","room"}:
// control and FadeParam are null before the game manager and the screen effects exist; balances hold the
// run's crystals per element and cursed scrap and the account's currencies, under their record field names,
// for the records that exist; enemies counts the room holder's enemies that are switched on (0 without a
// room holder) and enemyAt lists where each of them is, [x, y] of its moving body, in the holder's order;
// room is {"kind": the chosen room's kind, "template": the loaded room's name}, or null between rooms (no
// room chosen, or none loaded). While a heroine exists it also holds "heroine": her position, facing ("left"
// or "right"), the run's life and shields, her revive shields, whether she is dashing, her guns' bullets in
// flight and the run's element gauge (negative toward red, positive toward blue).
nlohmann::json StateLine();

}  // namespace selka
