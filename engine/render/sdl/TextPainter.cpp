// A label becomes one texture: its lines of colour runs are rendered run by run and copied side by
// side into one surface, each line aligned in the block as the label is aligned in its box. The
// label's own alpha is left out of the texture and applied when it is drawn, so a fading label keeps
// its texture.
#include "engine/render/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/sdl/DrawPrimitives.h"
#include "engine/render/sdl/UiAlignment.h"
#include "engine/render/sdl/UiTextRuns.h"
#include "engine/ui/UiFont.h"

namespace engine {
namespace {

constexpr float kSpriteShare = 0.8f;  // an inline sprite's square, as a share of the line height

struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureDestroyer {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFreer>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDestroyer>;

struct CachedText {
    TextureHandle texture;  // null for a label with nothing to show
    int width = 0;
    int height = 0;
    uint64_t lastDrawnFrame = 0;
};

// Measured as the layout measures, so a laid-out line is drawn as wide as it was found to be.
int RunWidth(int pixelSize, const TextRun& run) {
    return run.isSprite ? UiFont::Shared().SpriteWidth(pixelSize)
                        : UiFont::Shared().Width(run.text, pixelSize);
}

int LineWidth(int pixelSize, const TextLine& line) {
    int width = 0;
    for (const TextRun& run : line) {
        width += RunWidth(pixelSize, run);
    }
    return width;
}

SDL_Color OpaqueBytes(Color color) {
    return ToSdlColor(color.WithAlpha(1.0f));
}

void PaintRun(SDL_Surface& block, TTF_Font& font, const TextRun& run, SDL_Rect place) {
    if (run.isSprite) {
        int side = static_cast<int>(static_cast<float>(place.h) * kSpriteShare);
        SDL_Rect square{place.x + (place.w - side) / 2, place.y + (place.h - side) / 2, side, side};
        SDL_Color bytes = ToSdlColor(run.color);
        SDL_FillRect(&block, &square, SDL_MapRGBA(block.format, bytes.r, bytes.g, bytes.b, bytes.a));
        return;
    }
    SurfaceHandle glyphs(TTF_RenderUTF8_Blended(&font, run.text.c_str(), ToSdlColor(run.color)));
    if (glyphs) {
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);  // runs never overlap: copy as they are
        SDL_BlitSurface(glyphs.get(), nullptr, &block, &place);
    }
}

// The whole label in one surface; null when it shows nothing.
SurfaceHandle RenderBlock(TTF_Font& font, int pixelSize, const std::vector<TextLine>& lines,
                          TextAlignment alignment) {
    int lineHeight = UiFont::Shared().LineHeight(pixelSize);
    int width = 0;
    for (const TextLine& line : lines) {
        width = std::max(width, LineWidth(pixelSize, line));
    }
    int height = lineHeight * static_cast<int>(lines.size());
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    SurfaceHandle block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) {
        return nullptr;
    }
    float share = AlignmentShare(alignment).x;
    for (size_t row = 0; row < lines.size(); ++row) {
        int x = static_cast<int>(
            std::floor(static_cast<float>(width - LineWidth(pixelSize, lines[row])) * share));
        int y = static_cast<int>(row) * lineHeight;
        for (const TextRun& run : lines[row]) {
            int runWidth = RunWidth(pixelSize, run);
            PaintRun(*block, font, run, {x, y, runWidth, lineHeight});
            x += runWidth;
        }
    }
    return block;
}

// Output pixels per logical pixel. Labels are rendered at the size they reach the output, so that a
// window smaller than the logical screen copies them pixel for pixel instead of shrinking each copy.
float OutputScale(SDL_Renderer& renderer) {
    float scale = 1.0f;
    SDL_RenderGetScale(&renderer, &scale, nullptr);
    return scale > 0.0f ? scale : 1.0f;
}

void AppendBytes(std::string& key, const void* bytes, size_t count) {
    key.append(static_cast<const char*>(bytes), count);
}

}  // namespace

struct TextPainter::State {
    SDL_Renderer* renderer = nullptr;
    std::map<std::string, CachedText, std::less<>> cache;
    std::string key;  // reused, so a lookup of a cached label allocates nothing
    uint64_t frame = 0;

    void MakeKey(const TextDraw& text) {
        SDL_Color rgb = OpaqueBytes(text.color);
        key.assign(text.markup);
        key.push_back('\0');
        AppendBytes(key, &text.pixelSize, sizeof text.pixelSize);
        AppendBytes(key, &text.alignment, sizeof text.alignment);
        AppendBytes(key, &rgb, sizeof rgb);
    }

    CachedText Render(const TextDraw& text) {
        CachedText made;
        TTF_Font* font = UiFont::Shared().AtSize(text.pixelSize);
        if (font == nullptr) {
            return made;
        }
        SurfaceHandle block = RenderBlock(*font, text.pixelSize,
                                          ColorRuns(text.markup, text.color.WithAlpha(1.0f)), text.alignment);
        if (block) {
            made.texture.reset(SDL_CreateTextureFromSurface(renderer, block.get()));
            made.width = block->w;
            made.height = block->h;
        }
        return made;
    }

    CachedText& Find(const TextDraw& text) {
        MakeKey(text);
        auto found = cache.find(key);
        if (found == cache.end()) {
            found = cache.emplace(key, Render(text)).first;
        }
        found->second.lastDrawnFrame = frame;
        return found->second;
    }
};

TextPainter::TextPainter() : state(std::make_unique<State>()) {}

TextPainter::~TextPainter() = default;

std::unique_ptr<TextPainter> TextPainter::Create(SDL_Renderer* renderer, std::string& error) {
    if (UiFont::Shared().AtSize(TextDraw{}.pixelSize) == nullptr) {
        error = UiFont::Shared().error();
        return nullptr;
    }
    std::unique_ptr<TextPainter> painter(new TextPainter());
    painter->state->renderer = renderer;
    return painter;
}

void TextPainter::Draw(const TextDraw& text, const SDL_FRect& box) {
    if (text.markup.empty() || text.pixelSize <= 0 || text.color.a <= 0.0f) {
        return;
    }
    float scale = OutputScale(*state->renderer);
    TextDraw rendered = text;
    rendered.pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(text.pixelSize) * scale)));
    CachedText& cached = state->Find(rendered);
    if (!cached.texture) {
        return;
    }
    Vector2 size{static_cast<float>(cached.width) / scale, static_cast<float>(cached.height) / scale};
    Vector2 topLeft = AlignedTopLeft(size, box, text.alignment);
    SDL_FRect place{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextureAlphaMod(cached.texture.get(), ToSdlColor(text.color).a);
    if (text.isClipped) {
        SDL_Rect clip{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                      static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
        SDL_RenderSetClipRect(state->renderer, &clip);
    }
    SDL_RenderCopyF(state->renderer, cached.texture.get(), nullptr, &place);
    if (text.isClipped) {
        SDL_RenderSetClipRect(state->renderer, nullptr);
    }
}

void TextPainter::EndFrame() {
    std::erase_if(state->cache, [this](const auto& entry) {
        return entry.second.lastDrawnFrame + static_cast<uint64_t>(kKeepFrames) < state->frame;
    });
    ++state->frame;
}

int TextPainter::cachedTextureCount() const {
    return static_cast<int>(state->cache.size());
}

}  // namespace engine
