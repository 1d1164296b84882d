// The touch input of the run scene with the objects it drives: the tap effect on its own canvas and
// the aim line.
#pragma once

namespace game {

class TouchInputManager;

TouchInputManager& CreateTouchInput();

}  // namespace game
