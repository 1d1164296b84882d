// Where a block of text sits in its box for each of the nine alignments, in screen pixels (y down).
#pragma once

#include <SDL_rect.h>

#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

// The alignment as shares of the free room: x 0 left, 0.5 centre, 1 right; y 0 top, 0.5 middle, 1 bottom.
Vector2 AlignmentShare(TextAlignment alignment);
// The block's top-left corner in the box, on whole pixels so glyphs stay sharp; a block larger than
// its box spills evenly by the same shares.
Vector2 AlignedTopLeft(Vector2 blockSize, const SDL_FRect& box, TextAlignment alignment);

}  // namespace engine
