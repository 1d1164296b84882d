// Cameras keep a list of themselves in creation order, so the main camera is found without a search of
// every object. The z of a converted point is its depth in front of the camera.
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// The constructor and destructor keep a shared list of live cameras, which main() walks until one
// qualifies. The size of the view comes from orthographicSize and aspect(), used alike by
// visibleArea() and the two viewport conversions. The screen conversions only add pixel scaling on
// top of those. The position is read afresh on each call, so a moved camera needs no update step.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() : pixelWidth(Application::screenWidth()), pixelHeight(Application::screenHeight()) {
    Cameras().push_back(this);
}

Camera::~Camera() {
    // The list holds plain pointers, so a camera left in it would have main() call into a
    // destroyed object.
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    for (Camera* camera : Cameras()) {
        if (camera->isActiveAndEnabled() && camera->CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::aspect() const {
    // A screen of zero height counts as square, which avoids dividing by zero; 1920 by 1080 gives
    // about 1.78.
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

ViewRect Camera::visibleArea() const {
    Vector2 centre = transform().position();
    Vector2 half{orthographicSize * aspect(), orthographicSize};
    return {centre - half, centre + half};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 eye = transform().position();
    float height = 2.0f * orthographicSize;
    // The added 0.5 puts the camera's position mid-view: with size 5, aspect 2 and the eye at x 0,
    // world x 5 gives 5 / 20 + 0.5 = 0.75.
    return {(world.x - eye.x) / (height * aspect()) + 0.5f, (world.y - eye.y) / height + 0.5f,
            world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector3 eye = transform().position();
    float height = 2.0f * orthographicSize;
    return {eye.x + (viewport.x - 0.5f) * height * aspect(), eye.y + (viewport.y - 0.5f) * height,
            eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth), viewport.y * static_cast<float>(pixelHeight),
            viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // Both sizes are raised to at least one pixel so that the divisions below stay defined.
    float width = static_cast<float>(std::max(pixelWidth, 1));
    float height = static_cast<float>(std::max(pixelHeight, 1));
    return ViewportToWorldPoint({screen.x / width, screen.y / height, screen.z});
}

std::vector<std::string> Camera::ActiveVolumeProfiles() const {
    std::vector<std::string> profiles;
    if (!postProcessingEnabled) {
        return profiles;
    }
    for (PostProcessVolume* volume : FindObjectsOfType<PostProcessVolume>()) {
        if (volume->isActiveAndEnabled()) {
            profiles.push_back(volume->profile);
        }
    }
    return profiles;
}

}  // namespace engine
