// The blast that circle explosions, delayed bombs and missiles end in: its burst, its hit on the heroine
// and its sound.
#pragma once

#include "engine/math/Vector2.h"

namespace game::explosion_blast {

// Burst of `size` at `center`, the heroine hurt when she stands inside it, and the blast sound when
// `soundOn`; true when she was hit.
bool Blast(engine::Vector2 center, float size, int attack, int element, bool soundOn);

}  // namespace game::explosion_blast
