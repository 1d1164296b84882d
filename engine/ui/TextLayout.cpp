// The text is read as units the player sees one by one (a character, a space, a line break, an inline
// sprite) and the colour tags between them, which take no room but must survive every cut so that the
// colours of later lines stay right. A line is measured as the window draws it: run by run between tags.
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct Unit {
    enum class Kind { Char, Space, Break, Tag, Sprite };
    Kind kind = Kind::Char;
    std::string text;  // the markup it stands for
};

using Line = std::vector<size_t>;  // indices of units

void AddPlainUnits(std::string_view text, std::vector<Unit>& units) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start + 1;
        while (end < text.size() && !Utf8::StartsCharacter(text[end])) {
            ++end;
        }
        std::string_view character = text.substr(start, end - start);
        Unit::Kind kind = character == "\n"  ? Unit::Kind::Break
                          : character == " " ? Unit::Kind::Space
                                             : Unit::Kind::Char;
        units.push_back({kind, std::string(character)});
        start = end;
    }
}

std::vector<Unit> Units(std::string_view markup) {
    std::vector<Unit> units;
    for (const RichText::Piece& piece : RichText::Pieces(markup)) {
        switch (piece.kind) {
            case RichText::Piece::Kind::Plain:
                AddPlainUnits(piece.text, units);
                break;
            case RichText::Piece::Kind::ColorOpen:
                units.push_back({Unit::Kind::Tag, "<color=" + std::string(piece.text) + ">"});
                break;
            case RichText::Piece::Kind::ColorClose:
                units.push_back({Unit::Kind::Tag, "</color>"});
                break;
            case RichText::Piece::Kind::Sprite:
                units.push_back({Unit::Kind::Sprite, "<sprite=" + std::string(piece.text) + ">"});
                break;
        }
    }
    return units;
}

bool IsContent(const Unit& unit) {
    return unit.kind == Unit::Kind::Char || unit.kind == Unit::Kind::Sprite;
}

