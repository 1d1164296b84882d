// A round 2D light at its object's position: full intensity at the centre, fading out by `radius`.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Light2D : public Behaviour {
public:
    Color color = Color::White();
    float intensity = 1.0f;
    float radius = 1.0f;  // world units
    SELKA_FIELDS(intensity, radius)

    Vector2 position() const;
};

}  // namespace engine
