// The root of a tree of widgets. A screen-space canvas covers the screen at its reference resolution,
// one canvas unit per screen pixel with its lower-left corner at (0, 0); a world-space canvas sits in
// the world like any object and maps the pointer through the main camera (or its own mapping).
// Canvases draw in sorting order (ties in creation order), each as one layer over the lower ones.
// Every canvas that is active and enabled is on a list kept as canvases come and go, so that drawing
// and pointing find them each frame without walking the scene.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // The layer a renderer draws the canvas in, before its sorting order; the camera it draws through.
    std::string sortingLayerName = "Default";
    Ref<Camera> worldCamera;
    // For world-space canvases: maps a screen point to the world; unset, the main camera does.
    std::function<Vector2(Vector2 screenPoint)> screenToWorld;

    Canvas();
    ~Canvas() override;

    // The active and enabled canvases, bottom layer first, into a list the caller keeps (emptied first).
    static void EnabledInDrawOrder(std::vector<Canvas*>& ordered);

    RectTransform& rectTransform();
    // The world point under a screen point; nothing for a world-space canvas without a mapping or camera.
    std::optional<Vector2> ScreenToWorld(Vector2 screenPoint) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the transforms of every rectangle under this canvas in step with their anchors.
    void LateUpdate() override;

private:
    uint64_t creationNumber;                  // breaks ties of sorting order
    std::vector<RectTransform*> syncedRects;  // kept between frames, so that the walk allocates nothing
};

}  // namespace engine
