// A tile that cycles through a list of sprites; at rest (and where the map does not animate) it shows
// the list's last sprite.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Tile.h"

namespace game {

class TileMapAdd : public engine::TileBase {
public:
    std::vector<std::string> m_AnimatedSprites;
    float m_AnimationSpeed = 1.0f;
    float m_AnimationStartTime = 0.0f;

    void GetTileData(engine::TileCell cell, engine::TileData& data) const override;
    // False, with nothing written, when the tile has no sprites.
    bool GetTileAnimationData(engine::TileCell cell, engine::TileAnimationData& animation) const override;
};

}  // namespace game
