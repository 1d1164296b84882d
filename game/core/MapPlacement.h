// What a room template's pieces need and a template file cannot state: where a piece sits in its room
// and how large a wall's box is. Both act once, when the piece is created, before anything starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace game {

// Puts its object at (x, y) relative to its parent.
class MapPlacement : public engine::Behaviour {
public:
    float x = 0.0f;
    float y = 0.0f;
    SELKA_FIELDS(x, y)

protected:
    void Awake() override;
};

// Gives its object a solid box of width by height around its position, drawn as a plain wall.
class MapWall : public engine::Behaviour {
public:
    static constexpr const char* kWallSprite = "Map_Wall";
    float width = 1.0f;
    float height = 1.0f;
    SELKA_FIELDS(width, height)

protected:
    void Awake() override;
};

}  // namespace game
