// Turns each of its rectangles about its own z axis at a constant speed in unscaled time.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ImageRotater : public engine::Behaviour {
public:
    float RotateSpeed = 0.0f;  // degrees per second
    SELKA_FIELDS(RotateSpeed)

    std::vector<engine::Ref<engine::RectTransform>> TargetRect;  // wired by the window's code

protected:
    void Update() override;
};

}  // namespace game
