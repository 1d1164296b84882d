// The share of an image that its fill amount shows: the image's own left part, as wide as the fill
// amount of its width (a gauge that fills to the right in the image's own frame, turned with it).
#pragma once

#include "engine/render/sdl/UiLayout.h"

namespace engine {

// fillAmount is 0..1 as Image keeps it; at 0 the quad has no width.
ScreenQuad FilledPart(const ScreenQuad& whole, float fillAmount);

}  // namespace engine
