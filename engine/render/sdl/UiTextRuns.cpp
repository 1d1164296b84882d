// The tag grammar is RichText's, so the runs drawn and the plain text the game measures never
// disagree on what is markup. An unmatched "</color>" leaves the label's own colour in force.
#include "engine/render/sdl/UiTextRuns.h"

#include <charconv>
#include <optional>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

// The parse has to end at the last digit: in "1g" it stops at the g, and the 1 read so far is
// refused.
std::optional<int> HexByte(std::string_view digits) {
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    bool whole = error == std::errc() && end == digits.data() + digits.size();
    return whole ? std::optional<int>(value) : std::nullopt;
}

// "#rrggbb" or "#rrggbbaa"; anything else is not a colour.
std::optional<Color> ParseColor(std::string_view value) {
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 255, so "#rrggbb", which fills just the first three channels, comes out
    // opaque.
    int channels[4] = {0, 0, 0, 255};
    // Digit pairs start at offsets 1, 3 and 5, and at 7 for a nine-character value. The length
    // check above keeps i within the four channels.
    for (size_t i = 0; 1 + 2 * i < value.size(); ++i) {
        std::optional<int> byte = HexByte(value.substr(1 + 2 * i, 2));
        if (!byte) {
            return std::nullopt;
        }
        channels[i] = *byte;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

class RunBuilder {
public:
    // One line is open from the start, so lines.back() is valid before any text arrives and empty
    // markup still gives one empty line.
    explicit RunBuilder(Color baseColor) : colors{baseColor}, lines(1) {}

    // Each break closes the current line, so "a\n\nb" gives three lines with an empty one in the
    // middle. Text after the last break stays on the open line, where the next piece carries on,
    // perhaps in another colour.
    void AddPlain(std::string_view text) {
        size_t lineEnd = text.find('\n');
        while (lineEnd != std::string_view::npos) {
            AddOnLine(text.substr(0, lineEnd));
            lines.emplace_back();
            text.remove_prefix(lineEnd + 1);
            lineEnd = text.find('\n');
        }
        AddOnLine(text);
    }
    void AddSprite() { lines.back().push_back({"", colors.back(), true}); }
    // A value that is no colour pushes the current colour again. Its closing tag then pops that
    // copy and not the colour around it.
    void OpenColor(std::string_view value) { colors.push_back(ParseColor(value).value_or(colors.back())); }
    void CloseColor() {
        if (colors.size() > 1) {
            colors.pop_back();
        }
    }
    // Moves the lines out, so the builder must not be added to afterwards.
    std::vector<TextLine> Take() { return std::move(lines); }

private:
    void AddOnLine(std::string_view text) {
        if (!text.empty()) {
            lines.back().push_back({std::string(text), colors.back(), false});
        }
    }

    std::vector<Color> colors;  // the label's own colour at the bottom, never popped
    std::vector<TextLine> lines;
};

}  // namespace

std::vector<TextLine> ColorRuns(std::string_view markup, Color baseColor) {
    RunBuilder builder(baseColor);
    for (const RichText::Piece& piece : RichText::Pieces(markup)) {
        switch (piece.kind) {
            case RichText::Piece::Kind::Plain:
                builder.AddPlain(piece.text);
                break;
            case RichText::Piece::Kind::ColorOpen:
                builder.OpenColor(piece.text);
                break;
            case RichText::Piece::Kind::ColorClose:
                builder.CloseColor();
                break;
            case RichText::Piece::Kind::Sprite:
                builder.AddSprite();
                break;
        }
    }
    return builder.Take();
}

}  // namespace engine
