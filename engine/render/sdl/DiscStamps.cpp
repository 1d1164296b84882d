// A stamp's alpha is worked out at each texel's centre, so the disc is round and centred in its
// square; its colour is white, which the copy's colour modulation turns into the disc's own.
#include "engine/render/sdl/DiscStamps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/render/sdl/DrawPrimitives.h"

namespace engine {
namespace {

struct SurfaceFreer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// 0..1 of full alpha at a distance from the centre, in radii.
float EdgeAlpha(bool isSoft, float distance) {
    if (isSoft) {
        return std::max(0.0f, 1.0f - distance);
    }
    return distance <= 1.0f ? 1.0f : 0.0f;
}

SDL_Surface* RenderStamp(bool isSoft, int side) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    const float radius = static_cast<float>(side) * 0.5f;
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - radius) / radius;
            const float dy = (static_cast<float>(y) + 0.5f - radius) / radius;
            const auto alpha =
                static_cast<Uint8>(std::lround(EdgeAlpha(isSoft, std::hypot(dx, dy)) * 255.0f));
            row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
        }
    }
    return surface;
}

// The renderer cuts a copy's corner and size down to whole pixels each, which would pull the disc up to a
// pixel left and up off its centre: the square's edges are rounded here, each to its nearest pixel.
SDL_FRect Snapped(SDL_FPoint centre, float radius) {
    const float left = std::round(centre.x - radius);
    const float top = std::round(centre.y - radius);
    return {left, top, std::round(centre.x + radius) - left, std::round(centre.y + radius) - top};
}

int SizeIndex(int side) {
    return std::countr_zero(static_cast<unsigned>(side / DiscStamps::kSmallestSide));
}

}  // namespace

DiscStamps::DiscStamps(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer) {}

DiscStamps::~DiscStamps() {
    for (const StampSet* stamps : {&hardStamps, &softStamps}) {
        for (SDL_Texture* stamp : *stamps) {
            if (stamp != nullptr) {
                SDL_DestroyTexture(stamp);
            }
        }
    }
}

int DiscStamps::StampSide(float outputDiameter) {
    const int wanted = static_cast<int>(std::ceil(std::max(outputDiameter, 1.0f)));
    return std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted))), kSmallestSide,
                      kLargestSide);
}

void DiscStamps::FillDisc(SDL_FPoint centre, float radius, Color color) {
    Stamp(Edge::Hard, centre, radius, color);
}

void DiscStamps::FillSoftDisc(SDL_FPoint centre, float radius, Color color) {
    Stamp(Edge::Soft, centre, radius, color);
}

void DiscStamps::Stamp(Edge edge, SDL_FPoint centre, float radius, Color color) {
    if (radius <= 0.0f) {
        return;
    }
    float scale = 1.0f;
    SDL_RenderGetScale(renderer, &scale, nullptr);
    SDL_Texture* stamp = StampFor(edge, StampSide(2.0f * radius * scale));
    if (stamp == nullptr) {
        return;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_SetTextureBlendMode(stamp, blend);
    const SDL_Color bytes = ToSdlColor(color);
    SDL_SetTextureColorMod(stamp, bytes.r, bytes.g, bytes.b);
    SDL_SetTextureAlphaMod(stamp, bytes.a);
    const SDL_FRect place = Snapped(centre, radius);
    SDL_RenderCopyF(renderer, stamp, nullptr, &place);
}

SDL_Texture* DiscStamps::StampFor(Edge edge, int side) {
    SDL_Texture*& stamp =
        (edge == Edge::Soft ? softStamps : hardStamps)[static_cast<size_t>(SizeIndex(side))];
    if (stamp == nullptr) {
        std::unique_ptr<SDL_Surface, SurfaceFreer> pixels(RenderStamp(edge == Edge::Soft, side));
        if (pixels != nullptr) {
            stamp = SDL_CreateTextureFromSurface(renderer, pixels.get());
        }
    }
    return stamp;
}

}  // namespace engine
