// The filled shapes every painter draws with (discs are DiscStamps'), in the renderer's current coordinates
// (y down) and its current draw blend mode. Shapes are sent as triangles from fixed-size buffers, so drawing
// allocates nothing. Under normal blending a fully opaque shape hides what lies below it anyway, so it is
// written without blending: the same pixels, and the software renderer, which blends each triangle
// through a surface of its own, writes them many times faster.
#pragma once

#include <SDL.h>

#include <array>
#include <span>

#include "engine/math/Color.h"

namespace engine {

// Channels clamped to 0..1 and rounded to bytes.
SDL_Color ToSdlColor(Color color);
// The smallest upright rectangle that holds the four points.
SDL_FRect Bounds(const std::array<SDL_FPoint, 4>& corners);

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color color);
// Corners in order around the quad, either way round. An upright quad is filled as a rectangle.
void FillQuad(SDL_Renderer* renderer, const std::array<SDL_FPoint, 4>& corners, Color color);
// A convex polygon of at most kMaxPolygonPoints corners in order around it; longer ones are cut short.
inline constexpr int kMaxPolygonPoints = 64;
void FillConvexPolygon(SDL_Renderer* renderer, std::span<const SDL_FPoint> corners, Color color);
// A straight band whose width and colour run from one end to the other; square ends.
void DrawThickLine(SDL_Renderer* renderer, SDL_FPoint from, SDL_FPoint to, float fromWidth, float toWidth,
                   Color fromColor, Color toColor);

}  // namespace engine
