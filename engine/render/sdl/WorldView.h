// How a camera's view lands on the logical screen: the camera's visible area stretched over the whole
// screen, world y up turned into screen y down. Plain maths, so it holds without a display.
#pragma once

#include <SDL.h>

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

struct WorldView {
    Vector2 eye;            // the world point at the centre of the screen
    Vector2 pixelsPerUnit;  // per axis, as the camera's aspect may differ from the screen's
    Vector2 screenSize;     // logical pixels

    static WorldView Of(const Camera& camera, int logicalWidth, int logicalHeight);
    // orthographicSize is half the view's height in world units; aspect its width over height.
    static WorldView Make(Vector2 eye, float orthographicSize, float aspect, int logicalWidth,
                          int logicalHeight);

    SDL_FPoint ToScreen(Vector2 world) const;
    // A world length as screen pixels, measured along y (the axis the orthographic size is given on).
    float ToPixels(float worldLength) const { return worldLength * pixelsPerUnit.y; }
};

}  // namespace engine
