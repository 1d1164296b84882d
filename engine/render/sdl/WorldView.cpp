// The view is 2 x orthographicSize high and aspect times that wide, centred on the camera.
#include "engine/render/sdl/WorldView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

// Maps world points to logical pixels in two steps: Of and Make work out the scale per axis once,
// and ToScreen applies it to each point.
WorldView WorldView::Of(const Camera& camera, int logicalWidth, int logicalHeight) {
    return Make(camera.transform().position(), camera.orthographicSize, camera.aspect(), logicalWidth,
                logicalHeight);
}

WorldView WorldView::Make(Vector2 eye, float orthographicSize, float aspect, int logicalWidth,
                          int logicalHeight) {
    // Must not be zero, nor may aspect, since both divide below. Size 5, aspect 0.5 on 1000 x 2000
    // gives 1000 / 5 = 200 and 2000 / 10 = 200 pixels per unit.
    const float viewHeight = 2.0f * orthographicSize;
    const Vector2 screen{static_cast<float>(logicalWidth), static_cast<float>(logicalHeight)};
    return {eye, {screen.x / (viewHeight * aspect), screen.y / viewHeight}, screen};
}

SDL_FPoint WorldView::ToScreen(Vector2 world) const {
    return {screenSize.x * 0.5f + (world.x - eye.x) * pixelsPerUnit.x,
            screenSize.y * 0.5f - (world.y - eye.y) * pixelsPerUnit.y};
}

}  // namespace engine
