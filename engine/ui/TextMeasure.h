// How wide a piece of a label is and how far its lines stand apart, at a pixel size. The label layout
// asks only this, so it is computed the same wherever the measures come from.
#pragma once

#include <string_view>

namespace engine {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The width of a run of plain text drawn in one piece.
    virtual int Width(std::string_view text, int pixelSize) = 0;
    // The width of an inline sprite's cell.
    virtual int SpriteWidth(int pixelSize) = 0;
    // The distance from one line's top to the next one's.
    virtual int LineHeight(int pixelSize) = 0;
};

}  // namespace engine