Line Joined(const Line& first, const Line& second) {
    Line joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

// Breaks the units into lines at one size: at every line break and, when wrapping, before a word that
// would run past the width; the spaces where a line is broken are dropped.
class LineBreaker {
public:
    LineBreaker(const std::vector<Unit>& units, TextMeasure& measure, int pixelSize, float maxWidth)
        : units(units), measure(measure), pixelSize(pixelSize), maxWidth(maxWidth) {}

    std::vector<Line> Break(bool isWrapping) {
        size_t start = 0;
        while (start <= units.size()) {
            size_t end = start;
            while (end < units.size() && units[end].kind != Unit::Kind::Break) {
                ++end;
            }
            if (isWrapping) {
                WrapParagraph(start, end);
            } else {
                for (size_t i = start; i < end; ++i) {
                    line.push_back(i);
                }
            }
            lines.push_back(std::move(line));
            line.clear();
            start = end + 1;
        }
        return std::move(lines);
    }

    bool hasBrokenWord() const { return isWordBroken; }

    int Width(const Line& measured) const {
        int width = 0;
        std::string run;
        auto flush = [&] {
            width += measure.Width(run, pixelSize);
            run.clear();
        };
        for (size_t index : measured) {
            const Unit& unit = units[index];
            if (unit.kind == Unit::Kind::Char || unit.kind == Unit::Kind::Space) {
                run += unit.text;
                continue;
            }
            flush();
            width += unit.kind == Unit::Kind::Sprite ? measure.SpriteWidth(pixelSize) : 0;
        }
        flush();
        return width;
    }

private:
    bool Fits(const Line& candidate) const { return static_cast<float>(Width(candidate)) <= maxWidth; }

    bool HasContent(const Line& candidate) const {
        return std::any_of(candidate.begin(), candidate.end(),
                           [this](size_t index) { return IsContent(units[index]); });
    }

    // The colour tags among the pending spaces, which move on to the next line when the spaces go.
    Line PendingTags() const {
        Line tags;
        std::copy_if(pending.begin(), pending.end(), std::back_inserter(tags),
                     [this](size_t index) { return units[index].kind == Unit::Kind::Tag; });
        return tags;
    }

    void WrapParagraph(size_t start, size_t end) {
        size_t index = start;
        while (index < end) {
            size_t wordEnd = index;
            while (wordEnd < end && units[wordEnd].kind != Unit::Kind::Space) {
                ++wordEnd;
            }
            if (wordEnd == index) {
                pending.push_back(index++);
                continue;
            }
            Line word;
            for (; index < wordEnd; ++index) {
                word.push_back(index);
            }
            PlaceWord(std::move(word));
        }
        Line withSpaces = Joined(line, pending);
        if (Fits(withSpaces)) {
            line = std::move(withSpaces);
        }
        pending.clear();
    }

    void PlaceWord(Line word) {
        while (true) {
            Line candidate = Joined(Joined(line, pending), word);
            if (Fits(candidate)) {
                line = std::move(candidate);
                pending.clear();
                return;
            }
            if (HasContent(line)) {
                lines.push_back(std::move(line));
                line = PendingTags();
                pending.clear();
                continue;
            }
            line = Joined(line, PendingTags());
            pending.clear();
            if (Fits(Joined(line, word))) {
                line = Joined(line, word);
                return;
            }
            word = BreakWord(std::move(word));
            if (!HasContent(word)) {
                line = Joined(line, word);
                return;
            }
        }
    }

    // Puts the longest head of the word that fits on the current line (at least one character, so that
    // a narrow box still shows every character) and returns the rest; the line ends there when a rest
    // is left to show.
    Line BreakWord(Line word) {
        size_t taken = 0;
        while (!IsContent(units[word[taken]])) {
            ++taken;
        }
        ++taken;
        while (taken < word.size() && Fits(Joined(line, Line(word.begin(), word.begin() + taken + 1)))) {
            ++taken;
        }
        line.insert(line.end(), word.begin(), word.begin() + taken);
        Line rest(word.begin() + taken, word.end());
        if (HasContent(rest)) {
            lines.push_back(std::move(line));
            line.clear();
            isWordBroken = true;
        }
        return rest;
    }

    const std::vector<Unit>& units;
    TextMeasure& measure;
    int pixelSize;
    float maxWidth;
    std::vector<Line> lines;
    Line line;
    Line pending;  // spaces (and the tags among them) waiting for the next word
    bool isWordBroken = false;
};

// A layout before its lines' markup is joined, so that cutting lines never has to search the markup.
struct Draft {
    TextLayout layout;
    std::vector<std::string> markupLines;
};

Draft LayOutAtSize(const std::vector<Unit>& units, const TextLayoutSettings& settings, TextMeasure& measure,
                   int pixelSize) {
    LineBreaker breaker(units, measure, pixelSize, settings.boxSize.x);
    Draft draft;
    draft.layout.fontSize = pixelSize;
    draft.layout.lineHeight = measure.LineHeight(pixelSize);
    if (units.empty()) {
        return draft;
    }
    for (const Line& line : breaker.Break(settings.horizontalOverflow == HorizontalWrapMode::Wrap)) {
        std::string plain;
        std::string markup;
        for (size_t index : line) {
            const Unit& unit = units[index];
            if (unit.kind == Unit::Kind::Char || unit.kind == Unit::Kind::Space) {
                plain += unit.text;
            }
            markup += unit.text;
        }
        draft.layout.lines.push_back(std::move(plain));
        draft.layout.lineWidths.push_back(breaker.Width(line));
        draft.markupLines.push_back(std::move(markup));
    }
    draft.layout.isWordBroken = breaker.hasBrokenWord();
    return draft;
}

// Keeps the lines that fit under each other in the box's height.
void Truncate(Draft& draft, float boxHeight) {
    TextLayout& layout = draft.layout;
    size_t kept = 0;
    while (kept < layout.lines.size() &&
           static_cast<float>((kept + 1) * static_cast<size_t>(layout.lineHeight)) <= boxHeight) {
        ++kept;
    }
    layout.isTruncated = kept < layout.lines.size();
    layout.lines.resize(kept);
    layout.lineWidths.resize(kept);
    draft.markupLines.resize(kept);
}

// The largest size at which the text fits with every word whole; failing that, the largest at which it
// fits at all; failing that, the smallest.
Draft BestFit(const std::vector<Unit>& units, const TextLayoutSettings& settings, TextMeasure& measure) {
    const int smallest = std::max(1, std::min(settings.minSize, settings.maxSize));
    std::optional<Draft> withBrokenWords;
    for (int size = std::max(smallest, settings.maxSize); size >= smallest; --size) {
        Draft draft = LayOutAtSize(units, settings, measure, size);
        if (!draft.layout.FitsIn(settings.boxSize)) {
            continue;
        }
        if (!draft.layout.isWordBroken) {
            return draft;
        }
        if (!withBrokenWords) {
            withBrokenWords = std::move(draft);
        }
    }
    return withBrokenWords ? std::move(*withBrokenWords) : LayOutAtSize(units, settings, measure, smallest);
}

}  // namespace

bool TextLayout::FitsIn(Vector2 boxSize) const {
    bool isShort = static_cast<float>(lines.size() * static_cast<size_t>(lineHeight)) <= boxSize.y;
    return isShort && std::all_of(lineWidths.begin(), lineWidths.end(),
                                  [boxSize](int width) { return static_cast<float>(width) <= boxSize.x; });
}

TextLayout LayOutText(std::string_view markup, const TextLayoutSettings& settings, TextMeasure& measure) {
    std::vector<Unit> units = Units(markup);
    Draft draft = settings.isBestFit ? BestFit(units, settings, measure)
                                     : LayOutAtSize(units, settings, measure, settings.fontSize);
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        Truncate(draft, settings.boxSize.y);
    }
    for (size_t line = 0; line < draft.markupLines.size(); ++line) {
        draft.layout.markup += (line == 0 ? "" : "\n") + draft.markupLines[line];
    }
    return std::move(draft.layout);
}

}  // namespace engine
