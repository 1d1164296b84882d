// The world is walked object by object, component by component, so the draw list comes out in
// creation order without asking the runtime for per-type lists; sorting with the walk index as the
// last key keeps ties in that order without the buffer a stable sort would allocate.
#include "engine/render/sdl/WorldPainter.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/sdl/DrawPrimitives.h"
#include "engine/render/sdl/PlaceholderColor.h"

namespace engine {
namespace {

constexpr float kLightGlow = 0.5f;       // a light of intensity 1 adds half its colour at its centre
constexpr float kLookTintAlpha = 0.25f;  // each post-processing look laid over the picture
constexpr Color kBloomWash{1.0f, 1.0f, 1.0f, 0.08f};

// Where point `index` of `count` lies along a band, 0 at the first point and 1 at the last.
float FractionAlong(int index, int count) {
    // A lone point counts as the first, which also avoids dividing by zero. Index 2 of 5 gives 2 /
    // 4 = 0.5.
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
}

bool IsDrawn(const Behaviour& behaviour) {
    return behaviour.isActiveAndEnabled();
}

}  // namespace

WorldPainter::WorldPainter(SDL_Renderer* sdlRenderer) : renderer(sdlRenderer), discs(sdlRenderer) {}

// Paints back to front: background, sorted items, lights, then the camera's looks. Lights and
// looks come last because they act on the picture already painted.
void WorldPainter::Draw(int logicalWidth, int logicalHeight) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The runtime is checked before the main camera is asked for; with either absent the screen is
    // simply black.
    const Camera* camera = Runtime::Exists() ? Camera::main() : nullptr;
    if (camera == nullptr) {
        FillRect(renderer, {0.0f, 0.0f, static_cast<float>(logicalWidth), static_cast<float>(logicalHeight)},
                 Color::Black());
        return;
    }
    // The view must be set before any other step: FillScreen takes its size from it, and the
    // drawing methods map world positions through it. The black fill above therefore passes its
    // own size.
    view = WorldView::Of(*camera, logicalWidth, logicalHeight);
    FillScreen(camera->backgroundColor.WithAlpha(1.0f), SDL_BLENDMODE_NONE);
    Gather();
    for (const DrawItem& item : items) {
        DrawItemOf(item);
    }
    DrawLights();
    DrawLooks(*camera);
    // The light and look passes change the renderer's blend mode, so ordinary blending is restored
    // for whatever draws next.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Rebuilds both lists from the live objects. They hold borrowed component pointers, so they have
// to be gathered afresh before each drawing; clearing them keeps their storage for reuse.
void WorldPainter::Gather() {
    items.clear();
    lights.clear();
    for (const auto& object : Runtime::Current().objects()) {
        if (object->isDestroyed() || !object->activeInHierarchy()) {
            continue;
        }
        for (const auto& component : object->components()) {
            GatherComponent(*component);
        }
    }
    // Lower orders come first and so lie underneath. Items with orders 5, 0, 5 and sequences 0, 1,
    // 2 are drawn as 1, 0, 2.
    auto drawnBefore = [](const DrawItem& a, const DrawItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sequence < b.sequence;
    };
    // Most of a room shares one sorting order, and is then in walk order already.
    if (!std::is_sorted(items.begin(), items.end(), drawnBefore)) {
        std::sort(items.begin(), items.end(), drawnBefore);
    }
}

void WorldPainter::GatherComponent(const Component& component) {
    // The item's index before sorting. A component adds at most one item, so the number is unique
    // and no two items compare equal.
    const int sequence = static_cast<int>(items.size());
    // The kind must name the real type of the component passed, because DrawItemOf casts on the
    // kind alone.
    auto add = [&](Kind kind, const Component& drawn, int sortingOrder) {
        items.push_back({kind, &drawn, sortingOrder, sequence});
    };
    if (const auto* light = dynamic_cast<const Light2D*>(&component)) {
        if (IsDrawn(*light)) {
            // Lights stay out of the sorted items: they have no place in the order and shine over
            // everything drawn.
            lights.push_back(light);
        }
    } else if (const auto* system = dynamic_cast<const ParticleSystem*>(&component)) {
        if (IsDrawn(*system) && system->particleCount() > 0) {
            // Particles take order 0: they cover sprites of order -1, lie under those of order 1,
            // and share 0 by walk order.
            add(Kind::Particles, *system, 0);
        }
    } else if (const auto* renderer = dynamic_cast<const Renderer*>(&component);
               renderer && IsDrawn(*renderer)) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            add(Kind::Sprite, *sprite, sprite->sortingOrder);
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
            add(Kind::Line, *line, line->sortingOrder);
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            add(Kind::Trail, *trail, trail->sortingOrder);
        } else if (const auto* map = component.gameObject().GetComponent<Tilemap>();
                   map && dynamic_cast<const TilemapRenderer*>(renderer)) {
            // The item points at the Tilemap, which holds the cells, while the order and the
            // enabled check come from its renderer. A tilemap renderer with no Tilemap on its
            // object adds nothing.
            add(Kind::Tiles, *map, renderer->sortingOrder);
        }
    }
}

