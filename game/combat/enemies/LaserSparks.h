// The spark trail both lasers leave along a line when they end: one small particle for every
// 0.05 units of the line, each at a random point of its inner nine tenths.
#pragma once

#include "engine/math/Vector2.h"

namespace game::laser_sparks {

// Nothing without an effect manager; a line too long for the room is trailed only over its first
// beam reach, so a stray point cannot burst thousands of particles in one frame.
void EmitAlong(engine::Vector2 from, engine::Vector2 to, int element);

}  // namespace game::laser_sparks
