// The filled shapes every painter draws with, in the renderer's current coordinates (y down) and its
// current draw blend mode. Shapes are sent as triangles from fixed-size buffers, so drawing allocates
// nothing.
#pragma once

#include <SDL.h>

#include <array>
#include <span>

#include "engine/math/Color.h"

namespace engine {

// Channels clamped to 0..1 and rounded to bytes.
SDL_Color ToSdlColor(Color color);

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color color);
// Corners in order around the quad, either way round.
void FillQuad(SDL_Renderer* renderer, const std::array<SDL_FPoint, 4>& corners, Color color);
// A convex polygon of at most kMaxPolygonPoints corners in order around it; longer ones are cut short.
inline constexpr int kMaxPolygonPoints = 64;
void FillConvexPolygon(SDL_Renderer* renderer, std::span<const SDL_FPoint> corners, Color color);
void FillDisc(SDL_Renderer* renderer, SDL_FPoint centre, float radius, Color color);
// Full colour at the centre, fading linearly to transparent at the radius.
void FillSoftDisc(SDL_Renderer* renderer, SDL_FPoint centre, float radius, Color color);
// A straight band whose width and colour run from one end to the other; square ends.
void DrawThickLine(SDL_Renderer* renderer, SDL_FPoint from, SDL_FPoint to, float fromWidth, float toWidth,
                   Color fromColor, Color toColor);

// The number of rim points a disc of this radius (in pixels) is drawn with: more for larger discs, so
// that small particles stay cheap and large lights stay round.
int DiscSegments(float radius);

}  // namespace engine
