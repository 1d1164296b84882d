// Which graphic the pointer lands on. Graphics draw canvas by canvas in sorting order (ties in
// creation order) and within a canvas in hierarchy order, a parent before its children and later
// siblings over earlier ones; the topmost raycastable graphic under the point is hit.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Graphic;

// Every shown graphic, bottom first, into a list the caller keeps (emptied first), so that a per-frame
// walk allocates nothing once the list has grown.
void GraphicsInDrawOrder(std::vector<Graphic*>& ordered);
// The topmost graphic that catches the pointer at a screen point, or null.
Graphic* RaycastTopmost(Vector2 screenPoint);

}  // namespace engine
