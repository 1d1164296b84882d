// A label: its string (markup included), font size, colour and alignment, and how it meets the edges
// of its rectangle: wrapped or not across, cut or not below, and sized to fit between a minimum and a
// maximum. Lengths, plain text and the laid-out lines are read through the markup, as the player sees
// the label.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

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
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Overflow;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool resizeTextForBestFit = false;  // when set, the size is chosen between the two below
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    const std::string& text() const { return content; }
    void SetText(std::string text) { content = std::move(text); }
    std::string PlainText() const;
    int characterCount() const;

    // The lines and size the label shows in its rectangle now, measured in the interface font.
    const TextLayout& Layout();

private:
    TextLayoutSettings Settings();

    std::string content;
    // The last layout and what it was made from: a label laid out again only when one of them changed.
    std::string laidOutContent;
    TextLayoutSettings laidOutSettings;
    TextLayout layout;
    bool hasLayout = false;
};

}  // namespace engine
