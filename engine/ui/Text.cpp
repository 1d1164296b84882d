// Plain text and lengths are derived from the markup on request, so they never go stale; the layout is
// kept and remade whenever the text, the settings or the rectangle's size differ from the last one.
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFont.h"

namespace engine {

std::string Text::PlainText() const {
    return RichText::PlainText(content);
}

int Text::characterCount() const {
    return RichText::VisibleCharacterCount(content);
}

TextLayoutSettings Text::Settings() {
    return {.boxSize = rectTransform().size(),
            .fontSize = fontSize,
            .horizontalOverflow = horizontalOverflow,
            .verticalOverflow = verticalOverflow,
            .isBestFit = resizeTextForBestFit,
            .minSize = resizeTextMinSize,
            .maxSize = resizeTextMaxSize};
}

const TextLayout& Text::Layout() {
    TextLayoutSettings settings = Settings();
    if (!hasLayout || settings != laidOutSettings || content != laidOutContent) {
        layout = LayOutText(content, settings, UiFont::Shared());
        laidOutSettings = settings;
        laidOutContent = content;
        hasLayout = true;
    }
    return layout;
}

}  // namespace engine
