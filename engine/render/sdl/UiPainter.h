// Draws the UI canvases over the world: images with their fill amounts, texts in a TrueType font with
// the rich-text colours, each under its canvas groups' alpha, in the canvases' sorting order.
#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

class UiPainter {
public:
    // Null, with the reason in error, when no font could be loaded. The painter keeps textures of the
    // renderer, so it must go before the renderer does.
    static std::unique_ptr<UiPainter> Create(SDL_Renderer* renderer, std::string& error);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // Every active canvas of the running world, onto a logical screen of this size (y down); world-space
    // canvases through their camera.
    void DrawCanvases(int logicalWidth, int logicalHeight);

private:
    UiPainter();
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
