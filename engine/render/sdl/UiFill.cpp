// Cut along the image's own edges, not the screen's, so a turned gauge still fills along its length.
#include "engine/render/sdl/UiFill.h"

namespace engine {

ScreenQuad FilledPart(const ScreenQuad& whole, float fillAmount) {
    return {{whole.lowerLeft(), whole.upperLeft(), Lerp(whole.upperLeft(), whole.upperRight(), fillAmount),
             Lerp(whole.lowerLeft(), whole.lowerRight(), fillAmount)}};
}

}  // namespace engine
