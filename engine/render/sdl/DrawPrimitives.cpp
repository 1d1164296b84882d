// Every shape but a rectangle becomes an indexed triangle list in a stack buffer, a fan from its first
// corner.
#include "engine/render/sdl/DrawPrimitives.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Fills rectangles, quads, convex polygons and thick lines through SDL, keeping nothing between
// calls. A quad with axis-parallel edges goes to the rectangle fill; the other shapes gather their
// corners in a Fan, which is sent in one geometry call. Both ways end in WithBlendFor, which
// judges opacity by the colour's alpha byte after rounding, so colours pass through ToSdlColor
// first.
constexpr int kMaxFanVertices = kMaxPolygonPoints;

// An opaque shape under normal blending is drawn without it, and the renderer's mode is put back after.
template <class Draw>
void WithBlendFor(SDL_Renderer* renderer, bool isOpaque, Draw draw) {
    // If the query fails this stays NONE, so writesThrough is false and the renderer's mode is not
    // touched.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    // Only plain alpha blending may be dropped: under an additive or modulating mode even an
    // opaque shape mixes with what lies below.
    const bool writesThrough = isOpaque && blend == SDL_BLENDMODE_BLEND;
    if (writesThrough) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    draw();
    if (writesThrough) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
    }
}

// The arrays start uninitialised, and only the first vertexCount and indexCount entries hold data.
// The adding methods check no bounds, so callers must stay within kMaxFanVertices.
struct Fan {
    std::array<SDL_Vertex, kMaxFanVertices> vertices;
    // A fan of n corners takes n - 2 triangles, so 64 corners use 62 * 3 = 186 of these 192
    // places.
    std::array<int, kMaxFanVertices * 3> indices;
    int vertexCount = 0;
    int indexCount = 0;

    void Add(SDL_FPoint position, SDL_Color color) {
        vertices[static_cast<size_t>(vertexCount++)] = SDL_Vertex{position, color, SDL_FPoint{0.0f, 0.0f}};
    }
    // Triangles from vertex `hub` to each neighbouring pair of vertices first..last.
    void Connect(int hub, int first, int last) {
        // Makes last - first triangles: Connect(0, 1, 3) gives 0-1-2 and 0-2-3.
        for (int corner = first; corner < last; ++corner) {
            AddTriangle(hub, corner, corner + 1);
        }
    }
    void AddTriangle(int a, int b, int c) {
        indices[static_cast<size_t>(indexCount++)] = a;
        indices[static_cast<size_t>(indexCount++)] = b;
        indices[static_cast<size_t>(indexCount++)] = c;
    }
    bool IsOpaque() const {
        // One translucent vertex is enough to need blending, since its alpha spreads across the
        // triangles it touches.
        return std::all_of(vertices.begin(), vertices.begin() + vertexCount,
                           [](const SDL_Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; });
    }
    void Draw(SDL_Renderer* renderer) const {
        WithBlendFor(renderer, IsOpaque(), [&] {
            SDL_RenderGeometry(renderer, nullptr, vertices.data(), vertexCount, indices.data(), indexCount);
        });
    }
};

Uint8 ToByte(float channel) {
    // Clamping comes first because 1.2 would round to 306 and wrap to 50 as a byte. 0.5 gives
    // 127.5, which rounds up to 128.
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

// Corners in order around an unturned rectangle, starting on either kind of edge.
bool IsUpright(const std::array<SDL_FPoint, 4>& c) {
    // The comparison is exact: a quad a rounding error off upright is simply filled as a polygon
    // instead.
    const bool verticalFirst = c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y;
    const bool horizontalFirst = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
    return verticalFirst || horizontalFirst;
}

}  // namespace

SDL_Color ToSdlColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

SDL_FRect Bounds(const std::array<SDL_FPoint, 4>& corners) {
    // Given a list, std::minmax returns values rather than references, so the results outlive the
    // temporary list.
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color color) {
    const SDL_Color bytes = ToSdlColor(color);
    // The draw colour stays changed after the call; only the blend mode is put back.
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
    WithBlendFor(renderer, bytes.a == SDL_ALPHA_OPAQUE, [&] { SDL_RenderFillRectF(renderer, &rect); });
}

void FillQuad(SDL_Renderer* renderer, const std::array<SDL_FPoint, 4>& corners, Color color) {
    if (IsUpright(corners)) {
        FillRect(renderer, Bounds(corners), color);
    } else {
        FillConvexPolygon(renderer, corners, color);
    }
}

void FillConvexPolygon(SDL_Renderer* renderer, std::span<const SDL_FPoint> corners, Color color) {
    // Of 70 corners the first 64 are kept, and the outline then closes straight from the 64th to
    // the first.
    const int count = std::min(static_cast<int>(corners.size()), kMaxPolygonPoints);
    if (count < 3) {
        return;
    }
    Fan fan;
    const SDL_Color bytes = ToSdlColor(color);
    for (int corner = 0; corner < count; ++corner) {
        fan.Add(corners[static_cast<size_t>(corner)], bytes);
    }
    // Five corners give 0-1-2, 0-2-3 and 0-3-4, which cover the shape exactly only if it is
    // convex.
    fan.Connect(0, 1, count - 1);
    fan.Draw(renderer);
}

void DrawThickLine(SDL_Renderer* renderer, SDL_FPoint from, SDL_FPoint to, float fromWidth, float toWidth,
                   Color fromColor, Color toColor) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A line without length has no direction, and the normal below would divide by zero.
    if (length <= 0.0f) {
        return;
    }
    // The unit normal is the direction turned a quarter. From (0,0) to (10,0) it is (0,1), so a
    // width of 4 gives corners at y = 2 and y = -2.
    const float normalX = -dy / length;
    const float normalY = dx / length;
    const float fromHalf = fromWidth * 0.5f;
    const float toHalf = toWidth * 0.5f;
    Fan band;
    const SDL_Color start = ToSdlColor(fromColor);
    const SDL_Color end = ToSdlColor(toColor);
    // The corners go around the outline, along one side and back along the other; another order
    // would make the two triangles cross.
    band.Add({from.x + normalX * fromHalf, from.y + normalY * fromHalf}, start);
    band.Add({to.x + normalX * toHalf, to.y + normalY * toHalf}, end);
    band.Add({to.x - normalX * toHalf, to.y - normalY * toHalf}, end);
    band.Add({from.x - normalX * fromHalf, from.y - normalY * fromHalf}, start);
    band.Connect(0, 1, 3);
    band.Draw(renderer);
}

}  // namespace engine
