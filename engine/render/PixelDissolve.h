// A pixel-dissolve effect on its object's image: 0 shows it fully dissolved, 1 whole. The value always
// stays within 0..1.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class PixelDissolve : public Behaviour {
public:
    float value() const { return amount; }
    void SetValue(float value);

private:
    float amount = 1.0f;
};

}  // namespace engine
