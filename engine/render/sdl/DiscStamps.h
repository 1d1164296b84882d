// Discs drawn as copies of a few white discs rendered once, tinted through the copy's colour and alpha
// modulation: a particle or a light costs one texture copy instead of a fan of blended triangles.
// Copies use the renderer's current draw blend mode, as the other shapes do.
#pragma once

#include <SDL.h>

#include <array>
#include <bit>

#include "engine/math/Color.h"

namespace engine {

class DiscStamps {
public:
    // The smallest and largest stamp sides, in pixels; each side between is twice the one before.
    static constexpr int kSmallestSide = 8;
    static constexpr int kLargestSide = 512;

    // The stamps are textures of this renderer, so they must go before it does.
    explicit DiscStamps(SDL_Renderer* renderer);
    ~DiscStamps();
    DiscStamps(const DiscStamps&) = delete;
    DiscStamps& operator=(const DiscStamps&) = delete;

    void FillDisc(SDL_FPoint centre, float radius, Color color);
    // Full colour at the centre, fading linearly to transparent at the radius.
    void FillSoftDisc(SDL_FPoint centre, float radius, Color color);

    // The side of the stamp a disc of this output diameter is copied from: the smallest that is not
    // smaller than the disc, so copies only ever shrink, up to the largest.
    static int StampSide(float outputDiameter);

private:
    enum class Edge { Hard, Soft };
    static constexpr int kSizes = std::countr_zero(static_cast<unsigned>(kLargestSide / kSmallestSide)) + 1;
    using StampSet = std::array<SDL_Texture*, kSizes>;

    void Stamp(Edge edge, SDL_FPoint centre, float radius, Color color);
    SDL_Texture* StampFor(Edge edge, int side);

    SDL_Renderer* renderer;
    StampSet hardStamps{};
    StampSet softStamps{};
};

}  // namespace engine
