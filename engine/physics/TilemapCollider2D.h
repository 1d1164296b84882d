// The collider of a tile map on the same object: one box per occupied cell, rebuilt whenever the
// tiles change. Switching it off (its enabled flag) leaves a map that is only drawn.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class Tilemap;

class TilemapCollider2D : public Collider2D {
protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWorldPieces(std::vector<detail::ConvexShape>& out) const override;

private:
    Tilemap* map() const;
};

}  // namespace engine
