// Stacks children from the top down, each at its own height, a spacing apart; optionally each child
// is stretched to the padded width.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool controlChildWidth = false;

    void ArrangeChildren() override;
};

}  // namespace engine
