// The blast that circle explosions and delayed bombs end in: its burst, its hit on the heroine and its
// sound. Element colours are looked up clamped into their table, since an element comes from callers.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace game::explosion_blast {

// The element's explosion colour; an element outside the table takes its nearest entry.
engine::Color ExplosionColor(int element);
// Burst of `size` at `center`, the heroine hurt when she stands inside it, and the blast sound when
// `soundOn`; true when she was hit.
bool Blast(engine::Vector2 center, float size, int attack, int element, bool soundOn);

}  // namespace game::explosion_blast
