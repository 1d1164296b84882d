// The fill is clamped on the way in, so readers never see a share outside 0..1.
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fill = Mathf::Clamp01(amount);
}

}  // namespace engine
