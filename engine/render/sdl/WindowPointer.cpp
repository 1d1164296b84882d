/*
 * Clamps the mouse to the logical screen, edges included, then flips y: on a 960-high screen, 0
 * becomes 960.
 */
#include "engine/render/sdl/WindowPointer.h"

#include <algorithm>

namespace engine {

Vector2 WindowPointer(int logicalX, int logicalY, int logicalWidth, int logicalHeight) {
    const int x = std::clamp(logicalX, 0, logicalWidth);
    const int y = std::clamp(logicalY, 0, logicalHeight);
    return {static_cast<float>(x), static_cast<float>(logicalHeight - y)};
}

}  // namespace engine
