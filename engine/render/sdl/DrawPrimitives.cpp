// Every shape becomes an indexed triangle list in a stack buffer: a fan from the first corner for
// polygons and from the centre for discs, whose rim vertices carry their own colour for the soft fade.
#include "engine/render/sdl/DrawPrimitives.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr int kMinDiscSegments = 8;
constexpr int kMaxDiscSegments = 48;
constexpr float kPixelsPerDiscSegment = 2.0f;  // of radius

constexpr int kMaxFanVertices = std::max(kMaxPolygonPoints, kMaxDiscSegments + 1);

struct Fan {
    std::array<SDL_Vertex, kMaxFanVertices> vertices;
    std::array<int, kMaxFanVertices * 3> indices;
    int vertexCount = 0;
    int indexCount = 0;

    void Add(SDL_FPoint position, SDL_Color color) {
        vertices[static_cast<size_t>(vertexCount++)] = SDL_Vertex{position, color, SDL_FPoint{0.0f, 0.0f}};
    }
    // Triangles from vertex `hub` to each neighbouring pair of vertices first..last.
    void Connect(int hub, int first, int last, bool closed) {
        for (int corner = first; corner < last; ++corner) {
            AddTriangle(hub, corner, corner + 1);
        }
        if (closed) {
            AddTriangle(hub, last, first);
        }
    }
    void AddTriangle(int a, int b, int c) {
        indices[static_cast<size_t>(indexCount++)] = a;
        indices[static_cast<size_t>(indexCount++)] = b;
        indices[static_cast<size_t>(indexCount++)] = c;
    }
    void Draw(SDL_Renderer* renderer) const {
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), vertexCount, indices.data(), indexCount);
    }
};

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

void DrawDisc(SDL_Renderer* renderer, SDL_FPoint centre, float radius, Color color, Color rimColor) {
    if (radius <= 0.0f) {
        return;
    }
    const int segments = DiscSegments(radius);
    Fan fan;
    fan.Add(centre, ToSdlColor(color));
    const SDL_Color rim = ToSdlColor(rimColor);
    for (int step = 0; step < segments; ++step) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(step) / static_cast<float>(segments);
        fan.Add({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}, rim);
    }
    fan.Connect(0, 1, segments, true);
    fan.Draw(renderer);
}

}  // namespace

SDL_Color ToSdlColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

int DiscSegments(float radius) {
    const int wanted = static_cast<int>(std::ceil(radius / kPixelsPerDiscSegment));
    return std::clamp(wanted, kMinDiscSegments, kMaxDiscSegments);
}

void FillRect(SDL_Renderer* renderer, const SDL_FRect& rect, Color color) {
    const SDL_Color bytes = ToSdlColor(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderFillRectF(renderer, &rect);
}

void FillQuad(SDL_Renderer* renderer, const std::array<SDL_FPoint, 4>& corners, Color color) {
    FillConvexPolygon(renderer, corners, color);
}

void FillConvexPolygon(SDL_Renderer* renderer, std::span<const SDL_FPoint> corners, Color color) {
    const int count = std::min(static_cast<int>(corners.size()), kMaxPolygonPoints);
    if (count < 3) {
        return;
    }
    Fan fan;
    const SDL_Color bytes = ToSdlColor(color);
    for (int corner = 0; corner < count; ++corner) {
        fan.Add(corners[static_cast<size_t>(corner)], bytes);
    }
    fan.Connect(0, 1, count - 1, false);
    fan.Draw(renderer);
}

void FillDisc(SDL_Renderer* renderer, SDL_FPoint centre, float radius, Color color) {
    DrawDisc(renderer, centre, radius, color, color);
}

void FillSoftDisc(SDL_Renderer* renderer, SDL_FPoint centre, float radius, Color color) {
    DrawDisc(renderer, centre, radius, color, color.WithAlpha(0.0f));
}

void DrawThickLine(SDL_Renderer* renderer, SDL_FPoint from, SDL_FPoint to, float fromWidth, float toWidth,
                   Color fromColor, Color toColor) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f) {
        return;
    }
    const float normalX = -dy / length;
    const float normalY = dx / length;
    const float fromHalf = fromWidth * 0.5f;
    const float toHalf = toWidth * 0.5f;
    Fan band;
    const SDL_Color start = ToSdlColor(fromColor);
    const SDL_Color end = ToSdlColor(toColor);
    band.Add({from.x + normalX * fromHalf, from.y + normalY * fromHalf}, start);
    band.Add({to.x + normalX * toHalf, to.y + normalY * toHalf}, end);
    band.Add({to.x - normalX * toHalf, to.y - normalY * toHalf}, end);
    band.Add({from.x - normalX * fromHalf, from.y - normalY * fromHalf}, start);
    band.Connect(0, 1, 3, false);
    band.Draw(renderer);
}

}  // namespace engine