// The casts are unchecked and rely on GatherComponent having paired each kind with its type.
void WorldPainter::DrawItemOf(const DrawItem& item) {
    switch (item.kind) {
        case Kind::Sprite:
            DrawSprite(static_cast<const SpriteRenderer&>(*item.component));
            break;
        case Kind::Tiles:
            DrawTiles(static_cast<const Tilemap&>(*item.component));
            break;
        case Kind::Line:
            DrawLine(static_cast<const LineRenderer&>(*item.component));
            break;
        case Kind::Trail:
            DrawTrail(static_cast<const TrailRenderer&>(*item.component));
            break;
        case Kind::Particles:
            DrawParticles(static_cast<const ParticleSystem&>(*item.component));
            break;
    }
}

void WorldPainter::DrawSprite(const SpriteRenderer& sprite) {
    if (sprite.sprite.empty() || !sprite.isVisible()) {
        return;
    }
    const Transform& place = sprite.transform();
    const Vector3 scale = place.lossyScale();
    // Half extents in world units. The absolute scale keeps a mirrored sprite's extents positive:
    // a 2 by 1 sprite scaled by (-3, 1) gives 3 and 0.5.
    const Vector2 half{sprite.size.x * std::abs(scale.x) * 0.5f, sprite.size.y * std::abs(scale.y) * 0.5f};
    const Vector2 centre = place.position();
    const float angle = place.rotation();
    // Corners are turned about the centre in world space, then mapped to the screen. They go round
    // the rectangle in sequence, so neighbours in the array share an edge.
    const std::array<SDL_FPoint, 4> corners{view.ToScreen(centre + Mathf::Rotate({-half.x, -half.y}, angle)),
                                            view.ToScreen(centre + Mathf::Rotate({half.x, -half.y}, angle)),
                                            view.ToScreen(centre + Mathf::Rotate({half.x, half.y}, angle)),
                                            view.ToScreen(centre + Mathf::Rotate({-half.x, half.y}, angle))};
    FillQuad(renderer, corners, TintedPlaceholder(sprite.sprite, sprite.color));
}

void WorldPainter::DrawTiles(const Tilemap& tiles) {
    // Every cell of the map has the same pixel size, so it is worked out once before the loop.
    const float width = tiles.cellSize.x * view.pixelsPerUnit.x;
    const float height = tiles.cellSize.y * view.pixelsPerUnit.y;
    for (TileCell cell : tiles.cells()) {
        const TileBase* tile = tiles.GetTile(cell);
        // The tile writes its look into the shared tileData, which is read before the next cell
        // overwrites it. An empty sprite means the cell shows nothing.
        tile->GetTileData(cell, tileData);
        if (tileData.sprite.empty()) {
            continue;
        }
        const SDL_FPoint centre = view.ToScreen(tiles.GetCellCenterWorld(cell));
        FillRect(renderer, {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height},
                 TintedPlaceholder(tileData.sprite, tileData.color));
    }
}

