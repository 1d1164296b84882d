// Where a mouse position on the window's logical screen (y down, already mapped through the letterbox
// by the renderer) lands as the one pointer: screen pixels with y up. A mouse over the bars beside
// the picture holds the finger at the picture's edge, as a finger cannot leave a phone's screen.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

Vector2 WindowPointer(int logicalX, int logicalY, int logicalWidth, int logicalHeight);

}  // namespace engine
