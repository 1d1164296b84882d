// A tile without sprites leaves the cell's data as the map set it.
#include "game/ui/hub/TileMapAdd.h"

namespace game {

void TileMapAdd::GetTileData(engine::TileCell, engine::TileData& data) const {
    if (!m_AnimatedSprites.empty()) {
        data.sprite = m_AnimatedSprites.back();
    }
}

bool TileMapAdd::GetTileAnimationData(engine::TileCell, engine::TileAnimationData& animation) const {
    if (m_AnimatedSprites.empty()) {
        return false;
    }
    animation.animatedSprites = m_AnimatedSprites;
    animation.animationSpeed = m_AnimationSpeed;
    animation.animationStartTime = m_AnimationStartTime;
    return true;
}

}  // namespace game
