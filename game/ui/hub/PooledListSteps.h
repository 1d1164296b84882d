// The steps the pause window and the list view share for their pooled lists: a list is rebuilt by
// giving every object back and then taking one object per waiting id, one id a frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/hub/UI_Pool.h"

namespace game {

// Moves every object under `container` back under the pool, then lets the pool take all back.
void ReturnListToPool(engine::GameObject* container, UI_Pool* pool);
// An object of the pool's first template under `container`, at the origin and scale 1; null, logged,
// when a part is missing.
engine::GameObject* TakeListObject(UI_Pool* pool, engine::GameObject* container);
// The first waiting id, removed from the list; none when nothing waits.
std::optional<int> TakeFirstWaiting(std::vector<int>& waiting);

}  // namespace game
