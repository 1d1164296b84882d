// Tiles of a tile map: what a cell shows, asked of the tile for its cell, so one tile object may serve
// many cells and a game tile type may compute its look. A tile that animates also names its frames.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TileCell {
    int x = 0;
    int y = 0;
    auto operator<=>(const TileCell&) const = default;
};

struct TileData {
    std::string sprite;
    Color color = Color::White();
};

struct TileAnimationData {
    std::vector<std::string> animatedSprites;
    float animationSpeed = 1.0f;      // frames per second, times the tile map's frame rate
    float animationStartTime = 0.0f;  // seconds into the animation at time 0
};

class TileBase {
public:
    virtual ~TileBase() = default;
    virtual void GetTileData(TileCell cell, TileData& data) const = 0;
    // True when the tile animates in this cell, with its frames written to `animation`.
    virtual bool GetTileAnimationData(TileCell cell, TileAnimationData& animation) const;
};

// A tile that shows one sprite in every cell.
class Tile : public TileBase {
public:
    std::string sprite;
    Color color = Color::White();

    void GetTileData(TileCell cell, TileData& data) const override;
};

}  // namespace engine
