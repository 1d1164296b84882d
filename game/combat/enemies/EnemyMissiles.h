// What the two enemy missiles share: their colours by element, the burst at launch and the explosion
// they end in. An element outside the colour tables is refused once, at launch, so every later lookup
// stays inside them.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace game::enemy_missiles {

inline constexpr float kTrailStartWidth = 0.08f;

// The element itself when the colour tables know it; otherwise 0, with a log line naming the caller.
int KnownElement(int element, const char* missile);
// The burst a missile leaves where it is launched.
void LaunchBurst(engine::Vector2 at, float explosionSize, int element);
// The sprite and trail colours of a missile in flight; either renderer may be missing.
void FlightLook(engine::SpriteRenderer* sprite, engine::TrailRenderer* trail, int element);
// The explosion: the shared blast, and the sprite fading out.
void Explode(engine::Vector2 at, float explosionSize, int attack, int element,
             engine::SpriteRenderer* sprite);

}  // namespace game::enemy_missiles
