// Only well-formed tags of the two known kinds are markup; anything else between '<' and '>' is
// ordinary text and is shown as typed.
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Utf8.h"

namespace engine::RichText {
namespace {

enum class TagKind { NotATag, Color, Sprite };

bool IsAllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

TagKind KindOf(std::string_view body) {
    if (body == "/color" || (body.starts_with("color=") && body.size() > 6)) {
        return TagKind::Color;
    }
    if (body.starts_with("sprite=") && IsAllDigits(body.substr(7))) {
        return TagKind::Sprite;
    }
    return TagKind::NotATag;
}

// Walks the text, handing plain runs and sprite tags to the two callbacks.
template <class OnPlain, class OnSprite>
void Walk(std::string_view text, OnPlain onPlain, OnSprite onSprite) {
    size_t runStart = 0;
    size_t cursor = 0;
    while ((cursor = text.find('<', cursor)) != std::string_view::npos) {
        size_t close = text.find('>', cursor);
        if (close == std::string_view::npos) {
            break;
        }
        TagKind kind = KindOf(text.substr(cursor + 1, close - cursor - 1));
        if (kind == TagKind::NotATag) {
            ++cursor;
            continue;
        }
        onPlain(text.substr(runStart, cursor - runStart));
        if (kind == TagKind::Sprite) {
            onSprite();
        }
        cursor = runStart = close + 1;
    }
    onPlain(text.substr(runStart));
}

}  // namespace

std::string PlainText(std::string_view text) {
    std::string plain;
    Walk(
        text, [&plain](std::string_view run) { plain += run; }, [] {});
    return plain;
}

int VisibleCharacterCount(std::string_view text) {
    int count = 0;
    Walk(
        text, [&count](std::string_view run) { count += Utf8::CodePointCount(run); }, [&count] { ++count; });
    return count;
}

}  // namespace engine::RichText
