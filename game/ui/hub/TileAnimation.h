// Steps the texture scroll of a tile map's material once per AnimationTime of game time, so that the
// map's tiles animate together; the scroll value wraps to 0 once past 200.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Tilemap.h"

namespace game {

class TileAnimation : public engine::Behaviour {
public:
    static constexpr std::string_view kScrollProperty = "_ScrollUV_X";
    static constexpr float kOffsetWrap = 200.0f;

    engine::Ref<engine::TilemapRenderer> TileRen;
    std::shared_ptr<engine::Material> material;
    float AnimOffset = 0.33333f;  // scroll step per tick
    float AnimationTime = 1.0f;   // seconds between ticks
    float Offset = 0.0f;
    float TimeCount = 0.0f;  // seconds since the last tick

    SELKA_FIELDS(AnimOffset, AnimationTime, Offset, TimeCount)

protected:
    void Awake() override;
    void Update() override;

private:
    void Tick();
};

}  // namespace game