// Width and colour change by point number, not by distance: the third of five points gets the
// halfway values even when the points are unevenly spaced.
void WorldPainter::DrawLine(const LineRenderer& line) {
    const int count = line.positionCount();
    band.clear();
    for (int index = 0; index < count; ++index) {
        const float along = FractionAlong(index, count);
        const Vector3 point = line.GetPosition(index);
        // Points kept in the object's own space go through its transform first, since the band
        // takes world positions.
        AddBandPoint(line.useWorldSpace ? point : line.transform().TransformPoint(point),
                     Mathf::Lerp(line.startWidth, line.endWidth, along),
                     Lerp(line.startColor, line.endColor, along));
    }
    DrawBandPoints();
}

void WorldPainter::DrawTrail(const TrailRenderer& trail) {
    const std::span<const TrailPoint> points = trail.points();
    const Vector3 here = trail.transform().position();
    // The trail runs on to the object, unless the newest point was laid where it stands.
    const bool reachesObject = points.empty() || points.back().position != here;
    // Four laid points and an object that has moved on give five, the last being the object
    // itself. An empty trail gives one point, which draws nothing.
    const int count = static_cast<int>(points.size()) + (reachesObject ? 1 : 0);
    band.clear();
    for (int index = 0; index < count; ++index) {
        // Points run from oldest to newest, so the fraction is turned round: three points get 1,
        // 0.5 and 0. The start width and colour thus sit at the object and the end values at the
        // tail.
        const float fromObject = 1.0f - FractionAlong(index, count);
        const Vector3 point =
            index < static_cast<int>(points.size()) ? points[static_cast<size_t>(index)].position : here;
        AddBandPoint(point, Mathf::Lerp(trail.startWidth, trail.endWidth, fromObject),
                     Lerp(trail.startColor, trail.endColor, fromObject));
    }
    DrawBandPoints();
}

// Converts to pixels on entry, so the view must be current. Callers clear the band before adding
// their first point.
void WorldPainter::AddBandPoint(Vector2 world, float worldWidth, Color color) {
    band.push_back({view.ToScreen(world), view.ToPixels(worldWidth), color});
}

void WorldPainter::DrawBandPoints() {
    // Each segment joins a point to the one before it, so fewer than two points draw nothing.
    // Neighbouring segments share the width and colour of their common point.
    for (size_t index = 1; index < band.size(); ++index) {
        const BandPoint& from = band[index - 1];
        const BandPoint& to = band[index];
        DrawThickLine(renderer, from.position, to.position, from.width, to.width, from.color, to.color);
    }
}

void WorldPainter::DrawParticles(const ParticleSystem& system) {
    for (const Particle& particle : system.particles()) {
        // A particle's size is its full width, so half of it is the radius.
        discs.FillDisc(view.ToScreen(particle.position), view.ToPixels(particle.size * 0.5f), particle.color);
    }
}

void WorldPainter::DrawLights() {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_ADD);
    for (const Light2D* light : lights) {
        // Full alpha at intensity 1 gives 0.5; intensity 3 would give 1.5 and is held at 1.
        const float glow = Mathf::Clamp01(light->color.a * light->intensity * kLightGlow);
        discs.FillSoftDisc(view.ToScreen(light->position()), view.ToPixels(light->radius),
                           light->color.WithAlpha(glow));
    }
}

// Bloom has its own switch and is laid before the post-processing check, so it shows even when the
// looks are off.
void WorldPainter::DrawLooks(const Camera& camera) {
    if (camera.bloomEnabled) {
        FillScreen(kBloomWash, SDL_BLENDMODE_ADD);
    }
    if (!camera.postProcessingEnabled) {
        return;
    }
    for (const std::string& profile : camera.ActiveVolumeProfiles()) {
        // Looks build up in the order listed: after two of them, 0.75 * 0.75, about 56 percent, of
        // the picture beneath remains.
        FillScreen(PlaceholderColor(profile).WithAlpha(kLookTintAlpha), SDL_BLENDMODE_BLEND);
    }
}

// The blend mode stays set after the fill, so callers must not count on the earlier one.
void WorldPainter::FillScreen(Color color, SDL_BlendMode blend) {
    SDL_SetRenderDrawBlendMode(renderer, blend);
    FillRect(renderer, {0.0f, 0.0f, view.screenSize.x, view.screenSize.y}, color);
}

}  // namespace engine
