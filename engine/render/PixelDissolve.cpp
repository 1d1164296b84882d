// Values outside 0..1 are clamped, so a step past either end settles on it.
#include "engine/render/PixelDissolve.h"

#include "engine/math/Mathf.h"

namespace engine {

void PixelDissolve::SetValue(float value) {
    amount = Mathf::Clamp01(value);
}

}  // namespace engine
