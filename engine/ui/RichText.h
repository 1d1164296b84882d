// The markup a text may carry: colour spans "<color=#ff5050>...</color>" and inline sprites
// "<sprite=3>". The markup stays in the text; these helpers read the text as the player sees it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::RichText {

// One piece of a marked-up text, in reading order.
struct Piece {
    enum class Kind { Plain, ColorOpen, ColorClose, Sprite };
    Kind kind = Kind::Plain;
    std::string_view text;  // the plain run, the colour's value ("#ff5050") or the sprite's number
};

// The text cut into plain runs and markup tags; what is not well-formed markup stays in the runs.
std::vector<Piece> Pieces(std::string_view text);

// The text without its markup; an inline sprite leaves nothing behind.
std::string PlainText(std::string_view text);
// Characters the player sees: those of the plain text plus one per inline sprite.
int VisibleCharacterCount(std::string_view text);

}  // namespace engine::RichText
