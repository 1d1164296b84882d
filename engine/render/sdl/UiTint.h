// The colour a graphic is drawn in: its own colour, its alpha narrowed by every enabled canvas group
// at or above it (the product of their alphas).
#pragma once

#include "engine/math/Color.h"

namespace engine {

class Graphic;

Color DrawnColor(const Graphic& graphic);

}  // namespace engine
