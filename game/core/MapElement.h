// The root of a room template. Once the room's walls stand it builds the walkable grid the room's
// enemies navigate, from the walls themselves, so a room needs no grid of its own in its file.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavGrid.h"

namespace game {

class MapElement : public engine::Behaviour {
public:
    static constexpr float kNavCellSize = 0.05f;
    // Keeps an enemy's centre this far from the walls.
    static constexpr float kNavAgentRadius = 0.25f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const engine::NavGrid> grid;
};

}  // namespace game
