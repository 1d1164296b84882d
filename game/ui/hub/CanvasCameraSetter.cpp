/*
 * Gives its canvas the main camera on waking, and tries again on each update while the canvas has
 * none.
 */
#include "game/ui/hub/CanvasCameraSetter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

void CanvasCameraSetter::Awake() {
    canvas = GetComponent<engine::Canvas>();
    if (canvas) {
        canvas->worldCamera = engine::Camera::main();
    }
}

void CanvasCameraSetter::Update() {
    if (canvas && !canvas->worldCamera) {
        canvas->worldCamera = engine::Camera::main();
    }
}

}  // namespace game
