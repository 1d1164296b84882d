// Cell lookup and the frame of an animated tile: floor((time + start) x speed x map rate), wrapped.
#include "engine/render/Tilemap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

// Tiles live in a map keyed by cell, so empty cells take no entry and a null tile is stored as an
// erasure. Both ways of changing tiles call onTilesChanged after the map is updated, so a listener
// sees the new state. SpriteAt() looks up the tile and asks it for animation frames first, then
// for its plain look.
void Tilemap::SetTile(TileCell cell, std::shared_ptr<const TileBase> tile) {
    if (tile) {
        tiles.insert_or_assign(cell, std::move(tile));
    } else {
        tiles.erase(cell);
    }
    if (onTilesChanged) {
        onTilesChanged();
    }
}

void Tilemap::ClearAllTiles() {
    tiles.clear();
    if (onTilesChanged) {
        onTilesChanged();
    }
}

const TileBase* Tilemap::GetTile(TileCell cell) const {
    auto found = tiles.find(cell);
    return found != tiles.end() ? found->second.get() : nullptr;
}

std::vector<TileCell> Tilemap::cells() const {
    std::vector<TileCell> occupied;
    for (const auto& [cell, tile] : tiles) {
        occupied.push_back(cell);
    }
    return occupied;
}

std::string Tilemap::SpriteAt(TileCell cell, float seconds) const {
    const TileBase* tile = GetTile(cell);
    if (tile == nullptr) {
        return {};
    }
    TileAnimationData animation;
    // A tile that reports an animation without frames falls through to its plain sprite, which
    // also keeps the wrap below from using a count of zero.
    if (tile->GetTileAnimationData(cell, animation) && !animation.animatedSprites.empty()) {
        const float frames =
            (seconds + animation.animationStartTime) * animation.animationSpeed * animationFrameRate;
        const int count = static_cast<int>(animation.animatedSprites.size());
        // With 4 frames at speed 2 and map rate 1, 2.5 seconds gives 5, which wraps to frame 1.
        const int frame = Mathf::FloorToInt(Mathf::Repeat(frames, static_cast<float>(count)));
        return animation.animatedSprites[static_cast<size_t>(Mathf::Clamp(frame, 0, count - 1))];
    }
    TileData data;
    tile->GetTileData(cell, data);
    return data.sprite;
}

Vector3 Tilemap::GetCellCenterWorld(TileCell cell) const {
    Vector3 origin = transform().position();
    return {origin.x + (static_cast<float>(cell.x) + 0.5f) * cellSize.x,
            origin.y + (static_cast<float>(cell.y) + 0.5f) * cellSize.y, origin.z};
}

TileCell Tilemap::WorldToCell(Vector3 world) const {
    Vector3 origin = transform().position();
    // Flooring keeps cells left of the origin apart: with cell size 1, an offset of -0.25 is cell
    // -1, where truncation would give 0.
    return {Mathf::FloorToInt((world.x - origin.x) / cellSize.x),
            Mathf::FloorToInt((world.y - origin.y) / cellSize.y)};
}

}  // namespace engine
