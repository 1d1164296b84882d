// The markup a text may carry: colour spans "<color=#ff5050>...</color>" and inline sprites
// "<sprite=3>". The markup stays in the text; these helpers read the text as the player sees it.
#pragma once

#include <string>
#include <string_view>

namespace engine::RichText {

// The text without its markup; an inline sprite leaves nothing behind.
std::string PlainText(std::string_view text);
// Characters the player sees: those of the plain text plus one per inline sprite.
int VisibleCharacterCount(std::string_view text);

}  // namespace engine::RichText
