// An orthographic 2D camera looking along +z: its view is 2 x orthographicSize high and aspect times
// that wide, centred on its position. Conversions between world, viewport (0..1) and screen pixels
// use the camera's screen size, which the window or the driver sets. Rotation of the camera is ignored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ViewRect {
    Vector2 min;
    Vector2 max;
    bool Overlaps(const ViewRect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

class Camera : public Behaviour {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Black();
    int pixelWidth;  // the screen's size when the camera was made
    int pixelHeight;
    bool bloomEnabled = false;
    // The post-processing layer: while it is off no volume takes effect.
    bool postProcessingEnabled = false;

    Camera();
    ~Camera() override;

    // The first active and enabled camera tagged "MainCamera", in creation order; null when none is.
    static Camera* main();

    float aspect() const;  // width over height of the screen
    ViewRect visibleArea() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The profiles of the active and enabled post-processing volumes, while the layer is on.
    std::vector<std::string> ActiveVolumeProfiles() const;
};

// A post-processing look (a colour grade, a vignette) named by its profile; switched on and off with
// its object, and applied by every camera whose post-processing layer is on.
class PostProcessVolume : public Behaviour {
public:
    std::string profile;
    float weight = 1.0f;
};

}  // namespace engine
