// A label: its string (markup included), font size, colour and alignment. Lengths and plain text
// are read through the markup, as the player sees the label.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    int fontSize = 36;
    TextAlignment alignment = TextAlignment::UpperLeft;

    const std::string& text() const { return content; }
    void SetText(std::string text) { content = std::move(text); }
    std::string PlainText() const;
    int characterCount() const;

private:
    std::string content;
};

}  // namespace engine
