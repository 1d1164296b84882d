// How a label's text is broken into lines and sized to its rectangle: wrapping at word boundaries (a
// word longer than a line is broken between characters), cutting the lines that do not fit under each
// other, and best fit, the largest size in a range at which the whole text fits. The result depends
// only on the text, the settings and the measures, so it is the same headless and in the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
    Vector2 boxSize;  // the label's rectangle, in the units of its font size
    int fontSize = 36;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Overflow;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    // When set, the size is chosen in [minSize, maxSize] and fontSize is unused: the largest size at
    // which the text fits keeping its words whole, else the largest at which it fits, else minSize.
    bool isBestFit = false;
    int minSize = 10;
    int maxSize = 40;

    bool operator==(const TextLayoutSettings&) const = default;
};

struct TextLayout {
    int fontSize = 0;                // the size the label is drawn at
    int lineHeight = 0;              // at that size
    std::vector<std::string> lines;  // the plain text of each line shown, without its markup
    std::vector<int> lineWidths;     // of each line shown, as it is drawn
    std::string markup;              // the shown lines, markup kept, joined by line breaks
    bool isTruncated = false;        // lines were cut off below the rectangle
    bool isWordBroken = false;       // a word too wide for a line was broken between characters

    // Every line shown fits the box, across and down.
    bool FitsIn(Vector2 boxSize) const;
};

TextLayout LayOutText(std::string_view markup, const TextLayoutSettings& settings, TextMeasure& measure);

}  // namespace engine
