// A grid of tiles for room geometry: cells of cellSize world units, cell (0, 0) with its lower-left
// corner at the object's position. Also the renderer that draws the map; the map's collider is
// TilemapCollider2D in engine/physics.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"

namespace engine {

class Tilemap : public Component {
public:
    Vector2 cellSize = Vector2::One();  // set before placing tiles: the collider follows tile changes
    // Told after every change of the tiles, so that the map's collider follows them.
    std::function<void()> onTilesChanged;
    float animationFrameRate = 1.0f;  // multiplies every animated tile's speed

    // A null tile empties the cell.
    void SetTile(TileCell cell, std::shared_ptr<const TileBase> tile);
    const TileBase* GetTile(TileCell cell) const;
    bool HasTile(TileCell cell) const { return GetTile(cell) != nullptr; }
    void ClearAllTiles();
    // Occupied cells, row by row from the bottom, left to right.
    std::vector<TileCell> cells() const;

    // The sprite a cell shows at a time in scaled seconds: an animated tile's frame, else its sprite;
    // empty for an empty cell.
    std::string SpriteAt(TileCell cell, float seconds) const;

    Vector3 GetCellCenterWorld(TileCell cell) const;
    TileCell WorldToCell(Vector3 world) const;

private:
    struct RowMajor {
        bool operator()(TileCell a, TileCell b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
    };
    std::map<TileCell, std::shared_ptr<const TileBase>, RowMajor> tiles;
};

class TilemapRenderer : public Renderer {};

}  // namespace engine
