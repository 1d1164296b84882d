// Interface marks that sit over something in the play field: the field is drawn by the main camera,
// the interface on canvases, so a world point goes through the camera's screen mapping to reach the
// canvas (a world-space canvas shares the field's coordinates and needs no mapping).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Moves the rectangle's pivot over the world point by its anchored position, so that the canvas's
// own layout keeps it there; without a main camera a screen-space mark stays where it is.
void PlaceOverWorldPoint(engine::RectTransform& rect, engine::Vector2 world);

}  // namespace game
