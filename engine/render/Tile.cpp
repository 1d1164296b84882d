// A plain tile never animates.
#include "engine/render/Tile.h"

namespace engine {

bool TileBase::GetTileAnimationData(TileCell, TileAnimationData&) const {
    return false;
}

void Tile::GetTileData(TileCell, TileData& data) const {
    data.sprite = sprite;
    data.color = color;
}

}  // namespace engine
