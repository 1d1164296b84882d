// Cells follow the map's own placement: its position and cell size, without rotation or scale.
#include "engine/physics/TilemapCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/render/Tilemap.h"

namespace engine {

Tilemap* TilemapCollider2D::map() const {
    return GetComponent<Tilemap>();
}

void TilemapCollider2D::Awake() {
    if (Tilemap* tiles = map()) {
        tiles->onTilesChanged = [this] { ShapeChanged(); };
    }
}

void TilemapCollider2D::OnDestroy() {
    if (Tilemap* tiles = map()) {
        tiles->onTilesChanged = nullptr;
    }
}

void TilemapCollider2D::BuildWorldPieces(std::vector<detail::ConvexShape>& out) const {
    const Tilemap* tiles = map();
    if (tiles == nullptr) {
        return;
    }
    for (TileCell cell : tiles->cells()) {
        Vector3 center = tiles->GetCellCenterWorld(cell);
        out.push_back(detail::BoxShape({center.x, center.y}, tiles->cellSize, 0.0f));
    }
}

}  // namespace engine
