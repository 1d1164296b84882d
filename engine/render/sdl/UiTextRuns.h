// A label's markup read as the player sees it: lines of runs, each run one colour. A colour span
// "<color=#rrggbb>" or "<color=#rrggbbaa>" colours its text until its "</color>"; spans nest; a value
// that is not such a colour keeps the colour around it. An inline sprite is a run of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextRun {
    std::string text;  // empty for an inline sprite
    Color color;
    bool isSprite = false;

    bool operator==(const TextRun&) const = default;
};

using TextLine = std::vector<TextRun>;

// One line per line break of the text; a line may hold no run at all.
std::vector<TextLine> ColorRuns(std::string_view markup, Color baseColor);

}  // namespace engine
