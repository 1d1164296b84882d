// Builds a room's walkable grid from the colliders on its wall layers ("Ground" by default), so that
// agents avoid exactly what the physics queries treat as walls. Triggers and disabled colliders do
// not block. Circles block their bounding square; the inside of a turned polygon is not filled.
#pragma once

#include "engine/io/IoStatus.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/LayerMask.h"

namespace engine {

IoResult<NavGrid> BuildNavGridFromColliders(const NavGridSettings& settings,
                                            LayerMask walls = LayerMask(1u << LayerMask::kGroundLayer));

}  // namespace engine
