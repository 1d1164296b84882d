// Plain text and lengths are derived from the markup on request, so they never go stale.
#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace engine {

std::string Text::PlainText() const {
    return RichText::PlainText(content);
}

int Text::characterCount() const {
    return RichText::VisibleCharacterCount(content);
}

}  // namespace engine
