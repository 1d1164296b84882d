// A sprite drawn in a widget's rectangle, possibly only partly: the fill amount, 0 to 1, is the
// share shown (a gauge or a hold-to-confirm fill).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    // The sprite's id as the renderer names it; empty draws a plain rectangle of the colour.
    std::string sprite;

    float fillAmount() const { return fill; }
    void SetFillAmount(float amount);  // clamped to 0..1

private:
    float fill = 1.0f;
};

}  // namespace engine
