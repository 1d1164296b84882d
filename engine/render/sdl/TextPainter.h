// Draws labels in the interface font (UiFont). A label's markup is rendered once into a texture, kept
// under its markup, pixel size and colour and reused while it is drawn, so a canvas full of unchanging
// labels costs one texture copy each per frame; textures not drawn for a while are let go.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"

struct SDL_Renderer;
struct SDL_FRect;

namespace engine {

struct TextDraw {
    std::string_view markup;
    int pixelSize = 36;  // logical pixels; rendered at the size this reaches the output
    Color color;         // the label's colour, its alpha already narrowed by its canvas groups
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool isClipped = false;  // nothing is drawn outside the box
};

class TextPainter {
public:
    // A label's texture is kept through this many frames in which it is not drawn.
    static constexpr int kKeepFrames = 120;

    // Null, with the reason in error, when the interface font cannot be opened.
    static std::unique_ptr<TextPainter> Create(SDL_Renderer* renderer, std::string& error);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The text aligned in its box (screen pixels, y down); unless clipped it may spill out of the box.
    void Draw(const TextDraw& text, const SDL_FRect& box);
    // Closes a frame: lets go of the textures not drawn in the last kKeepFrames frames.
    void EndFrame();
    int cachedTextureCount() const;

private:
    TextPainter();
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
