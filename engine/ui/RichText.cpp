// Only well-formed tags of the two known kinds are markup; anything else between '<' and '>' is
// ordinary text and is shown as typed.
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Utf8.h"

namespace engine::RichText {
namespace {

bool IsAllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The piece a tag body stands for; plain when it is not markup.
Piece TagPiece(std::string_view body) {
    if (body == "/color") {
        return {Piece::Kind::ColorClose, {}};
    }
    if (body.starts_with("color=") && body.size() > 6) {
        return {Piece::Kind::ColorOpen, body.substr(6)};
    }
    if (body.starts_with("sprite=") && IsAllDigits(body.substr(7))) {
        return {Piece::Kind::Sprite, body.substr(7)};
    }
    return {Piece::Kind::Plain, body};
}

// Walks the text, handing every piece in order to the callback.
template <class OnPiece>
void Walk(std::string_view text, OnPiece onPiece) {
    size_t runStart = 0;
    size_t cursor = 0;
    while ((cursor = text.find('<', cursor)) != std::string_view::npos) {
        size_t close = text.find('>', cursor);
        if (close == std::string_view::npos) {
            break;
        }
        Piece tag = TagPiece(text.substr(cursor + 1, close - cursor - 1));
        if (tag.kind == Piece::Kind::Plain) {
            ++cursor;
            continue;
        }
        onPiece(Piece{Piece::Kind::Plain, text.substr(runStart, cursor - runStart)});
        onPiece(tag);
        cursor = runStart = close + 1;
    }
    onPiece(Piece{Piece::Kind::Plain, text.substr(runStart)});
}

}  // namespace

std::vector<Piece> Pieces(std::string_view text) {
    std::vector<Piece> pieces;
    Walk(text, [&pieces](const Piece& piece) { pieces.push_back(piece); });
    return pieces;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    Walk(text, [&plain](const Piece& piece) {
        if (piece.kind == Piece::Kind::Plain) {
            plain += piece.text;
        }
    });
    return plain;
}

int VisibleCharacterCount(std::string_view text) {
    int count = 0;
    Walk(text, [&count](const Piece& piece) {
        if (piece.kind == Piece::Kind::Plain) {
            count += Utf8::CodePointCount(piece.text);
        } else if (piece.kind == Piece::Kind::Sprite) {
            ++count;
        }
    });
    return count;
}

}  // namespace engine::RichText
