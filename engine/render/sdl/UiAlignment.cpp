// The nine alignments are three columns by three rows in declaration order, so the share is read off
// the enum's position rather than spelled out nine times.
#include "engine/render/sdl/UiAlignment.h"

#include <cmath>

namespace engine {

Vector2 AlignmentShare(TextAlignment alignment) {
    int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

Vector2 AlignedTopLeft(Vector2 blockSize, const SDL_FRect& box, TextAlignment alignment) {
    Vector2 share = AlignmentShare(alignment);
    return {std::floor(box.x + (box.w - blockSize.x) * share.x),
            std::floor(box.y + (box.h - blockSize.y) * share.y)};
}

}  // namespace engine
