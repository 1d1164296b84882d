// A software renderer that draws into a memory surface, so drawing tests need no display, and a way
// to read back what it drew.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace engine {

// Owns an ARGB memory surface and the software renderer that draws into it. If either cannot be
// made, get() returns null, and callers must check that before they draw or read.
class UiSurface {
public:
    // The surface member is declared first and so initialised first, which lets the renderer's
    // initialiser test it.
    UiSurface(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~UiSurface() {
        // The renderer goes first because it draws into the surface. SDL_FreeSurface accepts null.
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
    }
    // A copy would destroy the same renderer and surface twice.
    UiSurface(const UiSurface&) = delete;
    UiSurface& operator=(const UiSurface&) = delete;

    SDL_Renderer* get() const { return renderer; }

    void Clear() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    // The pitch is in bytes and may exceed width x 4, so the row is found in bytes before being
    // read as 32-bit pixels. There is no range check: x and y must lie inside the surface.
    SDL_Color Pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color color;
        SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
        return color;
    }
    bool IsBlack(int x, int y) const {
        SDL_Color color = Pixel(x, y);
        return color.r == 0 && color.g == 0 && color.b == 0;
    }
    int width() const { return surface->w; }
    int height() const { return surface->h; }

private:
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace engine
