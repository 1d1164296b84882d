// Keeps a canvas drawing through the current main camera: a scene change replaces the camera, and the
// canvas, kept across the change, would otherwise be left without one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace game {

class CanvasCameraSetter : public engine::Behaviour {
public:
    // The canvas of the same object.
    engine::Ref<engine::Canvas> canvas;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
