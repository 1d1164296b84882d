// Draws the running world through its main camera: the camera's background, then every sprite, tile
// map, line, trail and particle system in drawing order (sorting order, ties in creation order), then
// the lights as soft glows and the camera's post-processing looks as tints over the whole picture.
// The lists it gathers into are kept between frames, so a steady scene draws without allocating.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Tile.h"
#include "engine/render/sdl/DiscStamps.h"
#include "engine/render/sdl/WorldView.h"

namespace engine {

class Camera;
class Component;
class Light2D;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Tilemap;
class TrailRenderer;

class WorldPainter {
public:
    // The painter keeps textures of the renderer, so it must go before the renderer does.
    explicit WorldPainter(SDL_Renderer* renderer);

    // Onto a logical screen of this size (y down); black when there is no main camera.
    void Draw(int logicalWidth, int logicalHeight);

private:
    enum class Kind { Sprite, Tiles, Line, Trail, Particles };
    struct BandPoint {
        SDL_FPoint position;
        float width;  // pixels
        Color color;
    };
    struct DrawItem {
        Kind kind;
        const Component* component;
        int sortingOrder;
        int sequence;  // walk order, which is creation order
    };

    void Gather();
    void GatherComponent(const Component& component);
    void DrawItemOf(const DrawItem& item);
    void DrawSprite(const SpriteRenderer& sprite);
    void DrawTiles(const Tilemap& tiles);
    void DrawLine(const LineRenderer& line);
    void DrawTrail(const TrailRenderer& trail);
    void DrawParticles(const ParticleSystem& system);
    void AddBandPoint(Vector2 world, float worldWidth, Color color);
    void DrawBandPoints();
    void DrawLights();
    void DrawLooks(const Camera& camera);
    void FillScreen(Color color, SDL_BlendMode blend);

    SDL_Renderer* renderer;
    DiscStamps discs;
    WorldView view{};
    std::vector<DrawItem> items;
    std::vector<const Light2D*> lights;
    std::vector<BandPoint> band;
    TileData tileData;
};

}  // namespace engine
