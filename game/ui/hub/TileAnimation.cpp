// The wrap comes after the value is sent: the material shows the value past 200 until the next tick,
// which sends AnimOffset again.
#include "game/ui/hub/TileAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/hub/OwnMaterial.h"

namespace game {

void TileAnimation::Awake() {
    TileRen = GetComponent<engine::TilemapRenderer>();
    if (TileRen) {
        material = OwnMaterial(*TileRen);
    }
}

void TileAnimation::Update() {
    TimeCount += engine::Time::deltaTime();
    if (TimeCount > AnimationTime) {
        Tick();
    }
}

void TileAnimation::Tick() {
    TimeCount = 0.0f;
    Offset += AnimOffset;
    if (material) {
        material->SetFloat(kScrollProperty, Offset);
    }
    if (Offset > kOffsetWrap) {
        Offset = 0.0f;
    }
}

}  // namespace game
